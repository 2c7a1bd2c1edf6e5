/*
 * Tests reading and writing project files. ReadVersion8 and ReadVersion8Text parse the current
 * layout, and CreateFromFile chooses among three layouts either by an Open-dialog filter or by the
 * value count of record 3. ProjectFileText renders a model as CRLF text and normalises the model
 * while doing so, and Save writes that text to FileName. Failed reads throw EInOutError with a
 * message naming the file, line and value; ReadError captures that message so it can be compared.
 * Many tests read, save and read again, then compare with SameProject, optionally within a
 * tolerance for unit conversions.
 */
#include "project_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "errors.h"
#include "test_paths.h"

using namespace korvan::desk;
using namespace korvan::desk::testing;

namespace {

// Runs f and returns the message of the EInOutError it throws. It returns "(no error)" so that a
// read which unexpectedly succeeds still fails the comparison with a readable value. Exceptions of
// any other type propagate and fail the test.
std::string ReadError(const std::function<void()>& f) {
    try {
        f();
    } catch (const EInOutError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(ProjectFile, CurrentFormatFieldsAreRead) {
    // This fixture holds one layer of each of six types in English units, so one read touches
    // every layer branch of the reader.
    TProgramData p = ReadVersion8(DataPath("current_english.kv8d"));
    EXPECT_EQ(p.Title, "Layered profile with rock, English units");
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.METHOD, 2);
    EXPECT_EQ(p.NLRFD, 1);
    EXPECT_EQ(p.IPENT, 1);
    EXPECT_EQ(p.IChart, 1);
    EXPECT_EQ(p.UseElevation, 1);
    EXPECT_EQ(p.ValElevation, 102.5);
    EXPECT_EQ(p.PrintTZCurves, 1);
    EXPECT_EQ(p.DSTART, 3.0);
    EXPECT_EQ(p.RATIO, 1.5);
    EXPECT_EQ(p.EPILE, 580000.0);
    EXPECT_EQ(p.WTD, 12.5);
    EXPECT_EQ(p.PD, 60.0);
    EXPECT_EQ(p.LPD, 0.0);
    EXPECT_EQ(p.DIAMINCR, 0.5);
    EXPECT_EQ(p.NPOINTPD, 3);
    EXPECT_EQ(p.PDSETT[2], 0.5);
    // Only NPOINTPD (3) settlements come from the file, so index 3 keeps the default 0.75.
    EXPECT_EQ(p.PDSETT[3], 0.75);  // defaults beyond the file's three
    EXPECT_EQ(p.Yesnewversion, 1);

    const TGridTable& D = *p.Tables->D;
    const TProjectTables& t = *p.Tables;
    ASSERT_EQ(D.RowCount(), 6);
    const int types[6] = {kSand, kClay, kStrongRock, kDecomposedRock, kWeakRock, kGravellySand};
    const double bottoms[6] = {10, 25.5, 30, 40, 48, 60};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(t.LayerType(r), types[r]);
        EXPECT_EQ(D.GetFloatValue(kColBottomDepth, r), bottoms[r]);
    }
    // sand: top and bottom apart; method 3 puts the coefficients into OCR
    const TGridTable* sandT = t.LayerData(0);
    EXPECT_EQ(sandT->GetFloatValue(sand::UnitWeight, 0), 115.0);
    EXPECT_EQ(sandT->GetFloatValue(sand::UnitWeight, 1), 120.0);
    EXPECT_EQ(sandT->GetFloatValue(sand::InterfaceAngle, 1), 31.0);
    EXPECT_EQ(sandT->GetIntValue(sand::BlowCount, 1), 18);
    EXPECT_EQ(sandT->GetIntValue(sand::Method, 0), 3);
    EXPECT_EQ(sandT->GetIntValue(sand::Method, 1), 3);
    EXPECT_EQ(sandT->GetFloatValue(sand::OCR, 0), 0.6);
    EXPECT_EQ(sandT->GetFloatValue(sand::OCR, 1), 0.8);
    EXPECT_EQ(sandT->GetFloatValue(sand::Ko, 0), 0.0);
    // Side and end limits and LRFD factors live per layer in D, not in the layer's own table.
    EXPECT_EQ(D.GetFloatValue(kColMaxSide, 0), 2000.0);
    EXPECT_EQ(D.GetFloatValue(kColMaxEnd, 0), 60000.0);
    EXPECT_EQ(D.GetFloatValue(kColLrfdSide, 0), 0.55);
    // clay: Nc first, Alpha from its own line
    EXPECT_EQ(t.LayerData(1)->GetFloatValue(clay::Nc, 0), 9.0);
    EXPECT_EQ(t.LayerData(1)->GetFloatValue(clay::Cohesion, 1), 1600.0);
    EXPECT_EQ(t.LayerData(1)->GetFloatValue(clay::Alpha, 1), 0.45);
    // strong rock: FMAX and QMAX sit between the table's values
    EXPECT_EQ(t.LayerData(2)->GetFloatValue(strongrock::Modulus, 1), 2100000.0);
    EXPECT_EQ(t.LayerData(2)->GetFloatValue(strongrock::RQD, 1), 85.0);
    EXPECT_EQ(D.GetFloatValue(kColMaxSide, 2), 20000.0);
    // decomposed rock, weak rock, gravelly sand
    EXPECT_EQ(t.LayerData(3)->GetFloatValue(decomposed::SocketDiameter, 1), 3.5);
    EXPECT_EQ(t.LayerData(4)->GetIntValue(weakrock::InterfaceCondition, 0), 2);
    EXPECT_EQ(t.LayerData(4)->GetFloatValue(weakrock::Slump, 1), 6.5);
    EXPECT_EQ(D.GetFloatValue(kColMaxEnd, 4), 50000.0);
    EXPECT_EQ(t.LayerData(5)->GetFloatValue(gravel::Beta, 0), 0.9);
    EXPECT_EQ(D.GetFloatValue(kColLrfdEnd, 5), 0.5);
    ASSERT_EQ(t.TblTZDepth->RowCount(), 2);
    EXPECT_EQ(t.TblTZDepth->GetFloatValue(0, 1), 12.5);
    // A freshly read project counts as unchanged.
    EXPECT_FALSE(p.Changed());
}

TEST(ProjectFile, WriterReproducesACanonicalFileByteForByte) {
    const std::string path = DataPath("current_english.kv8d");
    TProgramData p = ReadVersion8(path);
    // Reading and then writing the canonical fixture must reproduce its bytes, so any change to
    // number formatting or spacing in the writer shows up here. Reading this file also sets ID2 to
    // 0, against the default of 1.
    EXPECT_EQ(ProjectFileText(p), FileText(path));
    EXPECT_EQ(p.ID2, 0);  // rock layers written
}

// filter is the Open-dialog choice passed to CreateFromFile: 1 for the current layout, 2 for the
// gen2012 layout and 3 for the gen60 layout.
struct RoundTripCase {
    const char* file;
    int filter;
};

static void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.file; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadWriteReadGivesAnEqualModel) {
    const auto& c = GetParam();
    ScratchDir dir("roundtrip");
    // Older files are read through CreateFromFile, then saved and read back with ReadVersion8, so
    // each round trip also converts them to the current layout.
    TProgramData first = CreateFromFile(DataPath(c.file), c.filter);
    first.FileName = dir.File("saved.kv8d");
    Save(first);  // normalises the model as it writes
    TProgramData second = ReadVersion8(first.FileName);
    // first has already been normalised by Save, so it is compared with the reread model without a
    // tolerance argument.
    EXPECT_TRUE(SameProject(first, second)) << c.file;
    // and a second write gives the same text
    EXPECT_EQ(ProjectFileText(second), FileText(first.FileName));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::Values(RoundTripCase{"current_english.kv8d", 1},
                                           RoundTripCase{"current_si_short_lines.kv8d", 1},
                                           RoundTripCase{"gen2012.kvd", 2}, RoundTripCase{"gen60.kvd", 3}));

TEST(ProjectFile, EveryExampleSurvivesReadWriteRead) {
    namespace fs = std::filesystem;
    ScratchDir dir("examples");
    int seen = 0;
    // The examples directory is optional. If it is missing, or holds no .kv8d file, the test is
    // skipped instead of passing with nothing checked.
    if (!fs::exists(KORVAN_EXAMPLES_DIR)) GTEST_SKIP() << "no examples directory";
    for (const auto& e : fs::directory_iterator(KORVAN_EXAMPLES_DIR)) {
        if (e.path().extension() != ".kv8d") continue;
        SCOPED_TRACE(e.path().filename().string());
        ++seen;
        TProgramData first = ReadVersion8(e.path().string());
        first.FileName = dir.File("saved.kv8d");
        Save(first);
        TProgramData second = ReadVersion8(first.FileName);
        EXPECT_TRUE(SameProject(first, second));
        EXPECT_EQ(ProjectFileText(second), FileText(first.FileName));
        // English -> SI -> English keeps what the file prints
        TProgramData switched = ReadVersion8(first.FileName);
        int units = switched.Units();
        // 3 - units turns 1 into 2 and 2 into 1, so the project goes to the other system and back.
        // The 5e-9 tolerance covers the rounding of the two conversions.
        switched.SetUnits(3 - units);
        switched.SetUnits(units);
        EXPECT_TRUE(SameProject(second, switched, 5e-9));
    }
    if (seen == 0) GTEST_SKIP() << "no example projects yet";
}

TEST(ProjectFile, EnglishToSIAndBackKeepsThePrintedValues) {
    TProgramData original = ReadVersion8(DataPath("current_english.kv8d"));
    TProgramData p = ReadVersion8(DataPath("current_english.kv8d"));
    p.SetUnits(2);
    EXPECT_NEAR(p.DSTART, 0.9144, 1e-9);
    // 25.5 ft x 0.3048 = 7.7724 m.
    EXPECT_NEAR(p.Tables->D->GetFloatValue(kColBottomDepth, 1), 7.7724, 1e-8);  // 25.5 ft
    // Unit weight 115 is scaled by 0.15709; the loose 0.01 tolerance covers the rounding of that
    // factor.
    EXPECT_NEAR(p.Tables->LayerData(0)->GetFloatValue(sand::UnitWeight, 0), 115 * 0.15709, 0.01);
    // Slump is scaled at 0.0254 m per inch, so 6 becomes 0.1524.
    EXPECT_NEAR(p.Tables->LayerData(4)->GetFloatValue(weakrock::Slump, 0), 6 * 0.0254, 1e-10);
    EXPECT_EQ(p.Tables->LayerData(0)->GetFloatValue(sand::FrictionAngle, 0), 32.0);  // degrees stay
    p.SetUnits(1);
    // eight significant digits are what the file keeps
    EXPECT_TRUE(SameProject(original, p, 5e-9));
    // Equal text after the round trip shows that the conversion errors vanish at the precision the
    // writer prints.
    EXPECT_EQ(ProjectFileText(p), ProjectFileText(original));
}

TEST(ProjectFile, RecordThreeWithTenValuesHasNoTZDepths) {
    // Record 3 of this file has ten values instead of eleven. PrintTZCurves stays 0 and the t-z
    // depth table keeps a single row.
    TProgramData p = ReadVersion8(DataPath("current_si_short_lines.kv8d"));
    EXPECT_EQ(p.PrintTZCurves, 0);
    EXPECT_EQ(p.Units(), 2);
    EXPECT_EQ(p.METHOD, 1);
    EXPECT_EQ(p.LPD, 1500.0);
    EXPECT_EQ(p.PD, 0.0);
    EXPECT_EQ(p.IMOD, 0);
    // With no design-chart records NPOINTPD is 0, but PDSETT is still filled with defaults in
    // metres because the project is SI.
    EXPECT_EQ(p.NPOINTPD, 0);  // no design-chart records
    EXPECT_NEAR(p.PDSETT[0], 0.00254, 1e-12);  // SI defaults
    EXPECT_EQ(p.Tables->TblTZDepth->RowCount(), 1);
    // short lines: the LRFD factors keep their defaults
    EXPECT_EQ(p.Tables->D->GetFloatValue(kColLrfdSide, 0), 1.0);
    EXPECT_EQ(p.Tables->D->GetFloatValue(kColMaxSide, 0), 90.0);
    EXPECT_EQ(p.Tables->LayerType(1), kStrongRockSideAndBase);
    EXPECT_EQ(p.Tables->LayerData(1)->GetFloatValue(strongrock::RQD, 1), 95.0);
    EXPECT_EQ(p.Tables->LayerData(2)->GetFloatValue(gravel::Beta, 1), 0.65);
}

TEST(ProjectFile, Generation2012) {
    // Filter 2 forces the gen2012 layout, which this file matches. It has no design-chart records,
    // so NPOINTPD is 0 and PDSETT keeps its English defaults.
    TProgramData p = CreateFromFile(DataPath("gen2012.kvd"), 2);
    EXPECT_EQ(p.NLRFD, 2);
    EXPECT_EQ(p.IMOD, 1);
    EXPECT_EQ(p.Yesnewversion, 1);
    EXPECT_EQ(p.IPENT, 0);
    EXPECT_EQ(p.PD, 80.0);
    const TGridTable* s = p.Tables->LayerData(0);
    EXPECT_EQ(s->GetFloatValue(sand::FrictionAngle, 1), 32.0);
    EXPECT_EQ(s->GetFloatValue(sand::InterfaceAngle, 0), 0.0);  // the skipped value
    EXPECT_EQ(s->GetIntValue(sand::BlowCount, 1), 15);
    EXPECT_EQ(s->GetIntValue(sand::Method, 0), 2);
    EXPECT_EQ(s->GetFloatValue(sand::Beta, 0), 0.5);
    EXPECT_EQ(s->GetFloatValue(sand::Beta, 1), 0.45);
    EXPECT_EQ(p.Tables->D->GetFloatValue(kColLrfdSide, 1), 0.45);  // clay line with LRFD
    EXPECT_EQ(p.Tables->D->GetFloatValue(kColLrfdSide, 0), 1.0);   // sand line without
    EXPECT_EQ(p.Tables->LayerData(2)->GetFloatValue(decomposed::YoungsModulus, 1), 170000.0);
    EXPECT_EQ(p.NPOINTPD, 0);
    EXPECT_EQ(p.PDSETT[1], 0.25);
}

TEST(ProjectFile, Generation60) {
    // The gen60 layout yields NLRFD 0 and Yesnewversion 0. Because the project is SI, the default
    // settlement at index 4 is 1 inch in metres.
    TProgramData p = CreateFromFile(DataPath("gen60.kvd"), 3);
    EXPECT_EQ(p.Units(), 2);
    EXPECT_EQ(p.IMOD, 1);  // four values in record 3
    EXPECT_EQ(p.NLRFD, 0);
    EXPECT_EQ(p.Yesnewversion, 0);
    EXPECT_EQ(p.PD, 15.0);
    EXPECT_EQ(p.EPILE, 25000000.0);
    EXPECT_EQ(p.Tables->LayerData(0)->GetFloatValue(sand::Ko, 1), 0.4);
    EXPECT_EQ(p.Tables->LayerData(1)->GetFloatValue(clay::Alpha, 0), 0.6);
    EXPECT_NEAR(p.PDSETT[4], 0.0254, 1e-12);
}

// Which generation a file is read as: the one chosen in the Open dialog
// when the file fits it, the file's own (by the values of record 3) when
// none is chosen (filter 0: command line, drop, recent file; 4: All Files),
// and a refusal naming the file, line 3 and the layout it matched otherwise.
struct GenerationCase {
    const char* file;
    int filter;
    const char* refusal;  // nullptr: read; else a text the message holds
    int units;            // of the project read (the fixture's line 2); 0 with a refusal
    double firstDiameter; // DSTART (the fixture's line 4, first value); 0 with a refusal
};

static void PrintTo(const GenerationCase& c, std::ostream* os) { *os << c.file << ", filter " << c.filter; }

class Generations : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(Generations, ChosenOrToldByTheFile) {
    const auto& c = GetParam();
    if (c.refusal) {
        const std::string message = ReadError([&] { CreateFromFile(DataPath(c.file), c.filter); });
        EXPECT_NE(message.find(DataPath(c.file)), std::string::npos) << message;
        EXPECT_NE(message.find("line 3"), std::string::npos) << message;
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
        return;
    }
    const TProgramData p = CreateFromFile(DataPath(c.file), c.filter);
    EXPECT_EQ(p.Units(), c.units);
    EXPECT_EQ(p.DSTART, c.firstDiameter);
}

// Each fixture is read with filters 0 and 4, where the file decides its layout, and with its own
// filter, and it is refused under a foreign filter. The message states which layout the file
// matched and which one was chosen.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Generations,
    ::testing::Values(GenerationCase{"current_english.kv8d", 0, nullptr, 1, 3},
                      GenerationCase{"current_english.kv8d", 4, nullptr, 1, 3},
                      GenerationCase{"current_english.kv8d", 1, nullptr, 1, 3},
                      GenerationCase{"current_english.kv8d", 2, "matches the KORVAN 2017 layout, not the KORVAN 2012", 0, 0},
                      GenerationCase{"gen2012.kvd", 0, nullptr, 1, 2.5}, GenerationCase{"gen2012.kvd", 4, nullptr, 1, 2.5},
                      GenerationCase{"gen2012.kvd", 2, nullptr, 1, 2.5},
                      GenerationCase{"gen2012.kvd", 3, "matches the KORVAN 2012 layout, not the KORVAN 6.0", 0, 0},
                      GenerationCase{"gen60.kvd", 0, nullptr, 2, 1}, GenerationCase{"gen60.kvd", 4, nullptr, 2, 1},
                      GenerationCase{"gen60.kvd", 3, nullptr, 2, 1},
                      GenerationCase{"gen60.kvd", 2, "matches the KORVAN 6.0 layout, not the KORVAN 2012", 0, 0},
                      GenerationCase{"gen60.kvd", 1, "matches the KORVAN 6.0 layout, not the KORVAN 2017", 0, 0}));

TEST(ProjectFile, ARecord3OfNoLayoutIsRefused) {
    const std::string message =
        ReadError([] { ReadProjectText("T\r\n1 \r\n2 1 1 1 1 2 0\r\n", "odd.kvd", std::nullopt); });
    EXPECT_EQ(message, "\"odd.kvd\", line 3: record 3 holds 7 values, which matches no project layout "
                       "(KORVAN 2017: 10 or 11 values, KORVAN 2012: 6, KORVAN 6.0: 4 or 5).");
}

// A file of two lines ends before record 3, whether or not its last line
// ends with a line break (no empty third line is counted as a record).
TEST(ProjectFile, AFileOfTwoLinesEndsBeforeRecord3) {
    // The same two lines are written three ways: CRLF with a final break, CRLF without one, and LF
    // only. All three must report the same end before record 3.
    for (const char* text : {"T\r\n1 \r\n", "T\r\n1 ", "T\n1\n"})
        EXPECT_EQ(ReadError([&] { ReadProjectText(text, "short.kv8d", std::nullopt); }),
                  "\"short.kv8d\": the file ends before line 3 (record 3, the method and analysis switches); "
                  "the file is incomplete.")
            << text;
}

TEST(ProjectFile, SaveNormalisesTheModel) {
    TProgramData p;
    // Both PD and LPD are set. Writing keeps PD, clears LPD and leaves METHOD at 2.
    p.PD = 40;
    p.LPD = 200;
    p.IPENT = 1;
    p.DSTART = 3;
    p.DIALIM = 6;
    std::string text = ProjectFileText(p);
    EXPECT_EQ(p.METHOD, 2);
    EXPECT_EQ(p.PD, 40.0);
    EXPECT_EQ(p.LPD, 0.0);
    EXPECT_EQ(p.DIALIM, 3.0);  // multiple lengths: maximum diameter = minimum

    TProgramData q;
    // With only a design load, writing sets METHOD to 1 and clears IPENT and IChart.
    q.PD = 0;
    q.LPD = 200;
    q.IPENT = 1;
    q.IChart = 1;
    text = ProjectFileText(q);
    EXPECT_EQ(q.METHOD, 1);
    EXPECT_EQ(q.IPENT, 0);
    EXPECT_EQ(q.IChart, 0);
    // records 1 to 5, then the layer line and two sand lines, method and coefficients
    EXPECT_EQ(text,
              "New Pile\r\n1 \r\n1 1 1 1 1 2 0 0 0 0 0\r\n0 0 0 0 0 0 0\r\n1 0 200 2.5 3\r\n"
              "1 0 \r\n0.0 0 0 0 0 0 0 1 1 \r\n0.0 0 0 0 0 0 0 1 1 \r\n1 \r\n0 0 \r\n");
}

TEST(ProjectFile, EmptySettlementListIsAnEmptyLine) {
    TProgramData p;
    p.PD = 30;
    p.IChart = 1;
    p.NPOINTPD = 0;
    std::string text = ProjectFileText(p);
    // With IChart 1 and no points, the settlement line is written empty rather than dropped. It
    // reads back as zero points followed by the single default sand layer.
    EXPECT_NE(text.find("\r\n0 0 0 0\r\n\r\n1 0 \r\n"), std::string::npos) << text;
    TProgramData q = ReadVersion8Text(text, "x.kv8d");
    EXPECT_EQ(q.NPOINTPD, 0);
    EXPECT_EQ(q.Tables->D->RowCount(), 1);
    EXPECT_EQ(q.Tables->LayerType(0), kSand);
}

TEST(ProjectFile, SandMethodOtherThanKoOrBetaIsWrittenAsThree) {
    TProgramData p;
    p.PD = 30;
    TGridTable* s = p.Tables->LayerData(0);
    // The bottom row gets method 0. The writer emits 3 followed by the OCR pair, and the reader
    // then gives method 3 with those values in OCR.
    s->SetIntValue(sand::Method, 1, 0);  // no method chosen
    s->SetFloatValue(sand::OCR, 0, 0.7);
    s->SetFloatValue(sand::OCR, 1, 0.9);
    std::string text = ProjectFileText(p);
    EXPECT_NE(text.find("\r\n3 \r\n0.7 0.9 \r\n"), std::string::npos) << text;
    TProgramData q = ReadVersion8Text(text, "x.kv8d");
    EXPECT_EQ(q.Tables->LayerData(0)->GetIntValue(sand::Method, 0), 3);
    EXPECT_EQ(q.Tables->LayerData(0)->GetFloatValue(sand::OCR, 1), 0.9);
}

TEST(ProjectFile, LayerWithoutLayoutWritesItsLineOnly) {
    TProgramData p;
    p.PD = 30;
    p.Tables->D->SetRowCount(2);
    // Type 0 has no data layout, so only its type and bottom, "0 5", are written, directly
    // followed by the next layer's line.
    p.Tables->D->SetIntValue(kColSoilType, 0, 0);
    p.Tables->D->SetFloatValue(kColBottomDepth, 0, 5);
    std::string text = ProjectFileText(p);
    EXPECT_NE(text.find("\r\n0 5 \r\n1 0 \r\n0.0 "), std::string::npos) << text;
    TProgramData q = ReadVersion8Text(text, "x.kv8d");
    EXPECT_EQ(q.Tables->LayerType(0), 0);
    EXPECT_EQ(q.Tables->LayerType(1), kSand);
}

struct DamagedCase {
    const char* name;
    std::string text;
    const char* message;
};

static void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class Damaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(Damaged, GivesTheReaderTextAndNoProject) {
    const auto& c = GetParam();
    // Each damaged text must produce exactly this message. ReadError discards any result, so no
    // partial project is inspected.
    EXPECT_EQ(ReadError([&] { ReadVersion8Text(c.text, "x.kv8d"); }), c.message) << c.name;
}

// kGood is read during static initialisation, before any test runs, so DataPath must already work
// at that point.
const std::string kGood = FileText(DataPath("current_english.kv8d"));

INSTANTIATE_TEST_SUITE_P(
    Cases, Damaged,
    ::testing::Values(
        // current_english.kv8d has 6 layers; cut before the fourth one's type
        // line ("5 40", line 21), the file ends after line 20
        DamagedCase{"truncated", kGood.substr(0, kGood.find("5 40 ")),
                    "\"x.kv8d\": the file ends after line 20 while soil layer 4 of 6 was expected; "
                    "the file is incomplete."},
        DamagedCase{"empty", "",
                    "\"x.kv8d\": the file ends after line 1 while the title and the unit system was expected; "
                    "the file is incomplete."},
        DamagedCase{"word for a real", "T\r\n1 \r\n2 1 one 1 1 1 0 0 0 0 0\r\n",
                    "\"x.kv8d\", line 3, value 3: a floating point number was expected but not found "
                    "(reading record 3 (method and analysis switches))."},
        DamagedCase{"real for an integer", "T\r\n1.5 \r\n",
                    "\"x.kv8d\", line 2, value 1: an integer was expected but not found "
                    "(reading the title and the unit system)."},
        DamagedCase{"too many layers",
                    "T\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n1 0 0 0 0 0 0\r\n41 0 30 2.5 3\r\n",
                    "\"x.kv8d\", line 5: 41 soil layers; from 0 to 40 are allowed."}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so spaces become
        // underscores.
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(ProjectFile, AFailedOpenLeavesTheOpenProjectAlone) {
    TProgramData open = ReadVersion8(DataPath("current_english.kv8d"));
    ScratchDir dir("failed_open");
    {
        // Half of the good file is written as a cut copy; binary mode keeps its CRLF line ends as
        // they are.
        std::ofstream out(dir.File("cut.kv8d"), std::ios::binary);
        out << kGood.substr(0, kGood.size() / 2);
    }
    std::string message;
    try {
        // The assignment happens only if CreateFromFile returns, so the throw leaves open holding
        // the project read earlier.
        open = CreateFromFile(dir.File("cut.kv8d"), 1);
    } catch (const EInOutError& e) {
        message = e.what();
    }
    // rfind with position 0 checks that the message starts with the quoted path and the
    // end-of-file phrase. The exact line number depends on where the cut falls.
    EXPECT_EQ(message.rfind("\"" + dir.File("cut.kv8d") + "\": the file ends after line ", 0), 0u) << message;
    EXPECT_EQ(open.Title, "Layered profile with rock, English units");
    EXPECT_EQ(open.Tables->D->RowCount(), 6);
    // A file that does not exist is reported with the same exception type.
    EXPECT_THROW(CreateFromFile(dir.File("missing.kv8d"), 1), EInOutError);
}

TEST(ProjectFile, SaveReplacesTheFileAndLeavesNoTemporary) {
    ScratchDir dir("save");
    TProgramData p;
    p.FileName = dir.File("p.kv8d");
    {
        std::ofstream out(p.FileName);
        out << "old contents";
    }
    // DataChanged makes Changed() true, and a successful Save clears it.
    p.DataChanged = true;
    Save(p);
    EXPECT_FALSE(p.Changed());
    EXPECT_EQ(FileText(p.FileName), ProjectFileText(p));
    int files = 0;
    // Exactly one entry in the scratch directory shows that Save left nothing beside the target.
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(ProjectFile, SaveIntoAMissingDirectoryFailsCleanly) {
    ScratchDir dir("save_missing");
    TProgramData p;
    // The nested directories do not exist. Save throws, and Changed() stays true, so the project
    // still counts as unsaved.
    p.FileName = dir.File("no/such/dir/p.kv8d");
    p.DataChanged = true;
    EXPECT_THROW(Save(p), EInOutError);
    EXPECT_TRUE(p.Changed());
}

// A save that cannot replace its target (here the name is held by a
// directory) fails without touching what is there and leaves no temporary
// file behind.
TEST(ProjectFile, AFailedSaveLeavesTheTargetAndNoTemporary) {
    ScratchDir dir("save_blocked");
    // A directory holds the target name, so replacing it must fail; the file inside it must
    // survive.
    std::filesystem::create_directories(dir.Path() / "p.kv8d");
    {
        std::ofstream out(dir.File("p.kv8d/keep.txt"));
        out << "kept";
    }
    TProgramData p;
    p.FileName = dir.File("p.kv8d");
    p.DataChanged = true;
    EXPECT_THROW(Save(p), EInOutError);
    EXPECT_TRUE(p.Changed());
    EXPECT_EQ(FileText(dir.File("p.kv8d/keep.txt")), "kept");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
        (void)e;
        ++entries;
    }
    // The single entry is the blocking directory itself, with no other file beside it.
    EXPECT_EQ(entries, 1);
}
