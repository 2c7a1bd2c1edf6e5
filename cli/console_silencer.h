// Sends the engine's console echo to the null device while it lasts. The
// engine writes progress to the console, which only means noise to a quiet
// caller. The implementation lives in platform/<platform>/.
#pragma once

namespace korvan::cli {

class ConsoleSilencer {
 public:
  ConsoleSilencer();
  ~ConsoleSilencer();
  ConsoleSilencer(const ConsoleSilencer&) = delete;
  ConsoleSilencer& operator=(const ConsoleSilencer&) = delete;

 private:
  int savedOut_ = -1;
  int savedErr_ = -1;
};

}  // namespace korvan::cli
