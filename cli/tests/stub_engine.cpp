// A stand-in for the engine library in korvan's command-line tests. It does
// what korvan relies on and nothing more: reads names.dat from the current
// directory, writes every file named there plus TZDIAM.DAT in the current
// directory, echoes to the console, and returns a result chosen by the project.
//
// Project lines it understands:
//   result N      IKORVAN returns N (otherwise 0)
//   runtime TEXT  TEXT becomes a line of the runtime file
//   signal N      the process is killed by signal N in the middle of the run
//   hold          the run never ends: the stub writes its process id to the
//                 project's path plus ".held" and waits to be killed
//
// The report holds "version V" and "project P" lines with the version text and
// project path from names.dat, so a test can see what the engine was given.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t IKORVAN(std::int32_t request) {
  if (request != 5) return 1;

  std::ifstream namesFile("names.dat");
  std::vector<std::string> names;
  for (std::string line; names.size() < 10 && std::getline(namesFile, line);) names.push_back(line);
  if (names.size() < 10) return 10;

  std::ifstream project(names[1]);
  if (!project) return 11;
  std::int32_t result = 0;
  std::string runtime;
  for (std::string line; std::getline(project, line);) {
    if (line.rfind("result ", 0) == 0) result = std::stoi(line.substr(7));
    if (line.rfind("runtime ", 0) == 0) runtime += line.substr(8) + "\n";
    if (line.rfind("signal ", 0) == 0) std::raise(std::stoi(line.substr(7)));
    if (line == "hold") {
      writeFile(names[1] + ".held", std::to_string(::getpid()));
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }

  std::fprintf(stderr, "stub engine: running %s\n", names[1].c_str());
  writeFile(names[2], "version " + names[0] + "\nproject " + names[1] + "\n");
  writeFile(names[3], "plot data\n");
  writeFile(names[4], runtime);
  writeFile(names[5], "curve report\n");
  for (int i = 6; i < 10; ++i) writeFile(names[i], "side file\n");
  writeFile("TZDIAM.DAT", "per-diameter data\n");
  return result;
}
