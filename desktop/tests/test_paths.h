#pragma once
// Locations of the checked-in fixtures and of scratch files for the tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvan::desk::testing {

inline std::string DataPath(const std::string& name) { return std::string(KORVAN_DESKTOP_TEST_DATA) + "/" + name; }

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A fresh, empty directory for one test, removed with the object. The
// process id keeps tests that run in parallel apart.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : fPath(std::filesystem::temp_directory_path() / ("korvan_desk_" + std::to_string(::getpid()) + "_" + name)) {
        std::filesystem::remove_all(fPath);
        std::filesystem::create_directories(fPath);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    std::string File(const std::string& name) const { return (fPath / name).string(); }
    const std::filesystem::path& Path() const { return fPath; }

private:
    std::filesystem::path fPath;
};

}  // namespace korvan::desk::testing
