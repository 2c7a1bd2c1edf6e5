// korvan's processes and pipes on POSIX systems: fork for the -j workers
// (which then share the parent's loaded engine and parsed arguments),
// posix_spawn for korvan-pdf.
#include "platform/processes.h"

#include <fcntl.h>
#include <poll.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iostream>

// The process's environment, passed unchanged to posix_spawn so that the started program sees the
// same variables.
extern char** environ;

namespace korvan::cli::platform {

namespace fs = std::filesystem;

namespace {

// Flushes both the C++ and C buffers, so that output written before a fork, spawn or descriptor
// change is not written twice or to the wrong place.
void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

// Decodes a waitpid status into a signal number when the process was killed, else its exit code.
ProcessEnd endOf(int status) {
  ProcessEnd end;
  end.signalled = WIFSIGNALED(status);
  if (end.signalled) end.signal = WTERMSIG(status);
  else if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
  return end;
}

}  // namespace

std::optional<Pipe> makePipe() {
  int ends[2];
  // O_CLOEXEC keeps both ends out of programs started by posix_spawn, so such a program cannot
  // hold a pipe open.
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  return Pipe{ends[0], ends[1]};
}

void closePipeEnd(PipeEnd& end) {
  if (end >= 0) ::close(end);
  end = -1;
}

bool writeAll(PipeEnd end, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(end, p, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes or any other error ends with false; a short write goes on from where
    // it stopped.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool readAll(PipeEnd end, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(end, p, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero is end of file: the writer closed before all size bytes came, so a partial read fails.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool waitReadable(PipeEnd end, int milliseconds) {
  pollfd fd{end, POLLIN, 0};
  return ::poll(&fd, 1, milliseconds) > 0;
}

namespace {

constexpr std::initializer_list<int> kStopSignals = {SIGINT, SIGTERM, SIGHUP};

sigset_t stopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kStopSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

struct HeldStopSignals::Saved {
  sigset_t mask;
};

// The mask from before is saved while blocking, so that the destructor and releaseInWorker can put
// back exactly that mask.
HeldStopSignals::HeldStopSignals() : saved_(std::make_unique<Saved>()) {
  const sigset_t set = stopSignalSet();
  ::sigprocmask(SIG_BLOCK, &set, &saved_->mask);
}

HeldStopSignals::~HeldStopSignals() { ::sigprocmask(SIG_SETMASK, &saved_->mask, nullptr); }

int HeldStopSignals::take() {
  const sigset_t set = stopSignalSet();
  const timespec now{0, 0};
  int s;
  do {
    // A zero timeout makes sigtimedwait only poll. It takes a pending held signal off the pending
    // set and returns it, or fails at once when none is pending.
    s = ::sigtimedwait(&set, nullptr, &now);
  } while (s < 0 && errno == EINTR);
  return s > 0 ? s : 0;
}

void HeldStopSignals::releaseInWorker() const { ::sigprocmask(SIG_SETMASK, &saved_->mask, nullptr); }

void HeldStopSignals::endBy(int signal) {
  flushAll();
  // The default action is restored so that the raised signal ends the process instead of calling a
  // handler.
  std::signal(signal, SIG_DFL);
  ::raise(signal);  // pending until the mask lets it through
  sigset_t only;
  sigemptyset(&only);
  // Only this signal is unblocked, so the pending one is delivered and ends the process.
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + signal);  // not reached: the signal ends the process
}

ProcessId currentProcess() { return static_cast<ProcessId>(::getpid()); }

void stopProcess(ProcessId process) {
  if (process > 0) ::kill(static_cast<pid_t>(process), SIGTERM);
}

ProcessId startWorker(const std::function<void()>& inChild, const std::function<void()>& body) {
  // what is buffered now would otherwise be written twice
  flushAll();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
#ifdef __linux__
    // A worker whose korvan is gone would go on running projects nobody
    // collects; the parent may have died before this line, hence the check.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent's id was taken before fork. If the parent died before prctl, getppid no longer
    // returns that id, so the child exits without running body.
    if (::getppid() != parent) ::_exit(1);
#else
    (void)parent;
#endif
    inChild();
    body();
    flushAll();
    ::_exit(0);
  }
  return pid < 0 ? -1 : static_cast<ProcessId>(pid);
}

std::optional<ProcessEnd> endedProcess(ProcessId process) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the process still runs, and that counts here as not
  // ended.
  if (process <= 0 || ::waitpid(static_cast<pid_t>(process), &status, WNOHANG) != process) return std::nullopt;
  return endOf(status);
}

ProcessEnd waitForProcess(ProcessId process) {
  int status = 0;
  while (::waitpid(static_cast<pid_t>(process), &status, 0) < 0 && errno == EINTR) {
  }
  return endOf(status);
}

std::optional<ProcessEnd> runProgram(const std::vector<std::string>& arguments, std::string& error) {
  // argv needs mutable char pointers, so the strings are copied and argv points into the copy,
  // which lives until the spawn is done.
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  flushAll();
  pid_t pid = 0;
  // posix_spawn uses argv[0] as the path itself, without searching PATH, and returns an error
  // number instead of setting errno.
  const int started = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (started != 0) {
    error = std::strerror(started);
    return std::nullopt;
  }
  return waitForProcess(pid);
}

bool isExecutable(const fs::path& program) { return ::access(program.c_str(), X_OK) == 0; }

std::string writeProblem(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // access checks with the real user id. A folder that is missing or not writable gives errno's
  // reason.
  if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
  std::error_code ec;
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
  return {};
}

void redirectConsole(const fs::path& out, const fs::path& err) {
  flushAll();
  const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (o >= 0) ::dup2(o, STDOUT_FILENO);
  if (e >= 0) ::dup2(e, STDERR_FILENO);
  // The opened descriptors are closed after dup2, leaving the standard descriptors on the files. A
  // file that failed to open leaves its stream as it was.
  if (o >= 0) ::close(o);
  if (e >= 0) ::close(e);
}

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

fs::path makeTemporaryFolder(const std::string& prefix) {
  std::error_code ec;
  const fs::path temporary = fs::temp_directory_path(ec);
  if (ec) return {};
  std::string pattern = (temporary / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place with a unique suffix, so afterwards pattern
  // holds the created folder's path.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace korvan::cli::platform
