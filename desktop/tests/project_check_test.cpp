/*
 * Tests ProjectProblems, the check made before an analysis, and ProposedLengthRule, the bound
 * placed on the proposed-length field. Each parameterised case starts from Runnable, which has no
 * problems, and applies a single change. The case then expects either an empty list or exactly one
 * problem whose text contains a given phrase, so each rule is exercised on its own. The expected
 * texts show that the check reports in the project's units (ft here) and numbers layers from 1.
 */
#include "project_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korvan::desk;

namespace {

// A project that can run: a 3 ft shaft, 20 ft long, in two sand layers to
// 10 and 40 ft (friction angles 32 and 34 degrees), allowable stress design
// with factors 2.5 and 3.
TProgramData Runnable() {
    TProgramData p;
    p.DSTART = 3;
    p.DIALIM = 3;
    p.RATIO = 0;
    p.EPILE = 580000;
    p.PD = 20;
    p.LPD = 0;
    p.NLRFD = 2;
    p.FST = 2.5;
    p.FSB = 3;
    p.WTD = 5;
    // The soil type of each row is set before LayerData is asked for that row's table. The loop
    // silently skips a row whose table is null, so the test body asserts that layer 1's table
    // exists to keep a skipped setup from passing unnoticed.
    TGridTable& D = *p.Tables->D;
    D.SetRowCount(2);
    for (int row = 0; row < 2; ++row) {
        D.SetIntValue(kColSoilType, row, kSand);
        TGridTable* data = p.Tables->LayerData(row);
        if (!data) continue;
        // Row 0 of a layer's table is its top and row 1 its bottom, as the problem texts "at its
        // top" and "at its bottom" show.
        data->SetFloatValue(sand::UnitWeight, 0, 115);
        data->SetFloatValue(sand::UnitWeight, 1, 120);
        data->SetFloatValue(sand::FrictionAngle, 0, 32);
        data->SetFloatValue(sand::FrictionAngle, 1, 34);
    }
    // Bottom depths must increase down the profile, and the last one, 40 ft, is the profile depth
    // that limits PD.
    D.SetFloatValue(kColBottomDepth, 0, 10);
    D.SetFloatValue(kColBottomDepth, 1, 40);
    return p;
}

// A named change to Runnable together with the phrase its single problem must contain. The name
// also becomes the gtest name through the generator at the end of the instantiation.
struct CheckCase {
    const char* name;
    std::function<void(TProgramData&)> change;
    const char* problem;  // a text the one problem holds; nullptr: none
};

// Lets gtest print a case by its name in failure output instead of dumping its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class PreRunCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PreRunCheck, ListsWhatIsMissingOrInconsistent) {
    const CheckCase& c = GetParam();
    TProgramData p = Runnable();
    ASSERT_NE(p.Tables->LayerData(0), nullptr);
    c.change(p);
    const std::vector<std::string> problems = ProjectProblems(p);
    // The message that calls front() is evaluated only when the expectation fails, which means
    // only when the list is not empty.
    if (!c.problem) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    // Exactly one problem is required, so a change that trips a second rule is caught. The
    // conditional keeps front() from being called on an empty vector.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string() : problems.front());
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
}

// Several cases come in pairs that show either of two entries satisfying a rule: bellWithoutAngle
// and bellWithAngle, sandWithoutStrength and sandWithBlowCountOnly, neitherLengthNorLoad and
// designLoad.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreRunCheck,
    ::testing::Values(
        CheckCase{"runnable", [](TProgramData&) {}, nullptr},
        CheckCase{"zeroDiameter", [](TProgramData& p) { p.DSTART = 0; }, "shaft diameter is 0 ft"},
        CheckCase{"maximumBelowMinimumDiameter", [](TProgramData& p) { p.DIALIM = 2; },
                  "the maximum shaft diameter (2 ft) is smaller than the minimum shaft diameter (3 ft)"},
        CheckCase{"bellRatioBelowOne", [](TProgramData& p) { p.RATIO = 0.5; }, "0 (no bell) or at least 1"},
        CheckCase{"bellWithoutAngle", [](TProgramData& p) { p.RATIO = 2; }, "bell angle"},
        CheckCase{"bellWithAngle",
                  [](TProgramData& p) {
                      // A bell ratio of 2 passes once BELANGL is non-zero.
                      p.RATIO = 2;
                      p.BELANGL = 30;
                  },
                  nullptr},
        CheckCase{"noModulus", [](TProgramData& p) { p.EPILE = 0; }, "modulus"},
        CheckCase{"noLayer", [](TProgramData& p) { p.Tables->D->SetRowCount(0); }, "no soil layer"},
        CheckCase{"bottomsNotIncreasing",
                  [](TProgramData& p) { p.Tables->D->SetFloatValue(kColBottomDepth, 0, 40); },
                  "layer 2 ends at 40 ft, not below the layer above it (40 ft)"},
        CheckCase{"firstBottomAtSurface",
                  [](TProgramData& p) { p.Tables->D->SetFloatValue(kColBottomDepth, 0, 0); },
                  "layer 1 ends at 0 ft, not below the ground surface"},
        CheckCase{"noUnitWeight",
                  [](TProgramData& p) { p.Tables->LayerData(1)->SetFloatValue(sand::UnitWeight, 1, 0); },
                  "layer 2 has no unit weight at its bottom"},
        CheckCase{"sandWithoutStrength",
                  [](TProgramData& p) { p.Tables->LayerData(0)->SetFloatValue(sand::FrictionAngle, 0, 0); },
                  "layer 1 has neither a friction angle nor a blow count at its top"},
        CheckCase{"sandWithoutStrengthAtEitherEnd",
                  [](TProgramData& p) {
                      // Both rows empty give one problem naming top and bottom, not two separate
                      // problems.
                      for (int r = 0; r < 2; ++r) p.Tables->LayerData(1)->SetFloatValue(sand::FrictionAngle, r, 0);
                  },
                  "layer 2 has neither a friction angle nor a blow count at its top and bottom"},
        CheckCase{"noUnitWeightAtEitherEnd",
                  [](TProgramData& p) {
                      for (int r = 0; r < 2; ++r) p.Tables->LayerData(0)->SetFloatValue(sand::UnitWeight, r, 0);
                  },
                  "layer 1 has no unit weight at its top and bottom"},
        CheckCase{"sandWithBlowCountOnly",
                  [](TProgramData& p) {
                      // A blow count at the top is enough when the friction angle there is 0.
                      p.Tables->LayerData(0)->SetFloatValue(sand::FrictionAngle, 0, 0);
                      p.Tables->LayerData(0)->SetIntValue(sand::BlowCount, 0, 15);
                  },
                  nullptr},
        CheckCase{"clayWithoutStrength",
                  [](TProgramData& p) {
                      // After the type change, row 1's table is addressed with clay's columns.
                      // Cohesion is given at the top only, so only the bottom is reported.
                      p.Tables->D->SetIntValue(kColSoilType, 1, kClay);
                      TGridTable& clay = *p.Tables->LayerData(1);
                      for (int r = 0; r < 2; ++r) clay.SetFloatValue(clay::UnitWeight, r, 120);
                      clay.SetFloatValue(clay::Cohesion, 0, 1000);
                  },
                  "layer 2 has neither a cohesion nor a blow count at its bottom"},
        CheckCase{"rockWithoutStrength",
                  [](TProgramData& p) {
                      // Modulus is set at both ends and strength at the bottom only, so the
                      // missing strength at the top is the one problem.
                      p.Tables->D->SetIntValue(kColSoilType, 1, kWeakRock);
                      TGridTable& rock = *p.Tables->LayerData(1);
                      for (int r = 0; r < 2; ++r) rock.SetFloatValue(weakrock::Modulus, r, 500000);
                      rock.SetFloatValue(weakrock::RockStrength, 1, 200000);
                  },
                  "layer 2 has no rock compressive strength at its top"},
        CheckCase{"rockWithoutModulus",
                  [](TProgramData& p) {
                      // Strength is set at both ends and modulus at the top only, so the missing
                      // modulus at the bottom is the one problem.
                      p.Tables->D->SetIntValue(kColSoilType, 1, kStrongRock);
                      TGridTable& rock = *p.Tables->LayerData(1);
                      for (int r = 0; r < 2; ++r) rock.SetFloatValue(strongrock::RockStrength, r, 720000);
                      rock.SetFloatValue(strongrock::Modulus, 0, 2000000);
                  },
                  "layer 2 has no elastic modulus of the rock at its bottom"},
        CheckCase{"lengthBelowProfile", [](TProgramData& p) { p.PD = 45; }, "reaches below the soil profile (40 ft)"},
        CheckCase{"neitherLengthNorLoad", [](TProgramData& p) { p.PD = 0; }, "neither a shaft length nor a design load"},
        CheckCase{"designLoad",
                  [](TProgramData& p) {
                      // Clearing PD and giving LPD 200 satisfies the rule that asks for a length
                      // or a load.
                      p.PD = 0;
                      p.LPD = 200;
                  },
                  nullptr},
        CheckCase{"zeroFactorOfSafety", [](TProgramData& p) { p.FSB = 0; }, "Factor of Safety"},
        // below 1 the allowable load would exceed the ultimate one
        CheckCase{"factorOfSafetyBelowOne", [](TProgramData& p) { p.FST = 0.9; }, "must be from 1 to 99.99"},
        CheckCase{"lrfdNeedsNoFactorsOfSafety",
                  [](TProgramData& p) {
                      // With NLRFD 1 a zero FST is accepted, whereas under Runnable's NLRFD 2 a
                      // zero factor is reported.
                      p.NLRFD = 1;
                      p.FST = 0;
                  },
                  nullptr},
        CheckCase{"waterAboveGround", [](TProgramData& p) { p.WTD = -1; }, "above the ground surface"},
        CheckCase{"tzDepthBelowProfile",
                  [](TProgramData& p) {
                      // PrintTZCurves is set to 1 together with a single t-z depth of 50 ft, which
                      // lies below the 40 ft profile.
                      p.PrintTZCurves = 1;
                      p.Tables->TblTZDepth->SetRowCount(1);
                      p.Tables->TblTZDepth->SetFloatValue(0, 0, 50);
                  },
                  "depth 50 ft is below the soil profile"}),
    [](const auto& info) { return std::string(info.param.name); });

// The proposed length at its field: not below the profile (40 ft here).
TEST(ProposedLengthAtTheField, NotBelowTheProfile) {
    const TProgramData p = Runnable();
    // RuleProblem returns an empty optional when the value lies within the rule. Otherwise it
    // returns a full sentence giving the range, its reason and the entered value.
    const TValueRule rule = ProposedLengthRule(p);
    EXPECT_FALSE(RuleProblem("", 40, rule, "ft"));
    EXPECT_EQ(*RuleProblem("", 45, rule, "ft"),
              "The proposed length must be from 0 ft to 40 ft (the depth of the soil profile); 45 ft was entered.");
    EXPECT_FALSE(ProposedLengthRule(TProgramData()).Max);  // no profile yet: no upper bound
}

// The defaults of New never pass unnoticed.
TEST(PreRunCheckOfNew, TheNewProjectIsNotRunnable) {
    // The first problem of a new project concerns the shaft diameter, so the defaults alone are
    // never accepted as runnable.
    const std::vector<std::string> problems = ProjectProblems(TProgramData());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("shaft diameter"), std::string::npos) << problems.front();
}

}  // namespace
