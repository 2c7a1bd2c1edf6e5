#pragma once
// Fixture: b -> c.
#include "c/z.h"
