// What korvan asks of the operating system beyond the standard library,
// declared once for every platform; the implementation lives in
// platform/<platform>/ (selected by the build), with the console silencer's
// (console_silencer.h).
#pragma once

#include <filesystem>
#include <string>

namespace korvan::cli::platform {

// The full path of the running executable; throws std::system_error when the
// system cannot say.
std::filesystem::path executablePath();

// True when standard error is a terminal (where a progress line may be
// rewritten in place).
bool standardErrorIsTerminal();

// A shared library loaded by its full path, its symbols resolved at once and
// kept out of the process's global namespace. Returns nullptr and sets
// `error` when it cannot be loaded.
void* loadLibrary(const std::filesystem::path& path, std::string& error);

// The address of `name` in a loaded library, or nullptr with `error` set.
void* librarySymbol(void* library, const std::string& name, std::string& error);

void unloadLibrary(void* library);

}  // namespace korvan::cli::platform
