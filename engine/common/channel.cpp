// Output channels on stdio files. Files are opened in binary mode so that a
// record's '\n' reaches the file unchanged on every platform.

#include "channel.h"

#include <filesystem>
#include <system_error>

namespace korvan {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Replaces a regular file by a new one instead of truncating it: a
// truncated file makes the filesystem flush its data when it is closed,
// which made the scratch files rewritten for every shaft (ROCKMSG.DAT)
// cost more than the analysis. Links and other kinds of file are left to
// the truncation of the open.
void removeRegularFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular) {
    std::filesystem::remove(path, ec);
  }
}

}  // namespace

OutChannel::~OutChannel() { close(); }

bool OutChannel::open(const std::string& path) {
  close();
  path_ = path;
  failed_ = false;
  removeRegularFile(path);
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  // stdio takes a size only with a buffer of ours: without one it keeps its
  // block-sized buffer, and the 23 MB report of a grid took 5,500 writes.
  if (!fileBuffer_) fileBuffer_ = std::make_unique<char[]>(kBufferSize);
  std::setvbuf(file_, fileBuffer_.get(), _IOFBF, kBufferSize);
  return true;
}

void OutChannel::openBuffered(const std::string& path) {
  close();
  path_ = path;
  failed_ = false;
  buffering_ = true;
  buffer_.clear();
}

bool OutChannel::saveBuffer() {
  if (path_.empty()) return true;
  const std::string text = buffer_;
  if (!open(path_)) return false;
  write(text);
  return close();
}

bool OutChannel::close() {
  buffering_ = false;
  if (file_ != nullptr) {
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  }
  return !failed_;
}

void OutChannel::write(std::string_view text) {
  if (divert_ != nullptr) {
    if (isOpen()) divert_->append(text);
    return;
  }
  if (buffering_) {
    buffer_.append(text);
    return;
  }
  if (file_ == nullptr || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void OutChannel::line(std::string_view text) {
  if (divert_ != nullptr) {
    if (isOpen()) {
      divert_->append(text);
      divert_->push_back('\n');
    }
    return;
  }
  if (buffering_) {
    buffer_.append(text);
    buffer_.push_back('\n');
    return;
  }
  if (file_ == nullptr) return;
  write(text);
  if (std::fputc('\n', file_) == EOF) failed_ = true;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;

  std::string text;
  char chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  if (!ok) return false;

  splitLines(text, lines);
  return true;
}

void splitLines(const std::string& text, std::vector<std::string>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text, start, stop - start);
    start = next;
  }
}

}  // namespace korvan
