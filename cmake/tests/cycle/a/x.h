#pragma once
// Fixture: a -> b.
#include "b/y.h"
