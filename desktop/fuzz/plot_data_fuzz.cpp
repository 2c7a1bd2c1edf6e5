// libFuzzer target: the plot-data reader (reader_checks.h says what must hold
// for any input).
#include "fuzz_main.h"
#include "reader_checks.h"

KORVAN_DESK_FUZZ_TARGET(korvan::desk::fuzz::PlotDataFault)
