// The soil-parameter dialog's pages and what they store: the page of each
// soil type, the sand methods and the coefficients each keeps, rounding of
// the integer entries.
#include "soil_parameters.h"

#include <gtest/gtest.h>

#include "soil_tables.h"

using namespace korvan::desk;

namespace {

// One expected row: a soil type code, the page it should open, that page's tab caption and the
// heading shown for that type.
struct PageCase {
    int type;
    SoilPage page;
    const char* tab;
    const char* heading;
};

TEST(SoilParameterPages, PageAndHeadingOfEveryType) {
    // Shale shares the clay page but keeps its own heading, and both strong-rock codes share the
    // rock page. Codes 0 and 12 lie outside the defined types and must fall to the gravel page
    // with the gravelly-sand heading, the same result as kGravellySand.
    const PageCase cases[] = {
        {kSand, SoilPage::Sand, "Sand", "Sand (FHWA Spec.)"},
        {kClay, SoilPage::Clay, "Clay", "Clay (FHWA Spec.)"},
        {kShale, SoilPage::Clay, "Clay", "Shale (Reese and Aurora)"},
        {kStrongRock, SoilPage::Rock, "Rock", "Strong Rock (FHWA Spec. - use either side friction or end bearing)"},
        {kDecomposedRock, SoilPage::DecomposedRock, "Decomp. Rock", "Decomposed Rock/Gravel (FHWA Spec.)"},
        {kWeakRock, SoilPage::WeakRock, "Weak Rock", "Weak Rock (FHWA Spec.)"},
        {kStrongRockSideAndBase, SoilPage::Rock, "Rock", "Strong Rock (FHWA Spec. - side friction + end bearing)"},
        {kGravellySand, SoilPage::Gravel, "Gravel", "Gravelly Sand (Rollins et al)"},
        {kGravel, SoilPage::Gravel, "Gravel", "Gravel (Rollins et al)"},
        {0, SoilPage::Gravel, "Gravel", "Gravelly Sand (Rollins et al)"},  // outside 1 to 9
        {12, SoilPage::Gravel, "Gravel", "Gravelly Sand (Rollins et al)"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PageOfType(c.type), c.page);
        // The tab caption is a property of the page, not of the type, so it is looked up through
        // PageOfType rather than from the type code.
        EXPECT_STREQ(PageTabCaption(PageOfType(c.type)), c.tab);
        EXPECT_EQ(PageHeading(c.type), c.heading);
    }
}

TEST(SoilParameterPages, DecomposedRockShowsSocketBeforeModulus) {
    // The caption numbers are not the vector indices: entry 3 carries the caption numbered 5 and
    // binds the socket-diameter column, and entry 4 binds Young's modulus with units F/L^2.
    const auto& f = PageFields(SoilPage::DecomposedRock);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_STREQ(f[3].Caption, "5. Socket Diameter");
    EXPECT_EQ(f[3].Column, decomposed::SocketDiameter);
    EXPECT_STREQ(f[4].Units, "F/L^2");
    EXPECT_EQ(f[4].Column, decomposed::YoungsModulus);
}

TEST(SoilParameterPages, SandMethodState) {
    // The braced list in each case fills TSandMethodState in declaration order, so the eight flags
    // must follow the order named in the comment below.
    struct Case {
        int method;
        TSandMethodState want;
    };
    // Ko, Beta, m, interface angle enabled; notes (*), (**), (***) phi, (***) interface
    const Case cases[] = {
        {kKoMethod, {true, false, false, true, false, false, true, true}},
        {kBetaMethod, {false, true, false, false, true, false, true, true}},
        {kChenKulhawyMethod, {false, false, true, true, false, true, false, true}},
        {kNoMethod, {false, false, false, false, false, false, false, false}},
        {7, {false, false, false, false, false, false, false, false}},
    };
    // kNoMethod and the unknown code 7 must both turn every field and every note off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const TSandMethodState s = SandMethodState(c.method);
        EXPECT_EQ(s.KoEnabled, c.want.KoEnabled);
        EXPECT_EQ(s.BetaEnabled, c.want.BetaEnabled);
        EXPECT_EQ(s.ExponentEnabled, c.want.ExponentEnabled);
        EXPECT_EQ(s.InterfaceAngleEnabled, c.want.InterfaceAngleEnabled);
        EXPECT_EQ(s.EstimateNote, c.want.EstimateNote);
        EXPECT_EQ(s.ExponentNote, c.want.ExponentNote);
        EXPECT_EQ(s.IgnoreFrictionAngleNote, c.want.IgnoreFrictionAngleNote);
        EXPECT_EQ(s.InterfaceAngleNote, c.want.InterfaceAngleNote);
    }
}

TEST(SoilParameterPages, RoundingHalvesToEven) {
    // Only exact ties go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2,
    // while 12.51 is not a tie and gives 13.
    EXPECT_EQ(RoundHalfEven(12.5), 12);
    EXPECT_EQ(RoundHalfEven(13.5), 14);
    EXPECT_EQ(RoundHalfEven(12.51), 13);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(150), 150);  // no range check: 150 blows stay 150
}

// A sand table with every coefficient non-zero: unit weight 110/112, Ko
// 0.8/0.6, Beta 0.5/0.4, m 0.6/0.7, blow counts 10/20, friction angle 32/34,
// interface angle 28/30.
struct SandFixture : ::testing::Test {
    // t is declared before s, so the tables exist before s binds to layer 0. Reordering these
    // members would bind the reference to an unbuilt object.
    TProjectTables t;
    TGridTable& s = *t.LayerData(0);
    void SetUp() override {
        // Rows are indexed by table column, not page order: 0 unit weight, 1 friction angle, 2
        // blow counts, 3 Ko, 4 Beta, 5 method code (1, Ko), 6 interface angle, 7 m, which the
        // tests read through sand::OCR.
        const double v[][2] = {{110, 112}, {32, 34}, {10, 20}, {0.8, 0.6}, {0.5, 0.4}, {1, 1}, {28, 30}, {0.6, 0.7}};
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 2; ++r) {
                // The blow-count and method columns are integer columns. Their values go through
                // static_cast, which is exact here because both rows hold whole numbers.
                if (c == sand::BlowCount || c == sand::Method)
                    s.SetIntValue(c, r, static_cast<int>(v[c][r]));
                else
                    s.SetFloatValue(c, r, v[c][r]);
            }
    }
    // The pairs come from the table unchanged and only the method is replaced. Each store test
    // therefore shows which fixture coefficients that method keeps or clears.
    TLayerParameters Loaded(int method) {
        TLayerParameters p = LoadLayerParameters(&s, kSand);
        p.Method = method;
        return p;
    }
};

TEST_F(SandFixture, LoadGivesThePageOrder) {
    // Load reorders table columns into the seven page pairs, indexed [entry][top, bottom]. For
    // example, Ko in table column 3 becomes entry 1, and the stored code 1 reads back as
    // kKoMethod.
    const TLayerParameters p = LoadLayerParameters(&s, kSand);
    ASSERT_EQ(p.Values.size(), 7u);
    EXPECT_EQ(p.Values[0][1], 112.0);  // 1. unit weight
    EXPECT_EQ(p.Values[1][0], 0.8);    // 2. Ko
    EXPECT_EQ(p.Values[2][1], 0.4);    // 3. Beta
    EXPECT_EQ(p.Values[3][0], 0.6);    // 4. m
    EXPECT_EQ(p.Values[4][1], 20.0);   // 5. blow counts
    EXPECT_EQ(p.Values[5][0], 32.0);   // 6. friction angle
    EXPECT_EQ(p.Values[6][1], 30.0);   // 7. interface angle
    EXPECT_EQ(p.Method, kKoMethod);
}

TEST_F(SandFixture, KoMethodKeepsKoAndClearsBetaAndExponent) {
    // Ko is stored as code 1. Beta is zeroed in both rows, and so is m, while Ko and the interface
    // angle keep their values.
    StoreLayerParameters(&s, kSand, Loaded(kKoMethod));
    EXPECT_EQ(s.GetIntValue(sand::Method, 1), 1);
    EXPECT_EQ(s.GetFloatValue(sand::Ko, 0), 0.8);
    EXPECT_EQ(s.GetFloatValue(sand::Beta, 0), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::Beta, 1), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::OCR, 1), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::InterfaceAngle, 1), 30.0);
}

TEST_F(SandFixture, BetaMethodClearsKoExponentAndInterfaceAngle) {
    // Code 2 goes into both rows. Ko, m and the interface angle are zeroed in both rows; the
    // friction angle is not a method coefficient and stays 34.
    StoreLayerParameters(&s, kSand, Loaded(kBetaMethod));
    EXPECT_EQ(s.GetIntValue(sand::Method, 0), 2);
    EXPECT_EQ(s.GetIntValue(sand::Method, 1), 2);
    EXPECT_EQ(s.GetFloatValue(sand::Beta, 1), 0.4);
    EXPECT_EQ(s.GetFloatValue(sand::Ko, 0), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::OCR, 0), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::InterfaceAngle, 0), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::InterfaceAngle, 1), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::FrictionAngle, 1), 34.0);
}

TEST_F(SandFixture, NoMethodIsStoredAsChenAndKulhawy) {
    // kNoMethod is never written as such: code 3 is stored, m (0.7) and the interface angle
    // survive, and Ko and Beta are cleared, as for Chen and Kulhawy.
    StoreLayerParameters(&s, kSand, Loaded(kNoMethod));
    EXPECT_EQ(s.GetIntValue(sand::Method, 0), 3);
    EXPECT_EQ(s.GetIntValue(sand::Method, 1), 3);
    EXPECT_EQ(s.GetFloatValue(sand::OCR, 1), 0.7);
    EXPECT_EQ(s.GetFloatValue(sand::Ko, 1), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::Beta, 0), 0.0);
    EXPECT_EQ(s.GetFloatValue(sand::InterfaceAngle, 0), 28.0);
}

TEST_F(SandFixture, BlowCountsRoundedHalvesToEven) {
    TLayerParameters p = Loaded(kKoMethod);
    // Entry 4 is the blow-count pair. Storing it into the integer column rounds 12.5 down to 12
    // and 13.5 up to 14.
    p.Values[4] = {12.5, 13.5};
    StoreLayerParameters(&s, kSand, p);
    EXPECT_EQ(s.GetIntValue(sand::BlowCount, 0), 12);
    EXPECT_EQ(s.GetIntValue(sand::BlowCount, 1), 14);
}

TEST(SoilParameterStore, WeakRockInterfaceConditionZeroStays) {
    TProjectTables t;
    t.D->SetIntValue(kColSoilType, 0, kWeakRock);
    TGridTable& w = *t.LayerData(0);
    // The top row's condition 0 must come back as 0 after a load and store round trip, not be
    // replaced by another code. The bottom row's 3 must stay 3, and slump reads as page entry 2.
    w.SetIntValue(weakrock::InterfaceCondition, 0, 0);
    w.SetIntValue(weakrock::InterfaceCondition, 1, 3);
    w.SetFloatValue(weakrock::Slump, 1, 0.18);
    TLayerParameters p = LoadLayerParameters(&w, kWeakRock);
    EXPECT_EQ(p.Values[0][0], 0.0);
    EXPECT_EQ(p.Values[0][1], 3.0);
    EXPECT_EQ(p.Values[2][1], 0.18);
    StoreLayerParameters(&w, kWeakRock, p);
    EXPECT_EQ(w.GetIntValue(weakrock::InterfaceCondition, 0), 0);
    EXPECT_EQ(w.GetIntValue(weakrock::InterfaceCondition, 1), 3);
}

TEST(SoilParameterStore, UnknownTypeOrNoTableWritesNothing) {
    TProjectTables t;
    TGridTable& s = *t.LayerData(0);
    // Type 12 loads with the gravel page's three pairs. Storing with type 12, or with a null
    // table, must leave the sand column untouched even though entry 0 now holds 99.
    TLayerParameters p = LoadLayerParameters(&s, 12);  // the gravel page's three pairs
    ASSERT_EQ(p.Values.size(), 3u);
    EXPECT_EQ(p.Values[0][0], 0.0);
    p.Values[0] = {99, 99};
    StoreLayerParameters(&s, 12, p);
    StoreLayerParameters(nullptr, kGravel, p);
    EXPECT_EQ(s.GetFloatValue(sand::UnitWeight, 0), 0.0);
    // A null table still yields the clay page's five pairs.
    EXPECT_EQ(LoadLayerParameters(nullptr, kClay).Values.size(), 5u);
}

}  // namespace
