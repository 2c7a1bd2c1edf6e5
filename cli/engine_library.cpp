#include "engine_library.h"

#include <dlfcn.h>

#include <system_error>

namespace korvan::cli {

namespace fs = std::filesystem;

namespace {

std::string lastLoaderError() {
  const char* text = dlerror();
  return text != nullptr ? text : "unknown reason";
}

}  // namespace

fs::path executableDirectory() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) throw EngineLibraryError("cannot find the korvan executable: " + ec.message());
  return self.parent_path();
}

fs::path engineLibraryPath() { return executableDirectory() / kEngineLibraryName; }

EngineLibrary::EngineLibrary(const fs::path& path) {
  dlerror();  // clear a stale error so the message below is this one's
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    throw EngineLibraryError("cannot load the engine library " + path.string() + ": " +
                             lastLoaderError());
  }
  dlerror();
  void* symbol = dlsym(handle_, kEngineEntryName);
  if (symbol == nullptr) {
    const std::string reason = lastLoaderError();
    dlclose(handle_);
    handle_ = nullptr;
    throw EngineLibraryError(std::string("the engine library ") + path.string() +
                             " has no entry " + kEngineEntryName + ": " + reason);
  }
  entry_ = reinterpret_cast<Entry>(symbol);
}

EngineLibrary::~EngineLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace korvan::cli
