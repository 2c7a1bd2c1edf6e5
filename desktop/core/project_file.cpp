#include "project_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cctype>
#include <vector>

#include "errors.h"
#include "number_format.h"
#include "word_reader.h"

namespace korvan::desk {

namespace {

// A damaged file: the problem at one place of it, raised with its line.
struct TBadRecord {
    // Set where it is raised from the reader's 0-based Line plus one.
    int line;  // 1-based
    std::string problem;
};
// Highest layer count record 5 may give; ReadRecords refuses a larger or negative count with a
// TBadRecord.
constexpr int kMaxLayers = 40;
// Highest count of extra t-z depths accepted after the layer blocks.
constexpr int kMaxTZDepths = 50;

// One value of a parameter line.
enum class Kind { Zero, Real, Int, FMax, QMax, Lrs, Lrb };
// Where one value of a parameter line goes: Real and Int go to column col of the layer's own
// table, while FMax, QMax, Lrs and Lrb go to fixed columns of D's row. Zero is written as 0.0 and
// read into nowhere. col stays -1 for the kinds that do not use it.
struct Item {
    Kind kind;
    int col = -1;
};

Item Z() { return {Kind::Zero}; }
Item R(int c) { return {Kind::Real, c}; }
Item I(int c) { return {Kind::Int, c}; }
const Item kFMax{Kind::FMax}, kQMax{Kind::QMax}, kLrs{Kind::Lrs}, kLrb{Kind::Lrb};

// Parameter-line layouts by soil type. The LRFD pair closes every line and
// is optional when reading. `oldFormat` reads the sand interface angle as a
// value to skip.
std::vector<Item> LineLayout(int type, bool oldFormat) {
    // The vector's order is the order of the values on the line. An unknown type gives an empty
    // layout, so that layer is written and read without parameter lines. For example, a gravel
    // line holds 7 values: unit weight, blow count, Beta, kFMax, kQMax and the LRFD pair.
    switch (type) {
        case kSand:
            return {Z(), R(sand::UnitWeight), R(sand::FrictionAngle),
                    oldFormat ? Z() : R(sand::InterfaceAngle), I(sand::BlowCount), kFMax, kQMax, kLrs, kLrb};
        case kClay:
        case kShale:
            return {R(clay::Nc), R(clay::UnitWeight), Z(), R(clay::Cohesion), I(clay::BlowCount), kFMax, kQMax, kLrs,
                    kLrb};
        case kStrongRock:
        case kStrongRockSideAndBase:
            return {R(strongrock::RockStrength), R(strongrock::ConcreteStrength), R(strongrock::Spacing),
                    R(strongrock::Thickness), R(strongrock::SocketDiameter), kFMax, R(strongrock::Modulus),
                    R(strongrock::RQD), kQMax, kLrs, kLrb};
        case kDecomposedRock:
            return {R(decomposed::UnitWeight), I(decomposed::BlowCount), R(decomposed::Poisson),
                    R(decomposed::YoungsModulus), R(decomposed::SocketDiameter), kFMax, kQMax, kLrs, kLrb};
        case kWeakRock:
            return {R(weakrock::RockStrength), I(weakrock::InterfaceCondition), R(weakrock::Slump),
                    R(weakrock::InterfaceAngle), R(weakrock::SocketDiameter), kFMax, R(weakrock::Modulus),
                    R(weakrock::RQD), kQMax, kLrs, kLrb};
        case kGravellySand:
        case kGravel:
            return {R(gravel::UnitWeight), I(gravel::BlowCount), R(gravel::Beta), kFMax, kQMax, kLrs, kLrb};
    }
    return {};
}

// Every real value written uses this one format: FormatGeneral with 8 and '.' as the decimal mark.
std::string Num(double v) { return FormatGeneral(v, 8, '.'); }

// ---- writing --------------------------------------------------------------

class Writer {
public:
    // Ends each line with CR LF; ProjectFileText returns the text with these endings as they are.
    void Line(const std::string& s) { fText += s + "\r\n"; }
    const std::string& Text() const { return fText; }

private:
    std::string fText;
};

// Puts single spaces between the values and none at the ends, so {"1","0","2.5"} gives "1 0 2.5".
std::string Join(std::initializer_list<std::string> values) {
    std::string s;
    for (const auto& v : values) {
        if (!s.empty()) s += ' ';
        s += v;
    }
    return s;
}

std::string I2S(int v) { return std::to_string(v); }

// Writes one layer block. The first line holds the soil type and the bottom depth from D. Rows 0
// and 1 of the layer's table then each get one line following LineLayout. Sand adds its method and
// a pair of values, and clay and shale add the Alpha pair. With no layout or no layer table only
// the first line is written, which is also all that ReadLayerLines then reads.
void WriteLayer(Writer& w, TProgramData& p, int row) {
    const TGridTable& D = *p.Tables->D;
    int type = D.GetIntValue(kColSoilType, row);
    w.Line(I2S(type) + " " + Num(D.GetFloatValue(kColBottomDepth, row)) + " ");
    const TGridTable* data = p.Tables->LayerData(row);
    auto items = LineLayout(type, false);
    if (items.empty() || !data) return;
    // Writing changes the model here too: ID2 is cleared when the type's number lies in this
    // range.
    if (type >= kStrongRock && type <= kStrongRockSideAndBase) p.ID2 = 0;
    // The full layout is always written, LRFD pair included, with a space after every value; the
    // reader also accepts the shorter form.
    for (int r = 0; r < 2; ++r) {
        std::string line;
        for (const auto& it : items) {
            switch (it.kind) {
                case Kind::Zero: line += "0.0"; break;
                case Kind::Real: line += Num(data->GetFloatValue(it.col, r)); break;
                case Kind::Int: line += I2S(data->GetIntValue(it.col, r)); break;
                case Kind::FMax: line += Num(D.GetFloatValue(kColMaxSide, row)); break;
                case Kind::QMax: line += Num(D.GetFloatValue(kColMaxEnd, row)); break;
                case Kind::Lrs: line += Num(D.GetFloatValue(kColLrfdSide, row)); break;
                case Kind::Lrb: line += Num(D.GetFloatValue(kColLrfdEnd, row)); break;
            }
            line += ' ';
        }
        w.Line(line);
    }
    // The method is taken from row 1, and anything but 1 or 2 is written as 3. Its pair comes from
    // Ko, Beta or OCR to match, rows 0 and 1. For example, method 0 is written as 3 followed by
    // the two OCR values.
    if (type == kSand) {
        int method = data->GetIntValue(sand::Method, 1);
        if (method != 1 && method != 2) method = 3;
        int col = method == 1 ? sand::Ko : method == 2 ? sand::Beta : sand::OCR;
        w.Line(I2S(method) + " ");
        w.Line(Num(data->GetFloatValue(col, 0)) + " " + Num(data->GetFloatValue(col, 1)) + " ");
    } else if (type == kClay || type == kShale) {
        w.Line(Num(data->GetFloatValue(clay::Alpha, 0)) + " " + Num(data->GetFloatValue(clay::Alpha, 1)) + " ");
    }
}

// ---- reading --------------------------------------------------------------

// Reads the parameter lines of one layer into its table and D's row.
void ReadLayerLines(TWordReader& r, TProgramData& p, int row, int type, bool oldFormat) {
    TGridTable& D = *p.Tables->D;
    TGridTable* data = p.Tables->LayerData(row);
    auto items = LineLayout(type, oldFormat);
    if (items.empty() || !data) return;
    const int longCount = static_cast<int>(items.size());
    for (int tr = 0; tr < 2; ++tr) {
        // Stays -1 until the first value is read; from then on it holds the word count of this
        // line.
        int lineCount = -1;
        // For example, the sand layout has 9 values. A line of 7 words stops at kLrs and leaves
        // D's LRFD columns untouched, while extra words after a full line are dropped by
        // SkipRestOfLine.
        for (int k = 0; k < longCount; ++k) {
            const Item& it = items[static_cast<size_t>(k)];
            bool lrfd = it.kind == Kind::Lrs || it.kind == Kind::Lrb;
            if (lrfd && lineCount < longCount) break;  // the short form has no LRFD pair
            // Only Int items are read as integers. Zero items are read as reals and dropped, which
            // is how the older sand line skips its interface angle.
            if (it.kind == Kind::Int) {
                int32_t v = r.ReadInteger();
                data->SetIntValue(it.col, tr, v);
            } else {
                double v = r.ReadFloat();
                switch (it.kind) {
                    case Kind::Real: data->SetFloatValue(it.col, tr, v); break;
                    case Kind::FMax: D.SetFloatValue(kColMaxSide, row, v); break;
                    case Kind::QMax: D.SetFloatValue(kColMaxEnd, row, v); break;
                    case Kind::Lrs: D.SetFloatValue(kColLrfdSide, row, v); break;
                    case Kind::Lrb: D.SetFloatValue(kColLrfdEnd, row, v); break;
                    default: break;
                }
            }
            // Taken after the first read, so the reader is already on this parameter line.
            if (k == 0) lineCount = r.CurrentLineWordCount();
        }
        // Words beyond the layout stay unread, so each row starts on its own line.
        r.SkipRestOfLine();
    }
    // The sand method is read alone from one line and its two values from the next, the same order
    // WriteLayer uses. The method goes into both rows. In current files 1 selects Ko, 2 selects
    // Beta and any other value selects OCR.
    if (type == kSand) {
        int method = r.ReadInteger();
        r.SkipRestOfLine();
        // The older generations know only Ko (1) and Beta (anything else).
        if (oldFormat && method != 1) method = 2;
        data->SetIntValue(sand::Method, 0, method);
        data->SetIntValue(sand::Method, 1, method);
        int col = method == 1 ? sand::Ko : method == 2 ? sand::Beta : sand::OCR;
        data->SetFloatValue(col, 0, r.ReadFloat());
        data->SetFloatValue(col, 1, r.ReadFloat());
        r.SkipRestOfLine();
    } else if (type == kClay || type == kShale) {
        data->SetFloatValue(clay::Alpha, 0, r.ReadFloat());
        data->SetFloatValue(clay::Alpha, 1, r.ReadFloat());
        r.SkipRestOfLine();
    }
}

// The record-3 layout ReadRecords follows; ReadGeneration maps TProjectGeneration onto it.
enum class Generation { Current, Y2012, V60 };

// `reading` follows what is being read, for the message of a damaged file.
TProgramData ReadRecords(TWordReader& r, const std::string& fileName, Generation gen, std::string* reading) {
    // Starts from a blank project and empties both tables, so rows of the blank never mix with the
    // file's rows; the tables get their minimum rows back only at the end.
    TProgramData p = TProgramData::Blank(fileName);
    *reading = "the title and the unit system";
    p.Tables->D->SetRowCount(0);
    p.Tables->TblTZDepth->SetRowCount(0);

    p.Title = r.ReadLine();
    p.SetUnits(r.ReadInteger());
    r.SkipRestOfLine();

    // record 3
    *reading = "record 3 (method and analysis switches)";
    p.METHOD = r.ReadInteger();
    int n3 = r.CurrentLineWordCount();
    p.KCYCL = r.ReadInteger();
    p.RCYCL = r.ReadFloat();
    p.PINC = r.ReadFloat();
    // IMOD is 1 unless the file gives one. Yesnewversion becomes 1 for the current and 2012
    // generations and 0 for 6.0.
    p.IMOD = 1;
    p.Yesnewversion = gen == Generation::Current ? 1 : (gen == Generation::Y2012 ? 1 : 0);
    if (gen == Generation::Current) {
        p.IMOD = r.ReadInteger();
        p.NLRFD = r.ReadInteger();
        p.IPENT = r.ReadInteger();
        p.IChart = r.ReadInteger();
        p.UseElevation = r.ReadInteger();
        p.ValElevation = r.ReadFloat();
        if (n3 >= 11) p.PrintTZCurves = r.ReadInteger();
    } else if (gen == Generation::Y2012) {
        p.IMOD = r.ReadInteger();
        p.NLRFD = r.ReadInteger();
    } else if (n3 >= 5) {
        p.IMOD = r.ReadInteger();
    }
    r.SkipRestOfLine();

    // record 4
    *reading = "record 4 (shaft geometry and concrete modulus)";
    // Seven reals in this fixed order, which is the order ProjectFileText writes them in.
    for (double* f : {&p.DSTART, &p.DIALIM, &p.RATIO, &p.BELANGL, &p.TOPLENG, &p.BS, &p.EPILE}) *f = r.ReadFloat();
    r.SkipRestOfLine();

    // record 5
    *reading = "record 5 (layer count, water table, design load or length, factors of safety)";
    int nl = r.ReadInteger();
    if (nl < 0 || nl > kMaxLayers)
        throw TBadRecord{r.Line + 1, std::to_string(nl) + " soil layers; from 0 to " + std::to_string(kMaxLayers) +
                                         " are allowed"};
    p.WTD = r.ReadFloat();
    double loadOrLength = r.ReadFloat();
    // Under method 1 the third value is read as LPD, and under any other method as PD; the other
    // of the two is zeroed, as ProjectFileText also does when writing.
    if (p.METHOD == 1) {
        p.LPD = loadOrLength;
        p.PD = 0;
    } else {
        p.PD = loadOrLength;
        p.LPD = 0;
    }
    p.FST = r.ReadFloat();
    p.FSB = r.ReadFloat();
    r.SkipRestOfLine();

    // Only current files carry these optional records; IPENT and IChart, just read from record 3,
    // say whether each one is present.
    if (gen == Generation::Current) {
        *reading = "the shaft lengths and design-chart records";
        if (p.IPENT > 0) {
            p.PDMIN = r.ReadFloat();
            p.PDINCR = r.ReadFloat();
            r.SkipRestOfLine();
        }
        // Runs before the chart records, so the PDSETT values read from the file are stored after
        // it.
        p.InitPDSET();
        // The chart record gives PDMIN and PDINCR again; when both records are present these
        // values overwrite those of the IPENT line.
        if (p.IChart > 0) {
            p.PDMIN = r.ReadFloat();
            p.PDINCR = r.ReadFloat();
            p.DIAMINCR = r.ReadFloat();
            int n = r.ReadInteger();
            r.SkipRestOfLine();
            // record 8: all the settlements are read; at most ten are kept
            p.NPOINTPD = std::clamp(n, 0, static_cast<int>(p.PDSETT.size()));
            // For example, with n = 12 and PDSETT holding 10, all 12 values are read so the reader
            // stays in step, the first 10 are kept and NPOINTPD becomes 10. A negative n keeps
            // none.
            for (int i = 0; i < n; ++i) {
                double s = r.ReadFloat();
                if (i < p.NPOINTPD) p.PDSETT[static_cast<size_t>(i)] = s;
            }
            r.SkipRestOfLine();
        }
    }

    // layer blocks
    TGridTable& D = *p.Tables->D;
    // D is sized before the loop so each row exists when its type and depth are stored.
    D.SetRowCount(nl);
    // Both older generations share the sand layout that skips the interface angle and the method
    // that knows only Ko and Beta.
    bool oldFormat = gen != Generation::Current;
    for (int row = 0; row < nl; ++row) {
        *reading = "soil layer " + std::to_string(row + 1) + " of " + std::to_string(nl);
        int type = r.ReadInteger();
        double depth = r.ReadFloat();
        r.SkipRestOfLine();
        D.SetIntValue(kColSoilType, row, type);
        D.SetFloatValue(kColBottomDepth, row, depth);
        ReadLayerLines(r, p, row, type, oldFormat);
    }

    // The t-z depths follow the layers only when the current record 3 asks for them, with the
    // count and then each depth on its own line.
    if (gen == Generation::Current && p.PrintTZCurves == 1) {
        *reading = "the depths of the additional t-z curves";
        int ntz = r.ReadInteger();
        if (ntz < 0 || ntz > kMaxTZDepths)
            throw TBadRecord{r.Line + 1, std::to_string(ntz) + " t-z depths; from 0 to " +
                                             std::to_string(kMaxTZDepths) + " are allowed"};
        r.SkipRestOfLine();
        p.Tables->TblTZDepth->SetRowCount(ntz);
        for (int i = 0; i < ntz; ++i) {
            p.Tables->TblTZDepth->SetFloatValue(0, i, r.ReadFloat());
            r.SkipRestOfLine();
        }
    }
    if (gen != Generation::Current) p.InitPDSET();

    // Both tables were emptied at the start and are brought up to their minimum rows here; the
    // freshly read project then counts as unchanged.
    p.Tables->D->TopUpToMinRows();
    p.Tables->TblTZDepth->TopUpToMinRows();
    p.MarkUnchanged();
    return p;
}

// The words of line `index` (0-based) of a text, lines ended by LF or CR LF.
int WordsOnLine(const std::string& text, int index) {
    // Skips index LF characters, and a missing one means the text has fewer lines, giving -1. For
    // example, the text a LF b LF with index 2 leaves begin at its size and gives -1.
    size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = text.find('\n', begin);
        if (begin == std::string::npos) return -1;
        ++begin;
    }
    // the line break ending the last line starts no line of its own
    if (begin >= text.size()) return -1;
    const size_t end = std::min(text.find('\n', begin), text.size());
    int words = 0;
    bool inWord = false;
    for (size_t k = begin; k < end; ++k) {
        // Words are runs of anything but space, tab and CR, so the CR before an LF never counts;
        // for example, 1 0 0.5 1 CR gives 4.
        const bool blank = text[k] == ' ' || text[k] == '\t' || text[k] == '\r';
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

// Reads the whole project; every problem is raised as EInOutError naming
// the file, the line and what was being read.
TProgramData ReadProject(TWordReader& r, const std::string& fileName, Generation gen) {
    // Declared outside the call so that the last part ReadRecords named is still here in the
    // catch.
    std::string reading;
    const std::string where = "\"" + fileName + "\"";
    try {
        return ReadRecords(r, fileName, gen, &reading);
    } catch (const TBadRecord& bad) {
        throw EInOutError(where + ", line " + std::to_string(bad.line) + ": " + bad.problem + ".");
    } catch (const EInOutError& e) {
        // Running out of text is reported as an incomplete file, with the count of lines read,
        // whatever error the reader raised.
        if (r.Eof())
            throw EInOutError(where + ": the file ends after line " + std::to_string(r.LineCount()) + " while " +
                              reading + " was expected; the file is incomplete.");
        // the word reader's text: "Error on Line L Item I\r<problem>"
        std::string problem = e.what();
        // Keeps only the part after the CR, lowercases its first letter and drops its final period
        // so it reads mid-sentence; for example, "Bad value." becomes "bad value", followed by the
        // reader's line, the value number and the part being read.
        const size_t cr = problem.find('\r');
        if (cr != std::string::npos) problem.erase(0, cr + 1);
        if (!problem.empty()) problem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(problem[0])));
        if (!problem.empty() && problem.back() == '.') problem.pop_back();
        throw EInOutError(where + ", line " + std::to_string(r.Line + 1) + ", value " + std::to_string(r.Item) + ": " +
                          problem + " (reading " + reading + ").");
    }
}

}  // namespace

// Names used in ReadProjectText's messages; a value outside the enum gives an empty name.
const char* GenerationName(TProjectGeneration gen) {
    switch (gen) {
        case TProjectGeneration::Current: return "KORVAN 2017";
        case TProjectGeneration::Y2012: return "KORVAN 2012";
        case TProjectGeneration::V60: return "KORVAN 6.0";
    }
    return "";
}

std::optional<TProjectGeneration> GenerationOfCount(int valuesInRecord3) {
    switch (valuesInRecord3) {
        case 10:
        case 11: return TProjectGeneration::Current;
        case 6: return TProjectGeneration::Y2012;
        case 4:
        case 5: return TProjectGeneration::V60;
        default: return std::nullopt;
    }
}

namespace {

// Appended to both layout errors so that the message lists every accepted count.
const char* const kLayouts = "KORVAN 2017: 10 or 11 values, KORVAN 2012: 6, KORVAN 6.0: 4 or 5";

// Maps the public generation onto the reader's own and reads through ReadProject, so errors get
// the same wording; the older generations get InitPDSET again after reading.
TProgramData ReadGeneration(TWordReader& r, const std::string& fileName, TProjectGeneration gen) {
    TProgramData p = ReadProject(r, fileName,
                                 gen == TProjectGeneration::Current ? Generation::Current
                                 : gen == TProjectGeneration::Y2012 ? Generation::Y2012
                                                                    : Generation::V60);
    if (gen != TProjectGeneration::Current) p.InitPDSET();
    return p;
}

}  // namespace

TProgramData ReadProjectText(const std::string& text, const std::string& fileName,
                             std::optional<TProjectGeneration> chosen) {
    const std::string where = "\"" + fileName + "\"";
    // Line index 2 is record 3; -1 means the text has fewer than three lines, so nothing else is
    // read.
    const int n3 = WordsOnLine(text, 2);
    if (n3 < 0)
        throw EInOutError(where + ": the file ends before line 3 (record 3, the method and analysis switches); "
                                  "the file is incomplete.");
    const std::optional<TProjectGeneration> found = GenerationOfCount(n3);
    // A chosen generation is checked first, so its message names both the chosen and the found
    // layout; for example, 6 values with the current generation chosen reports the 2012 layout.
    // Without a choice, only a count other than 4, 5, 6, 10 or 11 is refused.
    if (chosen && found != chosen)
        throw EInOutError(where + ", line 3: record 3 holds " + std::to_string(n3) + " values, which " +
                          (found ? std::string("matches the ") + GenerationName(*found) + " layout"
                                 : std::string("matches no project layout")) +
                          ", not the " + GenerationName(*chosen) + " layout chosen (" + kLayouts + ").");
    if (!found)
        throw EInOutError(where + ", line 3: record 3 holds " + std::to_string(n3) +
                          " values, which matches no project layout (" + kLayouts + ").");
    // The found generation is read from here on; when one was chosen, it equals the found one.
    auto r = TWordReader::FromText(text);
    return ReadGeneration(r, fileName, *found);
}

std::string ProjectFileText(TProgramData& p) {
    Writer w;
    std::string title = p.Title;
    // The title is one line: a line break in it would shift every record.
    for (auto& c : title)
        if (c == '\r' || c == '\n') c = ' ';
    w.Line(title);
    w.Line(I2S(p.fUnits) + " ");

    // The model itself is normalised, not a copy. A positive PD makes METHOD 2 and zeroes LPD.
    // Otherwise METHOD 1 clears PD, IPENT and IChart, so neither optional record is written.
    p.METHOD = p.PD > 0 ? 2 : 1;
    if (p.METHOD == 1) {
        p.PD = 0;
        p.IPENT = 0;
        p.IChart = 0;
    } else {
        p.LPD = 0;
    }
    // Always the 11-value current record 3, so ReadProjectText reads every saved file as the
    // current generation.
    w.Line(Join({I2S(p.METHOD), I2S(p.KCYCL), Num(p.RCYCL), Num(p.PINC), I2S(p.IMOD), I2S(p.NLRFD), I2S(p.IPENT),
                 I2S(p.IChart), I2S(p.UseElevation), Num(p.ValElevation), I2S(p.PrintTZCurves)}));
    p.Yesnewversion = 1;
    // DIALIM takes DSTART's value in the model as well as in the text.
    if (p.IPENT == 1) p.DIALIM = p.DSTART;
    w.Line(Join({Num(p.DSTART), Num(p.DIALIM), Num(p.RATIO), Num(p.BELANGL), Num(p.TOPLENG), Num(p.BS),
                 Num(p.EPILE)}));

    const TGridTable& D = *p.Tables->D;
    // The layer count is D's row count. The third value is LPD under method 1 and PD otherwise,
    // which mirrors record 5 in ReadRecords.
    w.Line(Join({I2S(D.RowCount()), Num(p.WTD), Num(p.METHOD == 1 ? p.LPD : p.PD), Num(p.FST), Num(p.FSB)}));
    if (p.IPENT > 0) w.Line(Join({Num(p.PDMIN), Num(p.PDINCR)}));
    if (p.IChart > 0) {
        // NPOINTPD is clamped to PDSETT's size and stored back, so the count written matches the
        // values written. With 0 an empty line still follows, which the reader skips.
        int n = std::clamp(p.NPOINTPD, 0, static_cast<int>(p.PDSETT.size()));
        p.NPOINTPD = n;
        w.Line(Join({Num(p.PDMIN), Num(p.PDINCR), Num(p.DIAMINCR), I2S(n)}));
        std::string s;
        for (int i = 0; i < n; ++i) s += Num(p.PDSETT[static_cast<size_t>(i)]) + " ";
        w.Line(s);
    }
    // Blocks are written in D's row order, each in the form ReadLayerLines expects for the current
    // generation.
    for (int row = 0; row < D.RowCount(); ++row) WriteLayer(w, p, row);
    // Written only when PrintTZCurves is 1, the same test ReadRecords makes before reading the
    // depths.
    if (p.PrintTZCurves == 1) {
        const TGridTable& tz = *p.Tables->TblTZDepth;
        w.Line(I2S(tz.RowCount()));
        for (int i = 0; i < tz.RowCount(); ++i) w.Line(Num(tz.GetFloatValue(0, i)));
    }
    return w.Text();
}

void Save(TProgramData& project) {
    namespace fs = std::filesystem;
    const std::string text = ProjectFileText(project);
    const fs::path target(project.FileName);
    const std::string failure = "Cannot write file \"" + project.FileName + "\".";
    // A fresh name beside the target: the rename then stays on one file system.
    FILE* f = nullptr;
    fs::path temp;
    // Tries target.tmp0 through target.tmp99. Mode wbx creates a file only if none exists yet, so
    // an existing temporary is never reused, and when all 100 names are taken the save fails.
    for (int k = 0; k < 100 && !f; ++k) {
        temp = target;
        temp += ".tmp" + std::to_string(k);
        f = std::fopen(temp.string().c_str(), "wbx");
    }
    if (!f) throw EInOutError(failure);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Each call sits left of the &&, so fflush and fclose still run after a failed write; any one
    // failing marks the save as failed.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    // The rename happens only after the whole text has reached the temporary file; on any failure
    // the temporary is removed and never renamed onto the target.
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        throw EInOutError(failure);
    }
    // Only a completed save clears the change mark.
    project.MarkUnchanged();
}

// These four readers take the generation from their caller and do not count record 3 as
// ReadProjectText does.
TProgramData ReadVersion8Text(const std::string& text, const std::string& fileName) {
    auto r = TWordReader::FromText(text);
    return ReadProject(r, fileName, Generation::Current);
}

// isNewVer selects the 2012 layout, and false selects 6.0.
TProgramData ReadPrevVersionsText(const std::string& text, const std::string& fileName, bool isNewVer) {
    auto r = TWordReader::FromText(text);
    return ReadProject(r, fileName, isNewVer ? Generation::Y2012 : Generation::V60);
}

TProgramData ReadVersion8(const std::string& fileName) {
    TWordReader r(fileName);
    return ReadProject(r, fileName, Generation::Current);
}

TProgramData ReadPrevVersions(const std::string& fileName, bool isNewVer) {
    TWordReader r(fileName);
    return ReadProject(r, fileName, isNewVer ? Generation::Y2012 : Generation::V60);
}

std::optional<TProjectGeneration> GenerationOfFilter(int filter) {
    switch (filter) {
        case 1: return TProjectGeneration::Current;
        case 2: return TProjectGeneration::Y2012;
        case 3: return TProjectGeneration::V60;
        default: return std::nullopt;
    }
}

// Reads the whole file first and then goes through ReadProjectText; a filter that chooses no
// generation lets record 3 decide.
TProgramData CreateFromFile(const std::string& fileName, int filter) {
    return ReadProjectText(ReadTextFile(fileName), fileName, GenerationOfFilter(filter));
}

}  // namespace korvan::desk
