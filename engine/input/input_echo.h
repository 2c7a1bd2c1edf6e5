// What the report prints about the input, after the reading of the
// project: its head (title, run parameters, the soil-depth warning), written
// as soon as the project is read (also the part read of a file that
// failed), and the input section, written at the start of the analysis
// after the SI input has been converted and the missing soil parameters
// completed.
#pragma once

#include "common/analysis_input.h"
#include "common/project_input.h"
#include "common/run_context.h"
#include "input/project_reader.h"

namespace korvan {

// The head of the report as far as the reading got: the title (report,
// console and curve report), the proposed depth or total load, the uplift
// factor, the number of layers, the water-table depth, and, for a file read
// whole, the soil-depth warning (report and runtime file) when a proposed
// shaft reaches below the last layer. `p` holds the values as read.
void echoProjectHead(RunContext& ctx, const ProjectInput& p, ReadStage stage);

// Writes, to the report and the console echo: the factor-of-safety block
// (ASD only), the soil information of every layer with the estimate markers
// and their footnote, the input drilled-shaft information, and the
// length-variation and design-chart blocks when they are requested.
//
// `in` is the analysis input (internal units: ft, psf, pcf, tons, with the
// estimated soil parameters); its values are printed in SI again for an SI
// project, the layer depths as entered (before their rounding to whole
// feet). The switches, the moduli of the rock and the decomposed rock, the
// concrete slump and the design-chart settlements are printed from the
// project as read.
void echoAnalysisInput(RunContext& ctx, const ProjectInput& asRead, const AnalysisInput& in);

}  // namespace korvan
