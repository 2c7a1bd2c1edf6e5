#include "runtime_messages.h"

#include <fstream>
#include <sstream>

namespace korvan::results {

namespace {

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

bool isHeading(const std::string& line) {
  return line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos;
}

bool isRule(const std::string& line) { return !line.empty() && line.find_first_not_of('-') == std::string::npos; }

}  // namespace

std::vector<RuntimeMessage> parseRuntimeMessages(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(trimmed(line));

  std::vector<RuntimeMessage> messages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isHeading(lines[i])) continue;
    RuntimeMessage message;
    message.error = lines[i].find("ERROR") != std::string::npos;
    std::size_t j = i + 1;
    while (j < lines.size() && isRule(lines[j])) ++j;
    for (; j < lines.size() && !lines[j].empty() && !isHeading(lines[j]); ++j) {
      if (!message.text.empty()) message.text += '\n';
      message.text += lines[j];
    }
    if (message.text.empty()) message.text = lines[i];
    messages.push_back(std::move(message));
    i = j - 1;
  }
  return messages;
}

std::vector<RuntimeMessage> readRuntimeMessages(const std::filesystem::path& runtime) {
  std::ifstream in(runtime, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return parseRuntimeMessages(text.str());
}

}  // namespace korvan::results
