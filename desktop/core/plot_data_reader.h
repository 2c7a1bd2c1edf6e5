#pragma once
// Reader of the engine's plot-data file (.kv8p) into the 26 result graphs.
#include <string>

#include "graph_model.h"
#include "program_data.h"

namespace korvan::desk {

struct TPlotReadResult {
    bool OK = true;
    // "An error occured in running the main program." when the file could
    // not be read; Detail holds the word reader's own text.
    std::string Message;
    std::string Detail;
    bool showtzcurves = false;
    bool showloadcurves = false;
};

// Reads the whole file into the graphs; the project gives the switches the
// layout depends on and receives ID2. After a read error the graphs keep
// what was read up to the error.
TPlotReadResult ReadPlotData(const std::string& plotFile, TProgramData& project, TResultGraphs& graphs);
TPlotReadResult ReadPlotDataText(const std::string& text, TProgramData& project, TResultGraphs& graphs);

// One layer line per soil layer on a depth graph that has points.
void AddLayersGraphPlot(TGraphPlot& plt, const TProgramData& project);

}  // namespace korvan::desk
