// Locks and private directories on Linux and other POSIX systems.
#include "run_protocol/file_lock.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace korvan::hosts {

namespace fs = std::filesystem;

FileLock::FileLock(const fs::path& path, Wait wait) {
  // Read-only access also opens a directory. O_CLOEXEC keeps the descriptor, and so the lock, out
  // of programs started with exec.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  const int operation = LOCK_EX | (wait == Wait::kTry ? LOCK_NB : 0);
  int status;
  // flock is tried again when a signal interrupts it.
  do {
    status = ::flock(fd, operation);
  } while (status != 0 && errno == EINTR);
  if (status != 0) {
    // errno is saved first because close may change it.
    const int error = errno;
    ::close(fd);
    // With kTry, a lock held elsewhere returns with fd_ still -1, so locked() is false.
    if (wait == Wait::kTry && error == EWOULDBLOCK) return;
    throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
  }
  fd_ = fd;
}

FileLock::~FileLock() { release(); }

// The moved-from object is left at -1, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  // The self-move check keeps release from closing the descriptor that would be kept.
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileLock::release() {
  // Closing the descriptor drops the lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

fs::path makeUniqueDirectory(const fs::path& parent, const std::string& prefix) {
  // mkdtemp replaces the six X's in place and creates the directory with mode 0700.
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot create a working directory in " + parent.string());
  }
  // pattern now holds the name of the created directory.
  return pattern;
}

}  // namespace korvan::hosts
