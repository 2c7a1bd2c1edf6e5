#pragma once
// Fixture: the upper folder includes the lower one with and without the folder.
#include "low/base.h"
#include "util.h"
#include <vector>
