/*
 * Builds ordered lists of candidate locations for the manuals and the bundled examples relative to
 * the program's directory. The two list builders only compose paths and never touch the file
 * system; FirstExisting is the one step that queries it, taking either list.
 */
#include "resource_paths.h"

namespace korvan::desk {

std::vector<std::filesystem::path> ManualCandidates(const std::filesystem::path& programDir,
                                                    const std::string& manual) {
    // Every manual candidate shares this relative tail, so only the base directory differs between
    // them.
    const std::filesystem::path page = std::filesystem::path("html") / manual / "index.html";
    return {
        programDir / "docs" / page,                                 // beside the program
        programDir / ".." / "docs" / page,                          // build tree: build/bin and build/docs
        programDir / ".." / "share" / "doc" / "korvan" / page,      // installed: /usr/bin and /usr/share
    };
}

std::vector<std::filesystem::path> ExampleDirCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& sourceExamples) {
    std::vector<std::filesystem::path> dirs = {
        programDir / "examples",
        programDir / ".." / "share" / "doc" / "korvan" / "examples",
    };
    if (!sourceExamples.empty()) dirs.push_back(sourceExamples);
    return dirs;
}

std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates) {
    std::error_code ec;
    for (const auto& c : candidates)
        if (std::filesystem::exists(c, ec)) return c.lexically_normal();
    return std::nullopt;
}

}  // namespace korvan::desk
