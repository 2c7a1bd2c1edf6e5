// Advisory locks that the kernel drops when their process ends, however it
// ends: a run killed in the middle never leaves a lock that blocks the next.
// The operating system's calls of the run protocol live here alone (the
// implementation in platform/<platform>/file_lock.cpp).
#pragma once

#include <filesystem>

namespace korvan::hosts {

class FileLock {
 public:
  enum class Wait { kBlock, kTry };

  FileLock() = default;
  // Opens `path` (a file or a directory) and takes an exclusive lock on it.
  // With kTry, a lock held elsewhere leaves this object unlocked instead of
  // waiting. Throws std::system_error when the path cannot be opened.
  FileLock(const std::filesystem::path& path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool locked() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;  // the open descriptor that holds the lock; -1: none
};

// A new, empty directory inside `parent` whose name starts with `prefix`,
// readable and writable by its owner only.
std::filesystem::path makeUniqueDirectory(const std::filesystem::path& parent,
                                          const std::string& prefix);

}  // namespace korvan::hosts
