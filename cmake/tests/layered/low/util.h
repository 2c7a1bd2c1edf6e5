#pragma once
// Fixture: an include of a file beside it makes no edge.
#include "base.h"
