// A project saved by the desktop core runs in the engine exactly as the
// hand-written example it was read from: the two meet only through the
// project file, so this checks the writer against the engine's reader.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "project_file.h"
#include "test_paths.h"

namespace korvan::desk::testing {
namespace {

namespace fs = std::filesystem;

// Runs the engine library on dir/base.kv8d with names relative to dir.
int RunEngine(const fs::path& dir, const std::string& base) {
    {
        std::ofstream names(dir / "names.dat", std::ios::binary);
        names << "2017.8.5\n";
        for (const char* ext : {"kv8d", "kv8o", "kv8p", "kv8r", "kv8z", "kv8w", "kv8t", "kv8q", "kv8l"})
            names << base << "." << ext << "\n";
    }
    void* lib = dlopen(KORVAN_ENGINE_LIB, RTLD_NOW | RTLD_LOCAL);
    if (!lib) return -1;
    auto entry = reinterpret_cast<int (*)(int)>(dlsym(lib, "IKORVAN"));
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const int code = entry ? entry(5) : -1;
    fs::current_path(previous);
    dlclose(lib);
    return code;
}

// The time-and-date line differs between two runs.
std::string WithoutDate(std::string text) {
    for (auto at = text.find("Date:  "); at != std::string::npos; at = text.find("Date:  ", at + 1)) {
        const auto end = text.find('\n', at);
        text.erase(at, end - at);
    }
    return text;
}

TEST(EngineExchange, SavedExamplesRunLikeTheOriginals) {
    for (const auto& entry : fs::directory_iterator(KORVAN_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".kv8d") continue;
        const std::string base = entry.path().stem().string();
        ScratchDir original("exchange_original_" + base);
        ScratchDir saved("exchange_saved_" + base);
        fs::copy_file(entry.path(), original.Path() / (base + ".kv8d"));

        TProgramData project = CreateFromFile(entry.path().string(), 1);
        project.FileName = saved.File(base + ".kv8d");
        Save(project);

        const int code = RunEngine(original.Path(), base);
        ASSERT_EQ(RunEngine(saved.Path(), base), code) << base;
        for (const char* ext : {"kv8o", "kv8p", "kv8r"}) {
            EXPECT_EQ(WithoutDate(FileText(saved.File(base + "." + ext))),
                      WithoutDate(FileText(original.File(base + "." + ext))))
                << base << "." << ext;
        }
    }
}

}  // namespace
}  // namespace korvan::desk::testing
