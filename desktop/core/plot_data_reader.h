#pragma once
// Reader of the engine's plot-data file (.kv8p) into the 26 result graphs.
#include <string>
#include <vector>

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

// Numbers of the file that the graphs hold only in curve names, or not at
// all, kept for callers that export the results as numbers. Vectors are
// filled as far as the file was read.
struct TPlotDetails {
    std::vector<int> caseRows;        // P_c of each case, with its two leading rows
    std::vector<int> caseCounts;      // case count N repeated in each case's header
    std::vector<int> caseCurveSets;   // curve-set number in each case's header
    // Tip load and tip movement of each load-settlement point, per case
    // (15 points each); the graphs keep only top load and top movement.
    std::vector<std::vector<TFloatPoint>> tipAveraged, tipUpper, tipLower;
    std::vector<double> tzAddDepths, tzDepths;  // depth of each t-z curve
    std::vector<double> qwDiameters;            // diameter of each Q-w curve
    std::vector<double> chartSettlements;       // settlement of each chart read
    // Diameter of each curve of each chart, as written (inches in English
    // units, metres in SI).
    std::vector<std::vector<double>> chartDiameters;
};

// Reads the whole file into the graphs; the project gives the switches the
// layout depends on and receives ID2. After a read error the graphs keep
// what was read up to the error. `details`, when given, receives the
// numbers the graphs leave out.
TPlotReadResult ReadPlotData(const std::string& plotFile, TProgramData& project, TResultGraphs& graphs,
                             TPlotDetails* details = nullptr);
TPlotReadResult ReadPlotDataText(const std::string& text, TProgramData& project, TResultGraphs& graphs,
                                 TPlotDetails* details = nullptr);

// One layer line per soil layer on a depth graph that has points.
void AddLayersGraphPlot(TGraphPlot& plt, const TProgramData& project);

}  // namespace korvan::desk
