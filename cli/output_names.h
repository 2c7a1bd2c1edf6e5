// The name each project's exported results go under (its CSV folder, its
// calculation package in a folder), distinct within a batch.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvan::cli {

// The project's base name ("project" when it has none), with "-2", "-3" ...
// for a name that came before in the batch. A numbered name that another
// project already carries as its own (a second "pile" after "pile-2") is
// passed over, so no two projects ever share a folder or a file.
std::vector<std::string> outputNames(const std::vector<std::filesystem::path>& projects);

}  // namespace korvan::cli
