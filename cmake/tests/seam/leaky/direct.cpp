/*
 * Tests descriptor 0 for a terminal by calling isatty itself, with no platform file in between.
 */
#include <unistd.h>

bool interactive() { return isatty(0) == 1; }
