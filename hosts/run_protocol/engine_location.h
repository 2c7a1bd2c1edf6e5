// Where a host program finds the engine library. In the build tree (and in
// any copy of the programs with the library beside them) it lies in the
// program's own directory; in an installation it lies in a private library
// directory whose place relative to the programs is fixed when the build is
// configured (for example ../lib/korvan). It is loaded by its full path,
// never through the loader's search path, so a program always runs the
// engine it came with.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace korvan::hosts {

// The library's file name, as the build names it on this platform
// (libKorvan2017_DLL.so on Linux).
inline constexpr std::string_view kEngineLibraryName = KORVAN_ENGINE_FILE_NAME;
inline constexpr std::string_view kEngineEntryName = "IKORVAN";

// The places to look, in order: beside the program, then the installation's
// private library directory.
std::vector<std::filesystem::path> engineLibraryCandidates(const std::filesystem::path& programDirectory);

// The first candidate that exists, or the first candidate when none does (so
// that the loader's complaint names the place a build tree expects).
std::filesystem::path findEngineLibrary(const std::filesystem::path& programDirectory);

}  // namespace korvan::hosts
