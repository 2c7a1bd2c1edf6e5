// The console silencer on POSIX systems: the standard descriptors
// duplicated onto /dev/null and back.
#include "console_silencer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace korvan::cli {

namespace {

void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

void restore(int saved, int fd) {
  if (saved < 0) return;
  ::dup2(saved, fd);
  ::close(saved);
}

}  // namespace

ConsoleSilencer::ConsoleSilencer() {
  flushAll();
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  savedOut_ = ::dup(STDOUT_FILENO);
  savedErr_ = ::dup(STDERR_FILENO);
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::close(null);
}

ConsoleSilencer::~ConsoleSilencer() {
  flushAll();
  restore(savedOut_, STDOUT_FILENO);
  restore(savedErr_, STDERR_FILENO);
}

}  // namespace korvan::cli
