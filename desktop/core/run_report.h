#pragma once
// What a finished run tells the user: the meaning of IKORVAN's result code
// in plain words, and the error and warning messages the engine wrote to the
// runtime notes (.kv8r). Without Qt, so that the table of codes and the
// reading of the notes are tested without widgets.
#include <string>
#include <vector>

namespace korvan::desk {

// The meaning of a result code of IKORVAN, one sentence.
std::string RunCodeMeaning(int code);

// The run computed results worth showing as graphs: a complete run (0), a
// load-settlement analysis stopped at the end of the strength curve (2, 4),
// and a design-load search whose profile is too short (7).
bool RunCodeOffersGraphs(int code);

// The error and warning messages of a runtime-notes text, one entry per
// message: the banner's kind ("ERROR", "WARNING" or "NEED ANOTHER SOIL
// LAYER") and the message's lines below it, joined with line breaks and
// with the runs of blanks of the fixed-width records made single. Echoed data
// and blank lines are left out; a message repeated word for word (as the
// engine repeats a warning for every length it tries) is kept once.
std::vector<std::string> RuntimeMessages(const std::string& runtimeText);

// What the dialog after a run shows.
struct TRunReport {
    int Code = 0;
    std::string Heading;                // the outcome and the code's meaning
    std::vector<std::string> Messages;  // from the runtime notes
    bool OffersGraphs = false;  // the code allows graphs and the plot data held some
    // Nothing to say beyond "completed": code 0 and no message.
    bool Quiet() const { return Code == 0 && Messages.empty(); }
};

// `graphsRead`: the plot data held points to show (after an early stop the
// engine may have written none).
TRunReport MakeRunReport(int code, const std::string& runtimeText, bool graphsRead);

}  // namespace korvan::desk
