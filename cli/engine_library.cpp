#include "engine_library.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "run_protocol/engine_location.h"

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

fs::path engineLibraryPath() { return hosts::findEngineLibrary(executableDirectory()); }

EngineLibrary::EngineLibrary(const fs::path& path) {
  dlerror();  // clear a stale error so the message below is this one's
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    throw EngineLibraryError("cannot load the engine library " + path.string() + ": " +
                             lastLoaderError());
  }
  dlerror();
  const std::string entryName(hosts::kEngineEntryName);
  void* symbol = dlsym(handle_, entryName.c_str());
  if (symbol == nullptr) {
    const std::string reason = lastLoaderError();
    dlclose(handle_);
    handle_ = nullptr;
    throw EngineLibraryError(std::string("the engine library ") + path.string() +
                             " has no entry " + entryName + ": " + reason);
  }
  entry_ = reinterpret_cast<Entry>(symbol);
}

EngineLibrary::~EngineLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace korvan::cli
