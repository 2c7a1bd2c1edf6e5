// Fixture: tests include every folder and are included by none.
#include "high/top.h"
