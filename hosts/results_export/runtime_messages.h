// The errors and warnings of a run's runtime file (.kv8r), each with its text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvan::results {

struct RuntimeMessage {
  bool error = false;  // else a warning
  std::string text;    // the lines after the heading, trimmed, joined by "\n"
};

// A message starts at a line holding "ERROR" or "WARNING" in capitals (the
// lines the summary counts) and takes the lines below it up to the next
// blank line, skipping rules of dashes right under the heading. The heading
// becomes the text when nothing follows it.
std::vector<RuntimeMessage> parseRuntimeMessages(const std::string& text);

// The same from the file; a missing file has no messages.
std::vector<RuntimeMessage> readRuntimeMessages(const std::filesystem::path& runtime);

}  // namespace korvan::results
