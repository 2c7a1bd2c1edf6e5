#pragma once
// The check over the whole project before a run: what is missing or does
// not fit together, in the words of the data windows, so that the defaults
// of a new project (a diameter of 0, no layer) never reach the engine
// unnoticed. Without Qt; the main window lists the problems and lets the
// user run anyway or go back to the data.
#include <string>
#include <vector>

#include "program_data.h"
#include "value_rule.h"

namespace korvan::desk {

// The depth of the soil profile: the deepest layer bottom (0 without layers).
double ProfileDepth(const TProgramData& project);

// The proposed length's range at its field: at least 0 and, with a profile,
// not below it.
TValueRule ProposedLengthRule(const TProgramData& project);

// The range of a depth of an additional t-z curve: greater than 0 and, with
// a profile, not below it. SetTzDepthRule gives it to the depth column of
// the t-z depth table before the table is edited.
TValueRule TzDepthRule(const TProgramData& project);
void SetTzDepthRule(TProgramData& project);

// One sentence per problem, in the order of the data windows; empty when
// the project can be run.
std::vector<std::string> ProjectProblems(const TProgramData& project);

}  // namespace korvan::desk
