// Loading the engine library and calling its single entry, IKORVAN.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvan::cli {


// The request code for one complete run.
inline constexpr std::int32_t kRunRequest = 5;

// Why the library could not be used; the message names the library's path.
class EngineLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The directory of the running executable.
std::filesystem::path executableDirectory();

// The engine library that belongs to this korvan: beside it, or in the
// installation's private library directory (see run_protocol/engine_location.h).
std::filesystem::path engineLibraryPath();

// The loaded library, for one run: loaded just before the call and unloaded
// after it, as the desktop program does, so that every run starts from a
// freshly loaded engine.
class EngineLibrary {
 public:
  // Loads the library and looks up IKORVAN; throws EngineLibraryError.
  explicit EngineLibrary(const std::filesystem::path& path);
  ~EngineLibrary();
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;

  std::int32_t call(std::int32_t request) const { return entry_(request); }

 private:
  using Entry = std::int32_t (*)(std::int32_t);
  void* handle_ = nullptr;
  Entry entry_ = nullptr;
};

}  // namespace korvan::cli
