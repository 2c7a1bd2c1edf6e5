// What the scalar data windows store: entry limits, the proposed length
// and design load that exclude each other, the loading type, the one-line
// title and the design-chart settlements.
#include "project_entries.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvan::desk;

namespace {

TEST(ProjectEntries, ShaftEntriesInFieldOrderWithTheirLimits) {
    const auto& e = ShaftEntries();
    double TProgramData::*fields[] = {&TProgramData::DSTART, &TProgramData::DIALIM, &TProgramData::RATIO,
                                      &TProgramData::BELANGL, &TProgramData::TOPLENG, &TProgramData::BS,
                                      &TProgramData::EPILE};
    // upper limits 30, 30, 10, 90, none, 100, 300000000
    const double limits[] = {30, 30, 10, 90, -1, 100, 300000000};
    const char* units[] = {"L2", "L2", "", "deg", "L2", "L2", "F/L^2"};
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].Field, fields[i]);
        EXPECT_STREQ(e[i].Units, units[i]);
        if (limits[i] < 0)
            EXPECT_FALSE(e[i].MaxVal.has_value());
        else
            EXPECT_EQ(e[i].MaxVal.value_or(-1), limits[i]);
    }
    EXPECT_EQ(WaterTableEntry().Field, &TProgramData::WTD);
    EXPECT_EQ(SafetyEntries()[1].Field, &TProgramData::FSB);
}

TEST(ProjectEntries, MaxDiameterFixedWhileSeveralLengthsAreEvaluated) {
    TProgramData p;
    EXPECT_TRUE(MaxDiameterEditable(p));
    p.IPENT = 1;
    EXPECT_FALSE(MaxDiameterEditable(p));  // METHOD 2 of a new project
    p.METHOD = 1;
    EXPECT_TRUE(MaxDiameterEditable(p));
}

TEST(ProjectEntries, ProposedLengthAndDesignLoadExcludeEachOther) {
    TProgramData p;
    p.LPD = 200;
    EXPECT_TRUE(StoreProposedLength(p, 50));
    EXPECT_EQ(p.PD, 50.0);
    EXPECT_EQ(p.LPD, 0.0);
    EXPECT_TRUE(StoreDesignLoad(p, 200));
    EXPECT_EQ(p.LPD, 200.0);
    EXPECT_EQ(p.PD, 0.0);
    // a zero entry clears nothing
    p.PD = 40;
    EXPECT_TRUE(StoreDesignLoad(p, 0));
    EXPECT_EQ(p.PD, 40.0);
    EXPECT_FALSE(StoreProposedLength(p, 40));  // the same value: no change
    EXPECT_EQ(p.LPD, 0.0);
}

TEST(ProjectEntries, LoadingType) {
    TProgramData p;
    EXPECT_TRUE(StoreLoading(p, true, 0.75));
    EXPECT_EQ(p.KCYCL, 2);
    EXPECT_EQ(p.RCYCL, 0.75);
    EXPECT_FALSE(StoreLoading(p, true, 0.75));
    // compression stores RCYCL 1 whatever the entry shows
    EXPECT_TRUE(StoreLoading(p, false, 0.4));
    EXPECT_EQ(p.KCYCL, 1);
    EXPECT_EQ(p.RCYCL, 1.0);
}

TEST(ProjectEntries, TitleIsOneLineOfEightyCharactersAtMost) {
    EXPECT_EQ(TitleEntryText("Pier 7\r\nnorth abutment"), "Pier 7 north abutment");
    EXPECT_EQ(TitleEntryText("a\nb\rc"), "a b c");
    const std::string hundred(100, 'x');
    EXPECT_EQ(TitleEntryText(hundred), std::string(80, 'x'));
    // 80 characters, not bytes: "ø" is two bytes in UTF-8
    std::string wide;
    for (int i = 0; i < 90; ++i) wide += "\xC3\xB8";
    EXPECT_EQ(TitleEntryText(wide).size(), 160u);

    TProgramData p;
    EXPECT_FALSE(StoreTitle(p, "New Pile"));
    EXPECT_TRUE(StoreTitle(p, hundred));
    EXPECT_EQ(p.Title.size(), 80u);
}

TEST(ProjectEntries, NumberOfSettlementPoints) {
    EXPECT_EQ(SettlementRows(5), 5);
    EXPECT_EQ(SettlementRows(6.6), 7);
    EXPECT_EQ(SettlementRows(10.5), 10);  // halves to even
    EXPECT_EQ(SettlementRows(0.4), std::nullopt);
    EXPECT_EQ(SettlementRows(11), std::nullopt);
    EXPECT_EQ(StepNumberOfPoints(5, true), 6);
    EXPECT_EQ(StepNumberOfPoints(7.8, true), 8);  // truncated, then one more
    EXPECT_EQ(StepNumberOfPoints(10, true), 10);
    EXPECT_EQ(StepNumberOfPoints(2, false), 1);
    EXPECT_EQ(StepNumberOfPoints(1, false), 1);
}

TEST(ProjectEntries, SevenSettlementsStored) {
    TProgramData p;  // five default points, 0.1 ... 1 in
    const TSettlementStore r = StoreSettlements(p, 7, {"0.1", "0.25", "0.5", "0.75", "1", "1.5", "2*1"});
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.Changed);
    EXPECT_EQ(p.NPOINTPD, 7);
    EXPECT_EQ(p.PDSETT[5], 1.5);
    EXPECT_EQ(p.PDSETT[6], 2.0);
    EXPECT_EQ(p.PDSETT[7], 1.0);  // beyond the points: kept
}

TEST(ProjectEntries, ABadSettlementStoresNothing) {
    TProgramData p;
    TSettlementStore r = StoreSettlements(p, 3, {"0.2", "abc", "0.6"});
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.Message, "abc is not a valid number.");
    EXPECT_EQ(p.PDSETT[0], 0.1);  // not even the cell before it
    EXPECT_EQ(p.NPOINTPD, 5);
    r = StoreSettlements(p, 2, {"0.2", ""});
    EXPECT_EQ(r.Message, "Entry cannot be blank.");
    r = StoreSettlements(p, 2, {"0.2", "1/0"});
    EXPECT_EQ(r.Message, "1/0 is not a valid number.");
    EXPECT_EQ(p.PDSETT[0], 0.1);
    // unchanged values: no change to report
    EXPECT_FALSE(StoreSettlements(p, 5, {"0.1", "0.25", "0.5", "0.75", "1"}).Changed);
}

}  // namespace
