// The input section written at the start of the analysis. Expected lines are
// laid out by hand from the report's layouts: captions, blank counts and
// field widths.
#include "input/input_echo.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/input_conversion.h"
#include "common/units.h"
#include "input/project_reader.h"
#include "run_fixture.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// A layer of the fixtures: its values in internal units (SI ones scaled by
// hand, the moduli and the slump as entered) and the estimate markers the
// analysis input would carry for it.
struct EchoLayer : Layer {
  // One marker per end of the layer, index 0 for the top block and 1 for the bottom block:
  // betaSand marks the top Beta and the bottom friction angle, and the expected report shows "(*)"
  // on exactly those two lines.
  std::array<bool, 2> estPhi{false, false};
  std::array<bool, 2> estCoef{false, false};
  std::array<bool, 2> estNc{false, false};
};

// A run context whose report is a file in a private temporary directory.
class EchoRun {
 public:
  // Each instance gets its own report file, so cases that build several runs in a loop never read
  // each other's output.
  EchoRun() {
    // The process id keeps directories of concurrent test processes apart; the static counter
    // keeps successive runs within one process apart.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("korvan_echo_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    // The echo writes through ctx.ch.report, so the stream must be open on the file before
    // report() reads it back.
    ctx.ch.report.open((dir_ / "report").string());
    // Project layer 0 is the surface entry, as in the converted input where layer 0 spans 0 to 0,
    // so the first layer a test adds is printed as "LAYER NO  1".
    add(EchoLayer{});  // the surface placeholder
  }
  // The stream is closed before the directory is removed so the file is no longer held open.
  ~EchoRun() {
    ctx.ch.report.close();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Both vectors grow together, so estimates[k] holds the markers of project.layers[k]; the
  // project keeps only the Layer part of the copy.
  void add(const EchoLayer& layer) {
    project.layers.push_back(layer);
    estimates.push_back(layer);
  }

  // The analysis input takes the fixtures' values as they are, with their
  // estimate markers.
  std::string report() {
    // The markers are copied by index into the analysis layers, so this relies on analysisInputOf
    // giving one analysis layer per project layer, the surface entry included.
    AnalysisInput analysis = analysisInputOf(project);
    for (std::size_t k = 0; k < estimates.size(); ++k) {
      analysis.layers[k].estPhi = estimates[k].estPhi;
      analysis.layers[k].estCoef = estimates[k].estCoef;
      analysis.layers[k].estNc = estimates[k].estNc;
    }
    // Markers set here replace whatever the conversion would have chosen, so a fixture decides
    // exactly which lines get "(*)".
    return report(analysis);
  }

  // Takes a ready analysis input, so a test can echo the markers and depths of the real conversion
  // instead of the fixture's.
  std::string report(const AnalysisInput& analysis) {
    echoAnalysisInput(ctx, project, analysis);
    // Closing flushes the buffered echo to the file; reading before this could return a partial
    // report.
    ctx.ch.report.close();
    // Read in binary mode so the text comes back byte for byte, with no newline translation
    // between what the echo wrote and what the expected lines hold.
    std::ifstream in(dir_ / "report", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  RunContext ctx;
  ProjectInput project;
  std::vector<EchoLayer> estimates;  // their markers, one per layer of the project

 private:
  fs::path dir_;
};

// Every line gets its own newline, the last included, so an empty string in the list stands for
// one blank line and a block ends with "\n".
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Builds the leading padding of report lines whose width the tests spell out as a count of spaces.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Tests match blocks as substrings, so an expected block may begin or end anywhere in the report.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A straight 3-ft shaft in English units, factors of safety 2.5 and 3.
void englishShaft(ProjectInput& p) {
  // 1 selects English units; the SI tests switch this to 2 after calling this helper.
  p.units = 1;
  p.method = 2;
  p.loadOrLength = 60.0;
  // 2 gives the factor-of-safety lines of an ASD project; the LRFD test sets 1 and gets resistance
  // factors instead.
  p.nlrfd = 2;
  // Printed as the side friction factor, 2.50; fsb below is printed as the base factor, 3.00.
  p.fst = 2.5;
  p.fsb = 3.0;
  // dstart and dialim are printed as the minimum and maximum shaft diameters, both 3.000 FT.
  p.dstart = 3.0;
  p.dialim = 3.0;
  // topleng and bs are printed as the ignored top and bottom portions.
  p.topleng = 1.0;
  p.bs = 0.5;
  // Printed as 0.400E+07 LB/SQ IN, the value as set.
  p.epile = 4.0e6;
}

// A layer with only its type and depths set; every other value stays at the Layer default unless
// the caller fills it in.
EchoLayer layerOf(int type, double top, double bottom) {
  EchoLayer L;
  L.type = type;
  L.top = top;
  L.bottom = bottom;
  // With no limit set, the maximum load transfer is printed as 0.100E+11, in English and SI units
  // alike.
  L.fmax = {kNoLimit, kNoLimit};
  L.qmax = {kNoLimit, kNoLimit};
  return L;
}

// A 10-ft beta-method sand whose two ends differ in each value, so a swapped top and bottom would
// show in the full expected section.
EchoLayer betaSand() {
  EchoLayer L = layerOf(kSand, 0.0, 10.0);
  L.sandMethod = kBetaMethod;
  L.coef = {0.4, 0.5};
  // Beta is estimated at the top only, the friction angle at the bottom only, so each end shows a
  // marker on a different line.
  L.estCoef = {true, false};
  L.phi = {30.0, 32.0};
  L.delta = {30.0, 32.0};  // the completed angle the echo prints
  L.estPhi = {false, true};
  L.blowCount = {10.0, 20.0};
  L.unitWeight = {120.0, 125.0};
  // Only the bottom has a limit, printed as 0.200E+04 while the top prints the no-limit value.
  L.fmax = {kNoLimit, 2000.0};
  L.lrfdSide = 0.55;
  L.lrfdTip = 0.5;
  return L;
}

// The only exact comparison of a whole section: a blank line, the safety factors, the soil block,
// the footnote and the shaft block, with no length-variation or chart blocks since englishShaft
// sets neither flag.
TEST(InputEcho, WritesTheWholeInputSectionOfAnAsdProject) {
  EchoRun run;
  englishShaft(run.project);
  run.add(betaSand());
  // Lines that can carry a marker end with "  (*)" or five spaces of the same width; lines that
  // never carry one, such as blow counts and unit weight, stop at the value.
  EXPECT_EQ(run.report(),
            joined({
                "",
                "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50",
                "     " + std::string(55, '-'),
                "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00",
                "     " + std::string(54, '-'),
                "",
                "",
                "     SOIL INFORMATION",
                "     ---------------",
                "",
                "     LAYER NO  1----SAND",
                "",
                "       AT THE TOP",
                "",
                "       SIDE FRICTION PROCEDURE, BETA METHOD",
                "       SKIN FRICTION COEFFICIENT- BETA                   = 0.400E+00  (*)",
                "       INTERNAL FRICTION ANGLE, DEG.                     = 0.300E+02     ",
                "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.100E+02",
                "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.120E+03",
                "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.100E+11",
                "       DEPTH, FT                                         = 0.000E+00",
                "",
                "       AT THE BOTTOM",
                "",
                "       SIDE FRICTION PROCEDURE, BETA METHOD",
                "       SKIN FRICTION COEFFICIENT- BETA                   = 0.500E+00     ",
                "       INTERNAL FRICTION ANGLE, DEG.                     = 0.320E+02  (*)",
                "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.200E+02",
                "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.125E+03",
                "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.200E+04",
                "       DEPTH, FT                                         = 0.100E+02",
                "",
                "",
                "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS",
                "",
                "",
                "",
                "     INPUT DRILLED SHAFT INFORMATION",
                "     " + std::string(30, '-'),
                "",
                "      MINIMUM SHAFT DIAMETER    =    3.000  FT.",
                "      MAXIMUM SHAFT DIAMETER    =    3.000  FT.",
                "      RATIO BASE/SHAFT DIAMETER =    0.000  FT.",
                "      ANGLE OF BELL             =    0.000  DEG.",
                "      IGNORED TOP PORTION       =    1.000  FT.",
                "      IGNORED BOTTOM PORTION    =    0.500  FT.",
                "      ELASTIC MODULUS, Ec       = 0.400E+07 LB/SQ IN",
                "",
                "",
            }));
}

TEST(InputEcho, LrfdProjectsPrintResistanceFactorsInsteadOfSafetyFactors) {
  EchoRun run;
  englishShaft(run.project);
  // Only the design mode changes, so any difference from the ASD report comes from this setting.
  run.project.nlrfd = 1;
  run.add(betaSand());
  const std::string report = run.report();
  EXPECT_FALSE(contains(report, "FACTOR OF SAFETY")) << report;
  // The two resistance factors follow the last layer's bottom depth and come before the footnote.
  EXPECT_TRUE(contains(report, joined({
                                   "       DEPTH, FT                                         = 0.100E+02",
                                   "",
                                   "       LRFD RESISTANCE FACTOR (SIDE FRICTION)            = 0.550E+00",
                                   "       LRFD RESISTANCE FACTOR (TIP RESISTANCE)           = 0.500E+00",
                                   "",
                                   "",
                                   "",
                                   "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS",
                               })))
      << report;
  // The first occurrence at index 1 means the report opens with exactly two newlines and then the
  // soil caption: the safety-factor block is dropped with nothing in its place.
  EXPECT_EQ(report.find("\n     SOIL INFORMATION"), 1u) << report;
}

// One layer type and unit system per case, checked as a run of consecutive lines somewhere in the
// report rather than as the whole text.
struct LayerBlockCase {
  const char* name;
  EchoLayer layer;
  bool si;
  std::vector<std::string> expected;  // consecutive lines of the block
};

// The same rock values serve both strong-rock types, which share the "STRONG ROCK" heading in the
// cases below.
EchoLayer strongRock(int type) {
  EchoLayer L = layerOf(type, 10.0, 20.0);
  L.socketDiameter = {3.0, 3.5};
  L.spacing = {1.0, 1.5};
  L.thickness = {0.01, 0.02};
  L.rockStrength = {200000.0, 210000.0};
  L.concreteStrength = {500000.0, 510000.0};
  L.rockModulus = {2.0e6, 2.1e6};
  L.rqd = {80.0, 85.0};
  return L;
}

// Nc is estimated at the bottom only, so the bottom Nc line carries "(*)" while both alpha lines
// are padded without one.
EchoLayer clay(int type, double cTop, double cBottom) {
  EchoLayer L = layerOf(type, 10.0, 20.0);
  L.coef = {0.55, 0.5};
  L.nc = {9.0, 8.5};
  L.estNc = {false, true};
  L.cohesion = {cTop, cBottom};
  L.blowCount = {5.0, 6.0};
  L.unitWeight = {110.0, 115.0};
  L.fmax = {1500.0, 1500.0};
  return L;
}

// The modulus is kept as entered in LB/SQ IN and printed under the caption for gravel.
EchoLayer decomposed() {
  EchoLayer L = layerOf(kDecomposedRock, 10.0, 20.0);
  L.youngModulus = {50000.0, 60000.0};
  L.poisson = {0.3, 0.32};
  L.blowCount = {60.0, 70.0};
  L.unitWeight = {130.0, 131.0};
  return L;
}

// The slump is set in inches for English units and printed as 0.700E+01 IN.
EchoLayer weakRock() {
  EchoLayer L = layerOf(kWeakRock, 10.0, 20.0);
  L.socketDiameter = {3.0, 3.2};
  // Rock blocks print their depth in the narrower soil column for weak rock but in the wider rock
  // column for strong rock, as the expected lines show.
  L.slump = {7.0, 6.0};
  L.interfaceFriction = {30.0, 31.0};
  L.rockStrength = {40000.0, 42000.0};
  L.rockModulus = {500000.0, 510000.0};
  L.rqd = {70.0, 75.0};
  return L;
}

// The blow counts are parameters because they decide which gravel warnings appear below.
EchoLayer gravel(int type, double nTop, double nBottom) {
  EchoLayer L = layerOf(type, 10.0, 20.0);
  L.coef = {1.2, 1.3};
  L.estCoef = {true, true};  // gravel Beta never carries the marker
  L.blowCount = {nTop, nBottom};
  L.unitWeight = {125.0, 126.0};
  return L;
}

// The method picks the caption of the coefficient: with both ends marked, the Ko line is printed
// without a marker column, the Kulhawy and Chen exponent line with "(*)".
EchoLayer koSand(int method) {
  EchoLayer L = layerOf(kSand, 0.0, 10.0);
  L.sandMethod = method;
  L.coef = {0.25, 0.3};
  L.estCoef = {true, true};
  L.phi = {30.0, 32.0};
  L.delta = {30.0, 32.0};  // the completed angle the echo prints
  return L;
}

// Internal values of an SI layer from metres, kPa and kN/m3.
EchoLayer siClay() {
  using namespace units;
  // Metres, kPa and kN/m3 are multiplied by the units factors here and must come back as the SI
  // values entered, 2 m as 0.200E+01 and 100 kPa as 0.100E+03.
  EchoLayer L = layerOf(kClay, 2.0 * kLength, 4.0 * kLength);
  L.coef = {0.55, 0.5};
  L.nc = {9.0, 9.0};
  L.cohesion = {100.0 * kStress, 120.0 * kStress};
  L.blowCount = {5.0, 6.0};
  L.unitWeight = {18.0 * kUnitWeight, 19.0 * kUnitWeight};
  // The bottom keeps the no-limit value, which still prints as 0.100E+11 in KN/SQ M.
  L.fmax = {80.0 * kStress, kNoLimit};
  return L;
}

EchoLayer siStrongRock() {
  using namespace units;
  EchoLayer L = layerOf(kStrongRockSideBase, 4.0 * kLength, 6.0 * kLength);
  L.socketDiameter = {1.0 * kLength, 1.0 * kLength};
  L.spacing = {0.3 * kLength, 0.3 * kLength};
  L.thickness = {0.005 * kLength, 0.005 * kLength};
  L.rockStrength = {10000.0 * kStress, 10000.0 * kStress};
  L.concreteStrength = {30000.0 * kStress, 30000.0 * kStress};
  L.rockModulus = {1.0e7, 1.0e7};  // moduli stay as input
  L.rqd = {90.0, 90.0};
  return L;
}

// Starts from the English weak rock, so the interface friction, modulus and RQD are carried over
// and must print the same in SI.
EchoLayer siWeakRock() {
  using namespace units;
  EchoLayer L = weakRock();
  L.top = 6.0 * kLength;
  L.bottom = 8.0 * kLength;
  L.socketDiameter = {0.9 * kLength, 0.9 * kLength};
  L.slump = {0.175, 0.15};  // the slump stays in metres
  L.rockStrength = {2000.0 * kStress, 2000.0 * kStress};
  return L;
}

// Only the unit weight and load limit are scaled; Poisson ratio and blow counts are plain numbers
// in both systems.
EchoLayer siDecomposed() {
  using namespace units;
  EchoLayer L = decomposed();
  // 20 kN/m3 must print back as 0.200E+02 KN/CU M.
  L.unitWeight = {20.0 * kUnitWeight, 20.0 * kUnitWeight};
  L.youngModulus = {350000.0, 350000.0};
  L.fmax = {150.0 * kStress, 150.0 * kStress};
  return L;
}

TEST(InputEcho, PrintsTheLinesOfEverySoilTypeInBothUnitSystems) {
  const LayerBlockCase cases[] = {
      {"clay, English", clay(kClay, 1000.0, 1200.0), false,
       {"     LAYER NO  1----CLAY", "", "       AT THE TOP", "",
        "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.550E+00     ",
        "       END BEARING COEFFICIENT-Nc                        = 0.900E+01     ",
        "       UNDRAINED SHEAR STRENGTH, LB/SQ FT                = 0.100E+04",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.500E+01",
        "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.110E+03",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.150E+04",
        "       DEPTH, FT                                         = 0.100E+02", "", "", "       AT THE BOTTOM", "",
        "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.500E+00     ",
        "       END BEARING COEFFICIENT-Nc                        = 0.850E+01  (*)"}},
      {"clay shale heading", clay(kClayShale, 1000.0, 1200.0), false,
       {"     LAYER NO  1----CLAY SHALE", "", "       AT THE TOP"}},
      {"strong rock, English", strongRock(kStrongRock), false,
       {"    LAYER NO  1----STRONG ROCK", "", "       AT THE TOP", "",
        "       DIAMETER OF SOCKET, FT                             = 0.300E+01",
        "       SPACING OF DISCONTINUITIES,FT                      = 0.100E+01",
        "       THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT         = 0.100E-01",
        "       UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     = 0.200E+06",
        "       UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT = 0.500E+06",
        "       ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     = 0.200E+07",
        "       ROCK QUALITY DESIGNATION (RQD) %                   = 0.800E+02",
        "       DEPTH, FT                                          = 0.100E+02", "", "", "       AT THE BOTTOM"}},
      {"strong rock, side and base", strongRock(kStrongRockSideBase), false,
       {"    LAYER NO  1----STRONG ROCK", "", "       AT THE TOP"}},
      {"decomposed rock, English", decomposed(), false,
       {"    LAYER NO  1----DECOMPOSED ROCK", "", "       AT THE TOP", "",
        "       ELASTIC MODULUS OF GRAVEL, LB/SQ IN               = 0.500E+05",
        "       POISSION RATIO OF GRAVEL                          = 0.300E+00",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.600E+02",
        "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.130E+03",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.100E+11",
        "       DEPTH, FT                                         = 0.100E+02", "", "", "       AT THE BOTTOM"}},
      {"weak rock, English", weakRock(), false,
       {"    LAYER NO  1----WEAK ROCK", "", "       AT THE TOP", "",
        "       DIAMETER OF SOCKET, FT                             = 0.300E+01",
        "       SLUMP OF CONCRETE, IN                              = 0.700E+01",
        "       ANGLE OF INTERFACE FRICTION, DEG.                  = 0.300E+02",
        "       UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     = 0.400E+05",
        "       ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     = 0.500E+06",
        "       ROCK QUALITY DESIGNATION (RQD) %                   = 0.700E+02",
        "       DEPTH, FT                                         = 0.100E+02", "", "", "       AT THE BOTTOM"}},
      {"gravelly sand, English", gravel(kGravellySand, 30.0, 35.0), false,
       {"    LAYER NO  1----GRAVELLEY SAND", "", "       AT THE TOP", "",
        "       SIDE FRICTION PROCEDURE, BETA METHOD",
        "       SKIN FRICTION COEFFICIENT- BETA                   = 0.120E+01     ",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.300E+02",
        "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.125E+03",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.100E+11",
        "       DEPTH, FT                                         = 0.100E+02", "", "", "       AT THE BOTTOM"}},
      {"gravel heading", gravel(kGravel, 30.0, 35.0), false, {"    LAYER NO  1----GRAVEL", ""}},
      {"Ko sand", koSand(kKoMethod), false,
       {"       SIDE FRICTION PROCEDURE: Ko METHOD",
        "       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 0.250E+00",
        "       INTERNAL FRICTION ANGLE, DEG.                     = 0.300E+02     "}},
      {"Kulhawy and Chen sand", koSand(kKulhawyChen), false,
       {"       SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD",
        "       PRECONSOLIDATION STRESS EXPONENT - M              = 0.250E+00  (*)"}},
      {"clay, SI", siClay(), true,
       {"       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.550E+00     ",
        "       END BEARING COEFFICIENT-Nc                        = 0.900E+01     ",
        "       UNDRAINED SHEAR STRENGTH, KN/SQ M                 = 0.100E+03",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.500E+01",
        "       SOIL UNIT WEIGHT, KN/CU M                         = 0.180E+02",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           = 0.800E+02",
        "       DEPTH, M                                          = 0.200E+01", "", "", "       AT THE BOTTOM", "",
        "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.500E+00     ",
        "       END BEARING COEFFICIENT-Nc                        = 0.900E+01     ",
        "       UNDRAINED SHEAR STRENGTH, KN/SQ M                 = 0.120E+03",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.600E+01",
        "       SOIL UNIT WEIGHT, KN/CU M                         = 0.190E+02",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           = 0.100E+11",
        "       DEPTH, M                                          = 0.400E+01"}},
      {"strong rock, SI", siStrongRock(), true,
       {"       DIAMETER OF SOCKET,M                               = 0.100E+01",
        "       SPACING OF DISCONTINUITIES,M                       = 0.300E+00",
        "       THICKNESS OF INDIVIDUAL DISCONTINUITIES,M          = 0.500E-02",
        "       UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      = 0.100E+05",
        "       UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M  = 0.300E+05",
        "       ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       = 0.100E+08",
        "       ROCK QUALITY DESIGNATION (RQD) %                   = 0.900E+02",
        "       DEPTH, M                                           = 0.400E+01"}},
      {"weak rock, SI", siWeakRock(), true,
       {"       DIAMETER OF SOCKET, M                              = 0.900E+00",
        "       SLUMP OF CONCRETE, M                               = 0.175E+00",
        "       ANGLE OF INTERFACE FRICTION, DEG.                  = 0.300E+02",
        "       UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      = 0.200E+04",
        "       ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       = 0.500E+06",
        "       ROCK QUALITY DESIGNATION (RQD) %                   = 0.700E+02",
        "       DEPTH, M                                          = 0.600E+01"}},
      {"decomposed rock, SI", siDecomposed(), true,
       {"       ELASTIC MODULUS OF GRAVEL, KN/SQ M                = 0.350E+06",
        "       POISSION RATIO OF GRAVEL                          = 0.300E+00",
        "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.600E+02",
        "       SOIL UNIT WEIGHT, KN/CU M                         = 0.200E+02",
        "       MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           = 0.150E+03"}},
  };
  // A fresh run per case, so each report holds exactly one layer and every heading is "LAYER NO
  // 1".
  for (const LayerBlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    EchoRun run;
    englishShaft(run.project);
    // Only the unit flag differs for SI cases; the shaft values are left in English fixtures since
    // these cases check the layer block alone.
    if (c.si) run.project.units = 2;
    run.add(c.layer);
    const std::string report = run.report();
    EXPECT_TRUE(contains(report, joined(c.expected))) << report;
  }
}

// The warning follows the bottom depth of a clay or clay shale layer and precedes the shaft block.
TEST(InputEcho, WarnsOfClayTooStrongForClayCriteria) {
  const std::vector<std::string> warning = {
      "       DEPTH, FT                                         = 0.200E+02",
      "",
      "",
      "       ..........WARNING..........",
      "       THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH",
      "       FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE",
      "       GEOMATERIAL IS RECOMMENDED.",
      "",
      "",
      "",
      "",
      "     INPUT DRILLED SHAFT INFORMATION"};
  const struct {
    const char* name;
    int type;
    double top, bottom;
    bool warns;
  } cases[] = {
      {"clay, 2.5 atmospheres at the top", kClay, 5292.0, 1000.0, true},
      {"shale, 2.5 atmospheres at the top", kClayShale, 5292.0, 6000.0, true},
      {"clay, 2.5 atmospheres at the bottom only", kClay, 5291.0, 5292.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EchoRun run;
    englishShaft(run.project);
    EchoLayer layer = clay(c.type, c.top, c.bottom);
    // Without estimated Nc there is no footnote, so the four blank lines after the warning lead
    // straight to the shaft caption as expected.
    layer.estNc = {false, false};
    run.add(layer);
    const std::string report = run.report();
    EXPECT_EQ(contains(report, joined(warning)), c.warns) << report;
    // Also proves that no other warning text is written, and that the non-warning case writes none
    // at all.
    EXPECT_EQ(contains(report, "WARNING"), c.warns) << report;
  }
}

TEST(InputEcho, WarnsOfGravelBlowCountsOutsideTheCriteria) {
  // Blow counts are printed right-aligned in eight columns with two decimals, as "   25.00".
  auto blowLines = [](const char* top, const char* bottom) {
    return std::vector<std::string>{blanks(20) + "BLOWS PER FOOT IS = " + top + " AT TOP",
                                    blanks(20) + "BLOWS PER FOOT IS = " + bottom + " AT BOTTOM"};
  };
  // The over-50 block comes first and ends with two blank lines; the 60 and 20 case shows that a
  // top count alone over 50 is enough.
  auto over50 = [&](const char* top, const char* bottom) {
    std::vector<std::string> l = {blanks(28) + "WARNING MESSAGE" + blanks(16), blanks(7) + std::string(59, '-')};
    for (const std::string& b : blowLines(top, bottom)) l.push_back(b);
    l.push_back("       UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50");
    l.push_back("       LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.");
    l.push_back("");
    l.push_back("");
    return joined(l);
  };
  // The low-count block warns when either end is 25 or less: 25 and 30 and 26 and 25 warn, 26 and
  // 26 do not.
  auto upTo25 = [&](const char* top, const char* bottom) {
    std::vector<std::string> l = {"", "       *****************WARNING*********************"};
    for (const std::string& b : blowLines(top, bottom)) l.push_back(b);
    l.push_back("       Blow counts should be greater than 25 for this criterion.");
    l.push_back("       Select other soil criteria and do not use this output data.");
    return joined(l);
  };
  // Each expectation spans from the bottom depth line to the shaft caption, so the warnings must
  // appear in this exact order with nothing else between.
  const std::string depthEnd = "       DEPTH, FT                                         = 0.200E+02\n\n\n";
  const std::string shaft = "\n\n     INPUT DRILLED SHAFT INFORMATION\n";
  const struct {
    const char* name;
    int type;
    double top, bottom;
    std::string warnings;  // everything between the bottom depth and the shaft block
  } cases[] = {
      {"25 and 30", kGravel, 25.0, 30.0, upTo25("   25.00", "   30.00")},
      {"26 and 25", kGravel, 26.0, 25.0, upTo25("   26.00", "   25.00")},
      {"26 and 26", kGravel, 26.0, 26.0, ""},
      {"60 and 20", kGravellySand, 60.0, 20.0, over50("   60.00", "   20.00") + upTo25("   60.00", "   20.00")},
      {"50 and 51", kGravellySand, 50.0, 51.0, over50("   50.00", "   51.00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EchoRun run;
    englishShaft(run.project);
    run.add(gravel(c.type, c.top, c.bottom));
    const std::string report = run.report();
    EXPECT_TRUE(contains(report, depthEnd + c.warnings + shaft)) << report;
  }
}

// The footnote appears only when some printed line carries "(*)", not whenever a marker is set.
TEST(InputEcho, PrintsTheFootnoteOnlyForPrintedEstimates) {
  const struct {
    const char* name;
    EchoLayer layer;
    bool footnote;
  } cases[] = {
      {"beta sand with estimates", betaSand(), true},
      {"Ko sand: Ko carries no marker", [] {
         EchoLayer L = koSand(kKoMethod);
         L.estPhi = {false, false};
         return L;
       }(),
       false},
      {"Ko sand with an estimated friction angle", [] {
         EchoLayer L = koSand(kKoMethod);
         L.estPhi = {false, true};
         return L;
       }(),
       true},
      {"clay with estimated Nc", clay(kClay, 1000.0, 1000.0), true},
      {"clay as given", [] {
         EchoLayer L = clay(kClay, 1000.0, 1000.0);
         L.estNc = {false, false};
         return L;
       }(),
       false},
      {"gravel with an estimated Beta", gravel(kGravel, 30.0, 30.0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EchoRun run;
    englishShaft(run.project);
    run.add(c.layer);
    const std::string report = run.report();
    // The footnote is matched with its two newlines before and after, so its blank-line frame is
    // checked too.
    EXPECT_EQ(contains(report, "\n\n     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS\n\n"), c.footnote)
        << report;
  }
}

// Through the whole conversion: a sand bottom entered at 3.2 m (10.499 ft)
// is walked from 10 ft, but the report prints the depth entered,
// 0.320E+01 m; from the rounded depth it would print 10 / 3.2808 = 3.048 m,
// 0.305E+01, and the layer below would start there.
TEST(InputEcho, PrintsTheLayerDepthsAsEnteredNotAsRounded) {
  EchoRun run;
  // The whole project is replaced, the constructor's placeholder with it, and readProject supplies
  // its own surface layer.
  run.project = readProject(test::linesOf(
      "SI sand bottoms off the whole foot\n"
      "2\n"
      "2 1 1 1 0 2 0 0 0 0 0\n"
      "0.9 0 0 0 0 0 25000000\n"
      "2 15 9 2 2.5\n"
      "1 3.2\n"
      "0.0 18 32 0 12 0 0 0.55 0.5\n"
      "0.0 18.5 34 0 18 0 0 0.55 0.5\n"
      "2\n"
      "0.4 0.5\n"
      "1 12\n"
      "0.0 18.5 34 0 18 0 0 0.55 0.5\n"
      "0.0 18.5 34 0 18 0 0 0.55 0.5\n"
      "2\n"
      "0.4 0.5\n"));
  // The real conversion is used here, not analysisInputOf, so the depths entered travel beside the
  // rounded ones.
  const AnalysisInput in = toAnalysisInput(run.project);
  // Confirms the 3.2-m bottom was rounded to 10 ft before the echo runs, so the depth check below
  // is not trivially met.
  ASSERT_EQ(in.layers[1].bottom, Feet(10.0));
  // The second overload is used, so the fixture markers are not applied and only the conversion's
  // markers appear.
  const std::string report = run.report(in);
  const std::string depth = "       DEPTH, M                                          = ";
  // Layer 1 ends and layer 2 starts at the depth entered.
  EXPECT_TRUE(contains(report, depth + "0.320E+01\n\n     LAYER NO  2")) << report;
  EXPECT_TRUE(contains(report, depth + "0.320E+01\n\n       AT THE BOTTOM")) << report;
  // No depth anywhere may come from the rounded 10 ft.
  EXPECT_FALSE(contains(report, "0.305E+01")) << report;
}

// Checks SI captions of the shaft block and that a base-to-shaft ratio of 1 is printed as 0.000.
TEST(InputEcho, PrintsTheShaftInSiUnitsAndABellRatioOfOneAsZero) {
  using namespace units;
  EchoRun run;
  ProjectInput& p = run.project;
  englishShaft(p);
  p.units = 2;
  p.dstart = 1.0 * kLength;
  p.dialim = 1.5 * kLength;
  // A ratio of 1 is printed as 0.000, the same as the unset ratio of the English tests.
  p.ratio = 1.0;
  p.belangl = 30.0;
  p.topleng = 0.5 * kLength;
  p.bs = 0.25 * kLength;
  // Printed as 0.250E+08 KN/SQ M, with no conversion.
  p.epile = 2.5e7;  // kPa, as input
  run.add(siClay());
  const std::string report = run.report();
  EXPECT_TRUE(contains(report, joined({"     INPUT DRILLED SHAFT INFORMATION",
                                       "     ------------------------------",
                                       "",
                                       "      MINIMUM SHAFT DIAMETER    =    1.000  M",
                                       "      MAXIMUM SHAFT DIAMETER    =    1.500  M",
                                       "      RATIO BASE/SHAFT DIAMETER =    0.000  M",
                                       "      ANGLE OF BELL             =   30.000  DEG.",
                                       "      IGNORED TOP PORTION       =    0.500  M",
                                       "      IGNORED BOTTOM PORTION    =    0.250  M",
                                       "      ELASTIC MODULUS, Ec       = 0.250E+08 KN/SQ M",
                                       "",
                                       ""})))
      << report;
}

// Two separate runs: an English one with both optional blocks, and an SI one with the chart block
// only.
TEST(InputEcho, PrintsLengthVariationAndDesignChartBlocks) {
  {
    SCOPED_TRACE("English, both series");
    EchoRun run;
    ProjectInput& p = run.project;
    englishShaft(p);
    run.add(betaSand());
    // ipent adds the block that varies the length for the initial diameter; ichart adds the LRFD
    // chart block.
    p.ipent = 1;
    p.ichart = 1;
    // Both blocks print loadOrLength as the maximum length, 60.000 FT, and pdmin and pdincr as the
    // minimum and increment.
    p.pdmin = 19.5;
    p.pdincr = 3.0;
    p.diamincr = 0.5;
    // One settlement row per point, numbered from 1, with values printed to four decimals in
    // inches as entered.
    p.npointpd = 3;
    p.pdsett = {0.1, 0.25, 1.0};
    const std::string report = run.report();
    EXPECT_TRUE(contains(report, joined({"      ELASTIC MODULUS, Ec       = 0.400E+07 LB/SQ IN",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "     VARY SHAFT LENGTH FOR INITIAL DIAMETER",
                                         "     " + std::string(38, '-'),
                                         "",
                                         "      MAXIMUM SHAFT LENGTH      =   60.000  FT.",
                                         "      MINIMUM SHAFT LENGTH      =   19.500  FT.",
                                         "      SHAFT LENGTH INCREMENT    =    3.000  FT.",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "     COMPUTATION OF LRFD CHARTS",
                                         "     " + std::string(26, '-'),
                                         "",
                                         "      MAXIMUM SHAFT LENGTH      =   60.000  FT.",
                                         "      MINIMUM SHAFT LENGTH      =   19.500  FT.",
                                         "      SHAFT LENGTH INCREMENT    =    3.000  FT.",
                                         "      DIAMETER INCREMENT        =    0.500  FT.",
                                         "",
                                         "",
                                         "",
                                         "         POINT    SETTLEMENT VALUES, IN",
                                         blanks(11) + "1" + blanks(8) + "0.1000",
                                         blanks(11) + "2" + blanks(8) + "0.2500",
                                         blanks(11) + "3" + blanks(8) + "1.0000"})))
        << report;
    // The settlement rows end the section.
    EXPECT_EQ(report.substr(report.size() - 7), "1.0000\n");
  }
  {
    SCOPED_TRACE("SI, design charts only");
    using namespace units;
    EchoRun run;
    ProjectInput& p = run.project;
    englishShaft(p);
    p.units = 2;
    run.add(siClay());
    // 20 m goes in through the length factor and must print back as 20.000 M.
    p.loadOrLength = 20.0 * kLength;
    p.ichart = 1;
    p.pdmin = 10.0 * kLength;
    p.pdincr = 1.0 * kLength;
    p.diamincr = 0.15 * kLength;
    p.npointpd = 2;
    p.pdsett = {0.0025, 0.025};  // metres, not converted
    const std::string report = run.report();
    // ipent is left unset, so only the chart block appears.
    EXPECT_FALSE(contains(report, "VARY SHAFT LENGTH")) << report;
    EXPECT_TRUE(contains(report, joined({"      MAXIMUM SHAFT LENGTH      =   20.000  M",
                                         "      MINIMUM SHAFT LENGTH      =   10.000  M",
                                         "      SHAFT LENGTH INCREMENT    =    1.000  M",
                                         "      DIAMETER INCREMENT        =    0.150  M",
                                         "",
                                         "",
                                         "",
                                         "         POINT    SETTLEMENT VALUES, M",
                                         blanks(11) + "1" + blanks(8) + "0.0025",
                                         blanks(11) + "2" + blanks(8) + "0.0250"})))
        << report;
  }
}

}  // namespace
}  // namespace korvan
