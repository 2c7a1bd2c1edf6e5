// Column labels of the load-settlement and curve tables, by unit system.
#pragma once

namespace korvan {

struct UnitLabels {
  const char* length;    // "IN." / " M."
  const char* movement;  // "IN." / " M."
  const char* force;     // "TON" / "KN."
  const char* stress;    // "PSI" / "KPA"
  const char* area;      // "SQ IN" / " SQ M"
};

inline UnitLabels unitLabels(bool si) {
  return si ? UnitLabels{" M.", " M.", "KN.", "KPA", " SQ M"} : UnitLabels{"IN.", "IN.", "TON", "PSI", "SQ IN"};
}

}  // namespace korvan
