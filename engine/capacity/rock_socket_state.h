// What the rock-socket methods keep between the increments of a case and
// between the cases of a run.
#pragma once

#include <array>
#include <vector>

namespace korvan {

// Weak-rock socket of the current case: the mean modulus of the intact rock
// is formed over every evaluation of the case, each applicability warning
// reaches the case's message file once, and the side resistance of the
// shaft above the socket is taken at the first weak-rock increment.
struct WeakRockScratch {
  int evaluations = 0;
  double modulusSum = 0.0;          // sum of the intact-rock moduli evaluated, tsf
  std::array<bool, 3> warned{};     // slenderness, modulus ratio, diameter
  bool sideAboveRecorded = false;
  double sideAbove = 0.0;           // tons
};

// Notes on rock parameters the methods cannot use as given; each note is
// written once per layer and run.
enum RockNote : unsigned {
  kNoteNoSpacing = 1u << 0,
  kNoteNoSocket = 1u << 1,
  kNoteNegativeStrength = 1u << 2,
  kNoteRqdOutOfRange = 1u << 3,
  kNoteNoModulus = 1u << 4,
  kNoteNoStrength = 1u << 5,
  kNoteNoFriction = 1u << 6,
};

struct RockSocketState {
  WeakRockScratch weak;
  std::vector<unsigned> notes;  // per layer, RockNote bits already written
};

}  // namespace korvan
