#include "runtime_messages.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace korvan::results {

namespace {

std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

bool isError(std::string_view line) { return line.find("ERROR") != std::string_view::npos; }
bool isHeading(std::string_view line) { return isError(line) || line.find("WARNING") != std::string_view::npos; }
bool isRule(std::string_view line) { return !line.empty() && line.find_first_not_of('-') == std::string_view::npos; }

// Lines of a text, trimmed, one after another without copying them; the
// runtime file of a large design-chart grid holds thousands of case notes.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  bool next(std::string_view& line) {
    if (done_) return false;
    const auto end = rest_.find('\n');
    line = trimmed(rest_.substr(0, end));
    if (end == std::string_view::npos) done_ = true;
    else rest_.remove_prefix(end + 1);
    return true;
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

}  // namespace

std::vector<RuntimeMessage> parseRuntimeMessages(const std::string& text) {
  std::vector<RuntimeMessage> messages;
  Lines lines(text);
  std::string_view line;
  bool more = lines.next(line);
  while (more) {
    if (!isHeading(line)) {
      more = lines.next(line);
      continue;
    }
    RuntimeMessage message;
    message.error = isError(line);
    const std::string heading(line);
    more = lines.next(line);
    while (more && isRule(line)) more = lines.next(line);
    for (; more && !line.empty() && !isHeading(line); more = lines.next(line)) {
      if (!message.text.empty()) message.text += '\n';
      message.text += line;
    }
    if (message.text.empty()) message.text = heading;
    messages.push_back(std::move(message));
    // a heading that ended the text starts the next message
  }
  return messages;
}

std::vector<RuntimeMessage> readRuntimeMessages(const std::filesystem::path& runtime) {
  std::ifstream in(runtime, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return parseRuntimeMessages(text);
}

}  // namespace korvan::results
