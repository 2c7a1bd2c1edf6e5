// korvan's system calls on Linux (and, but for the executable's path from
// /proc, other POSIX systems).
#include "platform/cli_platform.h"

#include <dlfcn.h>
#include <unistd.h>

#include <system_error>

namespace korvan::cli::platform {

namespace fs = std::filesystem;

namespace {

std::string lastLoaderError() {
  const char* text = dlerror();
  return text != nullptr ? text : "unknown reason";
}

}  // namespace

fs::path executablePath() { return fs::read_symlink("/proc/self/exe"); }

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void* loadLibrary(const fs::path& path, std::string& error) {
  dlerror();  // clear a stale error so that the message is this call's
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) error = lastLoaderError();
  return library;
}

void* librarySymbol(void* library, const std::string& name, std::string& error) {
  dlerror();
  void* symbol = dlsym(library, name.c_str());
  if (symbol == nullptr) error = lastLoaderError();
  return symbol;
}

void unloadLibrary(void* library) { dlclose(library); }

}  // namespace korvan::cli::platform
