// The capacity table of one case: shaft information, legend and headings,
// one row per shaft length (factors of safety or LRFD, compression or
// uplift), the stop at the design load or depth, and the resampled listing.
#pragma once

#include <string>

#include "capacity/capacity_state.h"
#include "capacity/listing_row_texts.h"
#include "common/run_context.h"

namespace korvan {

// Shaft information block, the design-depth line, legend and headings.
void writeShaftBlock(RunContext& ctx, const CapacityState& st);

// Forms the rows from the case's depth profile and writes those of a design
// load. Returns whether the resampled listing follows in the report.
bool buildCapacityTable(RunContext& ctx, CapacityState& st);

// The rows at every whole foot (metre) up to the last computed length, from
// st.rows, the shaft's ignored lengths and the design depth; rows printed
// before for the same diameter are taken from `texts`.
std::string resampledListing(const AnalysisInput& in, const CapacityState& st, ListingRowTexts& texts);
void writeResampledListing(RunContext& ctx, const CapacityState& st, ListingRowTexts& texts);

}  // namespace korvan
