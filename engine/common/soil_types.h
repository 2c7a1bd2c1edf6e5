// The soil-type codes of the project file, their names in the report, and
// the groups the methods treat alike.
#pragma once

namespace korvan {

enum SoilType : int {
  kSand = 1,
  kClay = 2,
  kClayShale = 3,
  kStrongRock = 4,        // side friction or end bearing
  kDecomposedRock = 5,    // intermediate geomaterial
  kWeakRock = 6,
  kStrongRockSideBase = 7,
  kGravellySand = 8,
  kGravel = 9,
};

inline constexpr int kFirstSoilType = kSand;
inline constexpr int kLastSoilType = kGravel;

// Sand, gravelly sand and gravel: effective-stress side, base from N or phi.
constexpr bool isCohesionless(int type) { return type == kSand || type == kGravellySand || type == kGravel; }
// Clay and clay shale: alpha side, base from cu and Nc.
constexpr bool isCohesive(int type) { return type == kClay || type == kClayShale; }
// The two strong-rock socket types.
constexpr bool isStrongRock(int type) { return type == kStrongRock || type == kStrongRockSideBase; }
// Rock and decomposed rock (types 4 to 7): a tip there gets its
// load-settlement curve from a closed-form rock method, not the t-z model.
constexpr bool isRockTip(int type) { return type >= kStrongRock && type <= kStrongRockSideBase; }

// The name of the type as the report prints it ("GRAVELLEY" as it always
// was); empty for a code that is no soil type.
constexpr const char* soilTypeName(int type) {
  switch (type) {
    case kSand: return "SAND";
    case kClay: return "CLAY";
    case kClayShale: return "CLAY SHALE";
    case kStrongRock:
    case kStrongRockSideBase: return "STRONG ROCK";
    case kDecomposedRock: return "DECOMPOSED ROCK";
    case kWeakRock: return "WEAK ROCK";
    case kGravellySand: return "GRAVELLEY SAND";
    case kGravel: return "GRAVEL";
    default: return "";
  }
}

}  // namespace korvan
