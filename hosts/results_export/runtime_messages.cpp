/*
 * Turns the runtime notes that the desktop core parses into RuntimeMessage values for export.
 * readRuntimeMessages reads the file whole and hands the text to parseRuntimeMessages.
 */
#include "runtime_messages.h"

#include <algorithm>
#include <fstream>

#include "runtime_notes.h"

namespace korvan::results {

std::vector<RuntimeMessage> parseRuntimeMessages(const std::string& text) {
  std::vector<RuntimeMessage> messages;
  for (const desk::TRuntimeNote& note : desk::ParseRuntimeNotes(text)) {
    // Notes of any other kind are dropped.
    if (note.Kind != "ERROR" && note.Kind != "WARNING") continue;
    RuntimeMessage message;
    message.error = note.Kind == "ERROR";
    // A note's lines are joined by single newlines, with none after the last line.
    for (const std::string& line : note.Lines) {
      if (!message.text.empty()) message.text += '\n';
      message.text += line;
    }
    if (message.text.empty()) message.text = note.Banner;
    messages.push_back(std::move(message));
  }
  return messages;
}

std::vector<RuntimeMessage> readRuntimeMessages(const std::filesystem::path& runtime) {
  std::ifstream in(runtime, std::ios::binary | std::ios::ate);
  // A file that cannot be opened gives an empty list, not an error.
  if (!in) return {};
  // Opening at the end makes tellg the file size; a negative result counts as zero.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cutting the string to the bytes actually read leaves no zero padding after a short read.
  text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return parseRuntimeMessages(text);
}

}  // namespace korvan::results
