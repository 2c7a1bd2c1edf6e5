// Conversion of an SI project to the engine's internal English units right
// after reading. Moduli are left as entered; they become tsf later.
#pragma once

#include "common/project_input.h"

namespace korvan {

void convertSiInput(ProjectInput& in);

}  // namespace korvan
