// The errors and warnings of a run's runtime file (.kv8r), each with its text,
// as korvan's JSON and CSV export list them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvan::results {

struct RuntimeMessage {
  bool error = false;  // else a warning
  std::string text;    // the message's lines, trimmed, joined by "\n"
};

// The ERROR and WARNING messages as the desktop core reads them from the
// runtime notes (one reader for both programs), in file order, repeats kept.
// A banner with no text below it is its own text. The stop of a design-load
// search (NEED ANOTHER SOIL LAYER) is the result code's meaning, not listed.
std::vector<RuntimeMessage> parseRuntimeMessages(const std::string& text);

// The same from the file; a missing file has no messages.
std::vector<RuntimeMessage> readRuntimeMessages(const std::filesystem::path& runtime);

}  // namespace korvan::results
