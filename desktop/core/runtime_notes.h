#pragma once
// The error and warning messages of a run's runtime notes (.kv8r). The
// engine announces each with a banner line: the word framed by asterisks,
// dots or dashes ("*****ERROR*****", "..........WARNING..........",
// "*********** NEED ANOTHER SOIL LAYER ************") or "WARNING MESSAGE"
// centred alone. The one reader of these messages: the desktop's run report
// and package, and korvan's JSON and CSV export, all read them here.
#include <string>
#include <vector>

namespace korvan::desk {

struct TRuntimeNote {
    std::string Kind;                // "ERROR", "WARNING" or "NEED ANOTHER SOIL LAYER"
    std::string Banner;              // the banner line, trimmed
    std::vector<std::string> Lines;  // the message's lines, trimmed, in file order
};

// A message takes the lines below its banner up to the first blank line
// after its text or the next banner; blank lines right under the banner and
// rules of dashes are skipped. Lines outside a message (the case notes, the
// echoed data) are not messages.
std::vector<TRuntimeNote> ParseRuntimeNotes(const std::string& runtimeText);

}  // namespace korvan::desk
