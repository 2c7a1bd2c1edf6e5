#include "run_protocol/run_session.h"

#include <chrono>
#include <exception>
#include <string>
#include <system_error>

#include "run_protocol/process_state.h"

namespace korvan::hosts {

namespace fs = std::filesystem;

namespace {

// A working directory younger than this is left alone by the sweep even when
// unlocked: its run may be between creating it and locking it.
constexpr auto kAbandonedAfter = std::chrono::seconds(10);

bool isWorkDirectoryName(const fs::path& name) {
  return name.string().rfind(kWorkDirectoryPrefix, 0) == 0;
}

// Removes the working directories in `dir` (the folder of working
// directories) whose run has died: no process holds their lock any more.
void removeAbandonedWorkDirectories(const fs::path& dir) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& candidate = it->path();
    if (!isWorkDirectoryName(candidate.filename()) || !it->is_directory(ec)) continue;
    const auto modified = fs::last_write_time(candidate, ec);
    if (ec || now - modified < kAbandonedAfter) continue;
    try {
      FileLock probe(candidate, FileLock::Wait::kTry);
      if (probe.locked()) fs::remove_all(candidate, ec);
    } catch (const std::system_error&) {
      // Removed meanwhile by another run's sweep, or not ours to open.
    }
  }
}

// A new working directory in `folder`, made with the folder. The run that
// finishes last removes the folder when it finds it empty, so another run may
// remove it between our two steps, and a third may have made it again by the
// time we look: a vanished folder is always worth another attempt, as long as
// the project's folder itself is there.
fs::path makeWorkDirectory(const fs::path& folder) {
  constexpr int kAttempts = 100;
  for (int attempt = 1;; ++attempt) {
    std::error_code ec;
    fs::create_directory(folder, ec);
    // A folder that vanished, or that another run made and removed again
    // between our attempt and our look (EEXIST without a folder), is retried
    // below; any other refusal (a read-only file system, no permission) is
    // the reason to report.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::file_exists) {
      throw std::system_error(ec, "cannot create the folder of working directories " + folder.string());
    }
    try {
      return makeUniqueDirectory(folder, std::string(kWorkDirectoryPrefix));
    } catch (const std::system_error& e) {
      const bool folderVanished = e.code() == std::errc::no_such_file_or_directory &&
                                  fs::is_directory(folder.parent_path(), ec);
      if (attempt == kAttempts || !folderVanished) throw;
    }
  }
}

// Moves `from` to `to`, replacing `to`; both lie in one file system.
void moveReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace

RunSession::RunSession(const RunFiles& files, RunOptions options)
    : files_(files), options_(options) {
  try {
    projectLock_ = FileLock(files_.project, FileLock::Wait::kBlock);
  } catch (const std::system_error& e) {
    throw RunSetupError(std::string("cannot lock the project for the run: ") + e.what());
  }
  const fs::path workFolder = files_.directory() / kWorkFolder;
  removeAbandonedWorkDirectories(workFolder);
  try {
    workDirectory_ = makeWorkDirectory(workFolder);
    workLock_ = FileLock(workDirectory_, FileLock::Wait::kBlock);
    writeNamesFile(files_, workDirectory_);
  } catch (const std::exception& e) {
    std::error_code ec;
    if (!workDirectory_.empty()) fs::remove_all(workDirectory_, ec);
    fs::remove(workFolder, ec);  // only when empty
    throw RunSetupError(e.what());
  }
}

RunSession::~RunSession() { finish(); }

void RunSession::finish() noexcept {
  if (finished_) return;
  finished_ = true;
  std::error_code ec;
  for (fs::directory_iterator it(workDirectory_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    if (name == kNamesFile) continue;
    if (name == kTzDiamFile && !options_.keepSideFiles) continue;
    if (!it->is_regular_file(ec)) continue;
    moveReplacing(it->path(), files_.directory() / name);
  }
  if (!options_.keepSideFiles) removeFiles(sideFiles(files_));
  workLock_.release();
  fs::remove_all(workDirectory_, ec);
  fs::remove(workDirectory_.parent_path(), ec);  // the folder, when no other run works in it
  projectLock_.release();
}

std::int32_t runInSession(const RunFiles& files, RunOptions options,
                          const std::function<std::int32_t()>& callEngine,
                          const std::function<void(std::int32_t)>& afterCall) {
  RunSession session(files, options);
  NumericLocaleGuard locale;
  std::int32_t result;
  {
    CurrentDirectoryGuard inWorkDirectory(session.workDirectory());
    result = callEngine();
  }
  if (afterCall) afterCall(result);
  session.finish();
  return result;
}

}  // namespace korvan::hosts
