// TZDATA.DAT: the detailed listing of one load-settlement computation (its
// t-z curves, base curve and the load transfer of every segment for every
// tip movement). Every computation replaces the file, so only the last one
// of a run is kept; the listing is written once, at the end of the run, by
// repeating that last computation with the listing on.
#pragma once

#include <string>

#include "common/channel.h"
#include "settlement/tz_model.h"

namespace korvan {

struct TzDataCall {
  TzInput input;
  int curveSet = 1;
  bool firstLength = false;  // the base-curve heading is listed for the first length only
  bool si = false;
  // The call found the run already stopped (an additional t-z depth beyond
  // the strength curve) and returned after its opening lines: the listing
  // holds the note alone.
  bool stoppedAtEntry = false;
};

void writeTzDataListing(OutChannel& out, const TzDataCall& call);

}  // namespace korvan
