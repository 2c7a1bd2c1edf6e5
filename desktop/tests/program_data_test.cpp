/*
 * Checks the values a new TProgramData starts with and how SetUnits converts its fields between
 * the English system (1) and SI (2). Lengths, stresses and forces are scaled. Ratios, angles and
 * the elevation are not, and the layer table D is switched to the same system. Only the first
 * NPOINTPD settlements of PDSETT are converted; InitPDSET refills all ten for the system in force.
 */
#include "program_data.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

TEST(ProgramData, NewProjectDefaults) {
    TProgramData p;
    EXPECT_EQ(p.FileName, "NewKorvan.kv8d");
    EXPECT_EQ(p.Title, "New Pile");
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.PINC, 1.0);
    EXPECT_EQ(p.METHOD, 2);
    EXPECT_EQ(p.KCYCL, 1);
    EXPECT_EQ(p.RCYCL, 1.0);
    EXPECT_EQ(p.NPOINTPD, 5);
    EXPECT_EQ(p.FST, 2.5);
    EXPECT_EQ(p.FSB, 3.0);
    EXPECT_EQ(p.ID2, 1);
    EXPECT_EQ(p.IMOD, 1);
    EXPECT_EQ(p.Yesnewversion, 1);
    EXPECT_EQ(p.NLRFD, 2);
    EXPECT_EQ(p.DSTART, 0.0);
    const double expected[10] = {0.1, 0.25, 0.5, 0.75, 1, 1, 1, 1, 1, 1};
    // PDSETT always holds ten settlements in inches; the five default points use the first five
    // and the remaining entries start at 1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.PDSETT[static_cast<size_t>(i)], expected[i]);
    EXPECT_FALSE(p.Changed());
}

TEST(ProgramData, NewSIProjectSettlementsInMetres) {
    TProgramData p;
    p.SetUnits(2);
    // 0.1, 0.25, 0.5, 0.75 and 1 inch in metres
    const double metres[5] = {0.00254, 0.00635, 0.0127, 0.01905, 0.0254};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.PDSETT[static_cast<size_t>(i)], metres[i], 1e-12);
    // InitPDSET resets every entry to the defaults of the system in force, so index 9 becomes 1
    // inch, that is 0.0254 m.
    EXPECT_EQ(p.PDSETT[5], 1.0);  // beyond NPOINTPD: kept as they are
    p.InitPDSET();
    EXPECT_NEAR(p.PDSETT[9], 0.0254, 1e-12);
}

TEST(ProgramData, UnitSwitchOfFields) {
    TProgramData p;
    p.DSTART = 3;
    p.EPILE = 580000;  // psi
    p.LPD = 100;       // tons
    p.RATIO = 2.5;
    p.BELANGL = 30;
    p.ValElevation = 102.5;
    p.SetUnits(2);
    EXPECT_NEAR(p.DSTART, 0.9144, 1e-12);          // 3 x 0.3048
    EXPECT_NEAR(p.EPILE, 580000 * 6.894757, 1.0);  // 1 psi = 6.894757 kPa
    // 100 tons x 8.896443 kN per ton gives 889.6443 kN; PINC, 1 ft by default, becomes 0.3048 m
    // without being set here.
    EXPECT_NEAR(p.LPD, 889.6443, 1e-9);            // 1 ton = 8.896443 kN
    EXPECT_NEAR(p.PINC, 0.3048, 1e-12);
    EXPECT_EQ(p.RATIO, 2.5);
    EXPECT_EQ(p.BELANGL, 30.0);
    EXPECT_EQ(p.ValElevation, 102.5);  // not converted
    EXPECT_EQ(p.Tables->D->Units(), 2);
    p.SetUnits(2);  // the system in force: nothing changes
    EXPECT_NEAR(p.DSTART, 0.9144, 1e-12);
    p.SetUnits(1);
    // The values come back only within rounding, so these checks use tolerances instead of exact
    // equality.
    EXPECT_NEAR(p.DSTART, 3.0, 1e-8);
    EXPECT_NEAR(p.EPILE, 580000, 580000 * 1e-7);
    EXPECT_NEAR(p.LPD, 100, 1e-5);
}

TEST(ProgramData, UnitValueIsClamped) {
    TProgramData p;
    // Values outside 1..2 are clamped: 7 is stored as 2 and -1 as 1.
    p.SetUnits(7);
    EXPECT_EQ(p.Units(), 2);
    p.SetUnits(-1);
    EXPECT_EQ(p.Units(), 1);
}
