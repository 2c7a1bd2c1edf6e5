/*
 * Locates the engine library from the running executable's directory, loads it and resolves its
 * entry; every failure, including not finding the executable, becomes an EngineLibraryError that
 * names the path and the reason.
 */
#include "engine_library.h"

#include <string>
#include <system_error>

#include "platform/cli_platform.h"
#include "run_protocol/engine_location.h"

namespace korvan::cli {

namespace fs = std::filesystem;

fs::path executableDirectory() {
  try {
    return platform::executablePath().parent_path();
  } catch (const std::system_error& e) {
    // Turned into EngineLibraryError so that callers such as main, which catch only that type,
    // report it as a usage problem.
    throw EngineLibraryError(std::string("cannot find the korvan executable: ") + e.code().message());
  }
}

fs::path engineLibraryPath() { return hosts::findEngineLibrary(executableDirectory()); }

EngineLibrary::EngineLibrary(const fs::path& path) {
  std::string reason;
  handle_ = platform::loadLibrary(path, reason);
  if (handle_ == nullptr) {
    throw EngineLibraryError("cannot load the engine library " + path.string() + ": " + reason);
  }
  const std::string entryName(hosts::kEngineEntryName);
  void* symbol = platform::librarySymbol(handle_, entryName, reason);
  if (symbol == nullptr) {
    // A throwing constructor gets no destructor call, so the loaded library is released here
    // before throwing.
    platform::unloadLibrary(handle_);
    handle_ = nullptr;
    throw EngineLibraryError(std::string("the engine library ") + path.string() +
                             " has no entry " + entryName + ": " + reason);
  }
  entry_ = reinterpret_cast<Entry>(symbol);
}

EngineLibrary::~EngineLibrary() {
  if (handle_ != nullptr) platform::unloadLibrary(handle_);
}

}  // namespace korvan::cli
