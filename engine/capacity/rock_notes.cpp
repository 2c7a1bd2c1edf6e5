/*
 * Replaces rock parameters that the socket methods cannot use with a working value. The first time
 * a given replacement happens for a layer, it writes a note to the runtime channel. The per-layer
 * bits in RockSocketState.notes record which notes were written, so that state must be kept across
 * the increments and cases of a run for the once-per-layer rule to hold.
 */
#include "capacity/rock_notes.h"

#include <algorithm>
#include <vector>

#include "common/units.h"

namespace korvan {
namespace {

constexpr double kMinSocketPerimeter = 0.001;  // ft

// The notes concern the socket layers (weak and strong rock).
const char* rockName(int type) {
  const char* name = soilTypeName(type);
  // A type without a name is called ROCK in the note.
  return *name != '\0' ? name : "ROCK";
}

}  // namespace

void writeRockNote(RunContext& ctx, RockSocketState& rock, int layer, RockNote note, std::string_view first,
                   std::string_view second) {
  std::vector<unsigned>& notes = rock.notes;
  // The note table grows to the layer count on first use and afterwards keeps its bits.
  if (notes.size() < ctx.in().layers.size()) notes.resize(ctx.in().layers.size(), 0u);
  unsigned& written = notes[static_cast<std::size_t>(layer)];
  // Each RockNote is its own bit, so a layer's different notes are tracked independently of one
  // another.
  if ((written & note) != 0u) return;
  written |= note;
  const int type = ctx.in().layers[static_cast<std::size_t>(layer)].type;
  ctx.ch.runtime.write(record("(/1X,'NOTE: LAYER',I3,' (',A,'): ',A/7X,A)",
                              {layer, rockName(type), std::string(first), std::string(second)}));
}

double rockSocketDiameter(RunContext& ctx, RockSocketState& rock, int layer, double socket, double scale,
                          double stem) {
  const double ds = socket * scale;
  // A socket of 0 ft has perimeter 0, below 0.001 ft, so the stem is used.
  if (units::kPiShaft * ds >= kMinSocketPerimeter) return ds;
  writeRockNote(ctx, rock, layer, kNoteNoSocket, "NO SOCKET DIAMETER IS GIVEN;",
                "THE STEM DIAMETER OF EACH CASE IS USED AS THE SOCKET DIAMETER.");
  return stem;
}

double rockNonNegative(RunContext& ctx, RockSocketState& rock, int layer, double value) {
  if (value >= 0.0) return value;
  writeRockNote(ctx, rock, layer, kNoteNegativeStrength, "A COMPRESSIVE STRENGTH OR MODULUS IS BELOW 0;",
                "IT IS TAKEN AS NOT GIVEN (0).");
  return 0.0;
}

double rockRqd(RunContext& ctx, RockSocketState& rock, int layer, double rqd) {
  if (rqd >= 0.0 && rqd <= 100.0) return rqd;
  writeRockNote(ctx, rock, layer, kNoteRqdOutOfRange, "THE RQD LIES OUTSIDE 0 TO 100 PERCENT;",
                "THE NEARER OF THE TWO BOUNDS IS USED.");
  // For example, an RQD of 120 becomes 100 and one of -5 becomes 0.
  return std::clamp(rqd, 0.0, 100.0);
}

void copyRockMessages(OutChannel& report, const std::string& text) {
  std::vector<std::string> lines;
  splitLines(text, lines);
  for (const std::string& line : lines) report.line(fmt::A(line, 80));
}

}  // namespace korvan
