#pragma once
// Fixture: c -> a closes the cycle.
#include "a/x.h"
