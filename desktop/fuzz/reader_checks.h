#pragma once
// What the desktop core's readers promise for any input, as checks that
// name the broken promise (an empty text when every promise holds). The
// fuzz targets stop on a broken one; the test suite replays every input
// that once broke one.
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale>
#include <optional>
#include <string>

#include "errors.h"
#include "expression.h"
#include "plot_data_reader.h"
#include "project_file.h"
#include "unit_tokens.h"
#include "word_reader.h"

namespace korvan::desk::fuzz {

inline const std::string kProjectName = "hostile.kv8d";

// ---- locale ---------------------------------------------------------------

struct TCommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

// The C numeric locale with a decimal comma, where the system (or LOCPATH)
// has one: made once and kept, since glibc leaks a little of every lookup
// along LOCPATH (see KORVAN_DESK_LOCALE_LEAK_SUPPRESSION).
inline locale_t CommaCLocale() {
    static const locale_t comma = [] {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (locale_t l = newlocale(LC_NUMERIC_MASK, name, nullptr)) return l;
        return locale_t{};
    }();
    return comma;
}

// The C++ global locale, and the thread's C numeric locale where there is
// one, with a decimal comma while it lives.
class TCommaLocale {
public:
    TCommaLocale() : fCpp(std::locale::global(std::locale(std::locale::classic(), new TCommaPoint))) {
        if (locale_t c = CommaCLocale()) fOld = uselocale(c);
    }
    ~TCommaLocale() {
        if (fOld) uselocale(fOld);
        std::locale::global(fCpp);
    }
    TCommaLocale(const TCommaLocale&) = delete;
    TCommaLocale& operator=(const TCommaLocale&) = delete;

private:
    std::locale fCpp;
    locale_t fOld = nullptr;
};

// LeakSanitizer: the path list glibc builds from LOCPATH on a locale lookup
// is never freed. A program that includes this header once defines it.
#define KORVAN_DESK_LOCALE_LEAK_SUPPRESSION \
    extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }

// ---- project file ---------------------------------------------------------

// A written project reads back, and writes the same text again: what the
// file carries survives the round trip (to the 8 significant digits that
// are written). Fields the file does not carry in the project's setting
// (the design-chart lengths without charts or length runs) may differ.
inline std::string WriteBackFault(TProgramData& project) {
    const std::string written = ProjectFileText(project);
    std::optional<TProgramData> again;
    try {
        again = ReadProjectText(written, kProjectName, TProjectGeneration::Current);
    } catch (const EInOutError& e) {
        return "the written project does not read back: " + std::string(e.what()) + "\nwritten:\n" + written;
    }
    const std::string rewritten = ProjectFileText(*again);
    if (rewritten != written) return "the project read back writes other text:\n" + written + "\nthen:\n" + rewritten;
    // korvandesk saves under the user's locale, which may write a decimal comma.
    TCommaLocale comma;
    if (ProjectFileText(project) != written) return "a decimal-comma locale writes other text:\n" + written;
    return "";
}

// A reader's refusal says which file it is about.
inline std::string RefusalFault(const EInOutError& e) {
    if (std::string(e.what()).rfind("\"" + kProjectName + "\"", 0) != 0)
        return "a refusal that does not name the file: " + std::string(e.what());
    return "";
}

// The file telling its own generation, and each generation chosen for it:
// a read project or a refusal naming the file; a read project writes back.
inline std::string ProjectFileFault(const std::string& text) {
    const std::optional<TProjectGeneration> choices[] = {std::nullopt, TProjectGeneration::Current,
                                                         TProjectGeneration::Y2012, TProjectGeneration::V60};
    for (const auto& chosen : choices) {
        std::string fault;
        try {
            TProgramData p = ReadProjectText(text, kProjectName, chosen);
            fault = WriteBackFault(p);
        } catch (const EInOutError& e) {
            fault = RefusalFault(e);
        }
        if (!fault.empty()) return fault;
    }
    // The readers of one generation each, whatever record 3 holds.
    for (int gen = 0; gen < 3; ++gen) {
        std::string fault;
        try {
            TProgramData p = gen == 0 ? ReadVersion8Text(text, kProjectName)
                                      : ReadPrevVersionsText(text, kProjectName, gen == 1);
            fault = WriteBackFault(p);
        } catch (const EInOutError& e) {
            fault = RefusalFault(e);
        }
        if (!fault.empty()) return fault;
    }
    return "";
}

// ---- plot data ------------------------------------------------------------

// The switches the file's layout depends on, in two opposite settings so
// that every section of the reader meets the input.
inline TProgramData PlotProject(bool full) {
    TProgramData p;
    p.SetUnits(full ? 1 : 2);
    p.IChart = full ? 1 : 0;
    p.PrintTZCurves = full ? 1 : 0;
    p.Yesnewversion = full ? 1 : 0;
    p.KCYCL = full ? 1 : 2;
    p.NLRFD = full ? 1 : 2;
    p.IPENT = full ? 1 : 0;
    p.UseElevation = full ? 1 : 0;
    p.ValElevation = 100;
    p.FST = full ? 2.5 : 0;
    p.FSB = full ? 0 : 3;
    return p;
}

// The reader's error, or graphs whose sizes agree with the file's counts.
inline std::string PlotSizesFault(const TPlotReadResult& res, const TResultGraphs& g, const TPlotDetails& d) {
    if (!res.OK) {
        if (res.Message != "An error occured in running the main program.") return "error message " + res.Message;
        if (res.Detail.empty()) return "an error without detail";
        return "";
    }
    if (d.caseCounts.empty()) return "no case count";
    const int N = d.caseCounts.front();
    const size_t cases = static_cast<size_t>(N);
    if (d.caseRows.size() != cases || d.tipAveraged.size() != cases) return "cases read differ from the case count";
    if (d.tipUpper.size() != d.tipLower.size() || (!d.tipUpper.empty() && d.tipUpper.size() != cases))
        return "bound curves differ from the case count";
    for (const auto* tips : {&d.tipAveraged, &d.tipUpper, &d.tipLower})
        for (const auto& t : *tips)
            if (t.size() != 15) return "a load-settlement curve without 15 points";
    const int P = N > 0 ? d.caseRows.front() : 0;
    for (const TGraphPlot* plt : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal,
                                  &g.pltAxial, &g.pltUpper, &g.pltLower})
        if (plt->LineCount() != N) return "a graph with other than one curve per case";
    for (int c = 0; c < N; ++c) {
        if (g.pltSkin.GetLines(c).Count() != P || g.FSpltSkin.GetLines(c).Count() != P)
            return "a depth curve with other than the first case's rows";
        if (g.pltAxial.GetLines(c).Count() != 16) return "a load-settlement graph without 16 points";
    }
    if (res.showtzcurves) {
        if (static_cast<size_t>(g.pltTz.LineCount()) != d.tzDepths.size() ||
            static_cast<size_t>(g.pltTzAdd.LineCount()) != d.tzAddDepths.size())
            return "t-z curves differ from their depths";
        if (static_cast<size_t>(g.pltQw.LineCount()) != d.qwDiameters.size())
            return "Q-w curves differ from their diameters";
    }
    if (res.showloadcurves && g.pltLoad.LineCount() != 15) return "load curves other than 15";
    if (d.chartSettlements.size() != d.chartDiameters.size() || d.chartSettlements.size() > g.PltChart.size())
        return "design charts differ from their settlements";
    for (size_t k = 0; k < d.chartDiameters.size(); ++k)
        if (static_cast<size_t>(g.PltChart[k].LineCount()) != d.chartDiameters[k].size())
            return "a design chart with other than one curve per diameter";
    return "";
}

inline std::string PlotDataFault(const std::string& text) {
    for (bool full : {true, false}) {
        TProgramData project = PlotProject(full);
        TResultGraphs graphs;
        TPlotDetails details;
        const TPlotReadResult res = ReadPlotDataText(text, project, graphs, &details);
        if (std::string fault = PlotSizesFault(res, graphs, details); !fault.empty()) return fault;
    }
    return "";
}

// ---- expressions ----------------------------------------------------------

// What an evaluation ended in: a value, or which error.
struct TOutcome {
    std::optional<double> value;
    int error = 0;  // 1 EAssignError, 2 EMathError
    std::string text;
    bool operator==(const TOutcome& o) const {
        if (error != o.error) return false;
        if (!value) return !o.value;
        return o.value && std::memcmp(&*value, &*o.value, sizeof(double)) == 0;
    }
};

inline TOutcome Evaluate(const std::string& text, char separator) {
    TOutcome out;
    try {
        out.value = EvaluateExpression(text, separator);
        out.text = std::to_string(*out.value);
    } catch (const EAssignError& e) {
        out.error = 1;
        out.text = e.what();
    } catch (const EMathError& e) {
        out.error = 2;
        out.text = e.what();
    }
    return out;
}

// A finite value or the evaluator's own error with a text, the same under
// a decimal-comma locale, with either decimal separator.
inline std::string ExpressionFault(const std::string& text) {
    for (char separator : {'.', ','}) {
        const TOutcome plain = Evaluate(text, separator);
        if (plain.value && !std::isfinite(*plain.value)) return "a value that is not finite";
        if (plain.error && plain.text.empty()) return "an error without text";
        TOutcome comma;
        {
            TCommaLocale guard;
            comma = Evaluate(text, separator);
        }
        if (!(plain == comma)) return "under a decimal-comma locale " + comma.text + ", else " + plain.text;
    }
    return "";
}

// ---- unit tokens ----------------------------------------------------------

// Expands in every unit system; conversion factors are finite and positive,
// or an unknown token is refused as such (the program's own unit strings
// never hold one).
inline std::string UnitTokensFault(const std::string& units) {
    for (int system : {kEnglish, kSI, kNoUnits, 0, 7}) {
        (void)ExpandEditUnits(units, system);
        (void)ExpandHeadingUnits(units, system);
        (void)ExpandGraphUnits(units, system);
    }
    try {
        for (int from : {kEnglish, kSI, kNoUnits})
            for (int to : {kEnglish, kSI, kNoUnits}) {
                const double f = UnitConversionFactor(units, from, to);
                if (!std::isfinite(f) || f <= 0) return "conversion factor " + std::to_string(f);
            }
    } catch (const ETableError&) {
    }
    return "";
}

// ---- word reader ----------------------------------------------------------

// Every word can be handed out, none is empty or holds a blank or tab;
// reading past the end, or a word that is no number as a number, raises
// EInOutError and nothing else.
inline std::string WordReaderFault(const std::string& text) {
    TWordReader words = TWordReader::FromText(text);
    int total = 0;
    for (int l = 0; l < words.LineCount(); ++l) total += words.WordCount(l);
    int handed = 0;
    while (words.HasMoreWords()) {
        const std::string w = words.ReadWord();
        if (w.empty() || w.find_first_of(" \t") != std::string::npos) return "word '" + w + "'";
        ++handed;
    }
    if (handed != total) return "handed out " + std::to_string(handed) + " of " + std::to_string(total) + " words";
    try {
        (void)words.ReadWord();
        return "a word past the end";
    } catch (const EInOutError&) {
    }

    // The same text read as numbers, lines and word runs, as the readers do.
    TWordReader mixed = TWordReader::FromText(text);
    for (int step = 0; !mixed.Eof() && step < 100000; ++step) {
        try {
            switch (step % 5) {
                case 0: (void)mixed.ReadFloat(); break;
                case 1: (void)mixed.ReadInteger(); break;
                case 2: (void)mixed.ReadWords(); break;
                case 3: mixed.SkipRestOfLine(); break;
                case 4: (void)mixed.ReadLine(); break;
            }
        } catch (const EInOutError&) {
            if (mixed.Eof()) break;
            mixed.SkipRestOfLine();
        }
    }
    return "";
}

}  // namespace korvan::desk::fuzz
