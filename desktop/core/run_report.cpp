/*
 * Turns an engine result code and the runtime-notes text into what the post-run dialog shows.
 * RunCodeMeaning looks the code up in a fixed table, RuntimeMessages flattens the parsed notes
 * into de-duplicated strings, and MakeRunReport combines both with RunCodeOffersGraphs to pick one
 * of three headings: completed, stopped early, or failed.
 */
#include "run_report.h"

#include <algorithm>

#include "runtime_notes.h"

namespace korvan::desk {

namespace {

// One entry of the lookup table; Meaning points to a string literal, so the table needs no
// ownership.
struct TCodeMeaning {
    int Code;
    const char* Meaning;
};

// The result codes of IKORVAN as the README's table lists them, in words for
// the engineer at the desk.
constexpr TCodeMeaning kMeanings[] = {
    {0, "The analysis ran to its end."},
    {1, "The engine was called with a request it does not know; nothing was read or written."},
    {2, "The load-settlement analysis reached a depth beyond the input strength curve; "
        "the results computed up to there are complete."},
    {4, "The load-settlement analysis reached a depth beyond the input strength curve; "
        "the results computed up to there are complete."},
    {7, "No shaft length in the soil profile reaches the design load (NEED ANOTHER SOIL LAYER): the profile "
        "needs another, deeper soil layer (or the design load is too high for this shaft)."},
    {10, "The run's list of files (names.dat) is missing or incomplete, or one of its paths is longer than "
         "255 characters; nothing was written."},
    {11, "The project file or one of the report, plot-data or runtime files cannot be opened."},
    {12, "The project file is malformed: a value is missing, a word is not a number, a code or count is out of "
         "range, or the shaft's geometry cannot be analysed (a bell without angle, a base narrower than the stem, "
         "a zero diameter)."},
    {13, "The project exceeds the engine's tables: a tip deeper than 503 ft, or too many layers, lengths or "
         "diameters."},
    {14, "The project uses a soil type this engine does not analyse."},
    {15, "An output file could not be written completely (is the disk full?)."},
    {16, "Internal error of the engine: please report it together with the project file."},
};

// Runs of blanks of the fixed-width records become one blank.
std::string SingleBlanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\t') c = ' ';
        // Tabs count as blanks, and a blank is dropped when the output already ends in one, so "a
        // \t b" becomes "a b"; a single leading or trailing blank is kept, not trimmed.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

}  // namespace

std::string RunCodeMeaning(int code) {
    // Linear search; codes 2 and 4 share one wording. An unlisted code, negative ones included,
    // gets a sentence naming the number, so the result is never empty.
    for (const TCodeMeaning& m : kMeanings)
        if (m.Code == code) return m.Meaning;
    return "The engine returned a result code this program does not know (" + std::to_string(code) + ").";
}

bool RunCodeOffersGraphs(int code) { return code == 0 || code == 2 || code == 4 || code == 7; }

std::vector<std::string> RuntimeMessages(const std::string& runtimeText) {
    std::vector<std::string> messages;
    for (const TRuntimeNote& note : ParseRuntimeNotes(runtimeText)) {
        std::string text = note.Kind;
        // The first line follows the kind after ": " and each later line after a line break, e.g.
        // kind WARNING with lines "x   y" and "z" gives "WARNING: x y\nz"; a note without lines is
        // its kind alone.
        for (std::size_t k = 0; k < note.Lines.size(); ++k) text += (k == 0 ? ": " : "\n") + SingleBlanks(note.Lines[k]);
        // The duplicate test compares the whole joined text, so messages differing in any one line
        // both stay; the order of first appearance is kept.
        if (std::find(messages.begin(), messages.end(), text) == messages.end()) messages.push_back(std::move(text));
    }
    return messages;
}

TRunReport MakeRunReport(int code, const std::string& runtimeText, bool graphsRead) {
    TRunReport r;
    r.Code = code;
    r.Messages = RuntimeMessages(runtimeText);
    // Graphs need both a code that allows them and plot data actually read; the heading below is
    // chosen by the code alone, with graphsRead only changing the early-stop wording.
    r.OffersGraphs = RunCodeOffersGraphs(code) && graphsRead;
    if (code == 0)
        r.Heading = r.Messages.empty() ? "Computations are completed."
                                       : "Computations are completed with the warnings below.";
    else if (RunCodeOffersGraphs(code))
        r.Heading = "Computations stopped early (result code " + std::to_string(code) + "). " + RunCodeMeaning(code) +
                    (graphsRead ? " The graphs show what was computed."
                                : " Nothing was computed that a graph could show; the output report tells more.");
    else
        r.Heading = "The analysis failed (result code " + std::to_string(code) + "). " + RunCodeMeaning(code);
    return r;
}

}  // namespace korvan::desk
