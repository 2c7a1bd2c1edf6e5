#pragma once
// Where the program finds its documentation and its bundled examples: beside
// the program first, then in the build tree (bin/ beside docs/html/), then in
// an installation (bin/ beside share/doc/korvan/). Without Qt, so that the
// order of the places is tested on its own.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvan::desk {

// The places of a rendered manual's index.html, in the order they are
// tried; `manual` is "manual" (the user's manual) or "technical".
std::vector<std::filesystem::path> ManualCandidates(const std::filesystem::path& programDir,
                                                    const std::string& manual);

// The places of the bundled example projects, in the order they are tried;
// `sourceExamples`, when not empty, is tried last (the source tree's
// examples, for a program run from its build tree).
std::vector<std::filesystem::path> ExampleDirCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& sourceExamples = {});

// The first of the places that exists (a file for a manual, a directory for
// the examples).
std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates);

}  // namespace korvan::desk
