/*
 * Scans the runtime-notes text line by line, opening a note at each banner line and appending the
 * trimmed lines that follow until a blank line closes it. The flag inside carries that state from
 * line to line; lines before the first banner or after a note has closed are ignored until the
 * next banner.
 */
#include "runtime_notes.h"

#include <string_view>

namespace korvan::desk {

namespace {

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The kind a banner line announces, empty for any other line.
std::string BannerKind(std::string_view line) {
    std::string core;
    for (char c : line) {
        // Frame characters are removed wherever they occur, not only at the ends, so a line such
        // as "-- ERROR --" also reduces to the bare word compared below.
        if (c == '*' || c == '.' || c == '-') continue;
        if (c == '\t') c = ' ';
        if (c == ' ' && !core.empty() && core.back() == ' ') continue;
        core += c;
    }
    core = std::string(Trim(core));
    if (core == "ERROR") return "ERROR";
    if (core == "WARNING" || core == "WARNING MESSAGE") return "WARNING";
    if (core == "NEED ANOTHER SOIL LAYER") return core;
    return {};
}

bool IsRule(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.find_first_not_of('-') == std::string_view::npos;
}

}  // namespace

std::vector<TRuntimeNote> ParseRuntimeNotes(const std::string& runtimeText) {
    std::vector<TRuntimeNote> notes;
    bool inside = false;  // the last note is still taking lines
    std::string_view rest(runtimeText);
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        std::string kind = BannerKind(line);
        if (!kind.empty()) {
            // The banner is stored trimmed; a new banner also ends any note still open, since
            // later lines go to notes.back().
            notes.push_back({std::move(kind), std::string(Trim(line)), {}});
            inside = true;
            continue;
        }
        if (!inside) continue;
        const std::string_view t = Trim(line);
        if (t.empty()) {
            // a message ends at the first blank line after its text
            if (!notes.back().Lines.empty()) inside = false;
            continue;
        }
        // A rule is dropped only when its trimmed text is all dashes; dashes mixed with other text
        // are kept as a message line.
        if (IsRule(t)) continue;
        notes.back().Lines.emplace_back(t);
    }
    return notes;
}

}  // namespace korvan::desk
