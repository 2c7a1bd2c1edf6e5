// Calls the platform file only; a comment may name isatty without a call.
#include "platform/terminal.h"

bool interactive() { return standardInputIsTerminal(); }
