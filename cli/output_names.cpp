/*
 * Gives each project an output name, in input order, from its path's stem. It counts the uses of
 * each stem and passes over any name already taken.
 */
#include "output_names.h"

#include <map>
#include <set>

namespace korvan::cli {

std::vector<std::string> outputNames(const std::vector<std::filesystem::path>& projects) {
  std::vector<std::string> names;
  std::map<std::string, int> seen;
  std::set<std::string> taken;
  for (const std::filesystem::path& project : projects) {
    std::string base = project.stem().string();
    if (base.empty()) base = "project";
    std::string name;
    do {
      // For pile, pile, pile-2 this gives pile, pile-2, then pile-2-2, because pile-2's first try
      // is already taken.
      const int n = ++seen[base];
      name = n == 1 ? base : base + "-" + std::to_string(n);
    } while (taken.count(name) != 0);
    taken.insert(name);
    names.push_back(name);
  }
  return names;
}

}  // namespace korvan::cli
