// Rock parameters that a socket method cannot use as given: the value it
// works with instead, and a note in the runtime file naming the layer
// (once per layer and run).
#pragma once

#include <string>
#include <string_view>

#include "capacity/rock_socket_state.h"
#include "common/run_context.h"

namespace korvan {

// Writes the note unless the layer already had it in this run.
void writeRockNote(RunContext& ctx, RockSocketState& rock, int layer, RockNote note, std::string_view first,
                   std::string_view second);

// The socket diameter of a rock layer times the case's socket scale; the
// case's stem diameter when the layer gives no socket (its perimeter below
// 0.001 ft).
double rockSocketDiameter(RunContext& ctx, RockSocketState& rock, int layer, double socket, double scale,
                          double stem);

// A compressive strength or modulus below 0 counts as not given (0).
double rockNonNegative(RunContext& ctx, RockSocketState& rock, int layer, double value);

// The rock-socket messages of a case (the text of ROCKMSG.DAT) copied into
// the report, each line cut or padded to 80 columns.
void copyRockMessages(OutChannel& report, const std::string& text);

// RQD held to 0 .. 100 percent.
double rockRqd(RunContext& ctx, RockSocketState& rock, int layer, double rqd);

}  // namespace korvan
