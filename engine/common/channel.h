// The run's text streams. A channel is opened on a file name, written line
// by line and closed; a channel that is not open swallows what it is given
// (the console echo of a library run, for instance).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

class OutChannel {
 public:
  OutChannel() = default;
  OutChannel(const OutChannel&) = delete;
  OutChannel& operator=(const OutChannel&) = delete;
  ~OutChannel();

  // Creates or truncates the file. Returns false when it cannot be opened.
  bool open(const std::string& path);
  // Closes the file; returns false when some write or the close failed.
  bool close();
  bool isOpen() const { return file_ != nullptr || buffering_; }
  bool failed() const { return failed_; }
  const std::string& path() const { return path_; }

  // Collects the writes in memory instead of a file, until saveBuffer():
  // for a scratch file rewritten for every case, whose last contents alone
  // are kept.
  void openBuffered(const std::string& path);
  // The text collected since the last openBuffered.
  const std::string& buffered() const { return buffer_; }
  // The same text, moved out of the channel.
  std::string takeBuffered() { return std::move(buffer_); }
  // Writes the collected text to the file; false when that fails.
  bool saveBuffer();

  // Until endDivert(), what is written goes to `sink` instead (and is
  // dropped as before when the channel is not open): a shaft computed ahead
  // of the ones before it keeps its records until they are written.
  void divertTo(std::string* sink) { divert_ = sink; }
  void endDivert() { divert_ = nullptr; }

  // Writes text as it is (records from record() already end in '\n').
  void write(std::string_view text);
  // Writes one line and its end.
  void line(std::string_view text = {});

 private:
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> fileBuffer_;  // stdio's buffer of file_, kept across reopenings
  bool buffering_ = false;
  std::string buffer_;
  std::string path_;
  std::string* divert_ = nullptr;
  bool failed_ = false;
};

// Reads a whole text file as lines, without their line ends (a carriage
// return before the line feed is dropped too). Returns false when the file
// cannot be opened.
bool readLines(const std::string& path, std::vector<std::string>& lines);

// Splits a text into lines the same way.
void splitLines(const std::string& text, std::vector<std::string>& lines);

}  // namespace korvan
