/*
 * Builds the candidate paths of the engine library and picks the first that is a regular file.
 */
#include "run_protocol/engine_location.h"

#include <system_error>

namespace korvan::hosts {

namespace fs = std::filesystem;

#ifndef KORVAN_ENGINE_INSTALL_RELATIVE_DIR
// This default is used when the build does not define the install directory.
#define KORVAN_ENGINE_INSTALL_RELATIVE_DIR "../lib/korvan"
#endif

std::vector<fs::path> engineLibraryCandidates(const fs::path& programDirectory) {
  // lexically_normal folds the "..": a program directory of /usr/bin gives /usr/lib/korvan/
  // followed by the library name.
  return {programDirectory / kEngineLibraryName,
          (programDirectory / KORVAN_ENGINE_INSTALL_RELATIVE_DIR / kEngineLibraryName).lexically_normal()};
}

fs::path findEngineLibrary(const fs::path& programDirectory) {
  const std::vector<fs::path> candidates = engineLibraryCandidates(programDirectory);
  for (const fs::path& candidate : candidates) {
    std::error_code ec;
    // The error_code form makes a candidate that cannot be checked count as absent instead of
    // throwing.
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return candidates.front();
}

}  // namespace korvan::hosts
