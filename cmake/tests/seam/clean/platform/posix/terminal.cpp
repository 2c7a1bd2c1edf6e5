/*
 * Reports whether standard input, descriptor 0, is a terminal, through isatty.
 */
#include <unistd.h>

bool standardInputIsTerminal() { return isatty(0) == 1; }
