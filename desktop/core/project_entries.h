#pragma once
// What the data windows of the project's scalar fields store, and how: the
// numeric entries of the shaft, water-table and factor-of-safety windows
// (caption, unit tokens, upper limit, field), the rules of the proposed
// length, design load and loading type, the one-line title, and the
// design-chart settlements.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "program_data.h"
#include "value_rule.h"

namespace korvan::desk {

// One numeric entry bound to a real field of the project.
struct TFieldEntry {
    const char* Caption;
    const char* Units;  // unit tokens, "" for none
    std::optional<double> MaxVal;
    double TProgramData::*Field;
    const char* Hint = "";
    const char* Note = "";
    // The physical range, checked at the field; none: any value.
    std::optional<TValueRule> Rule = std::nullopt;
};

// Drilled-shaft properties, DSTART ... EPILE in this order.
const std::array<TFieldEntry, 7>& ShaftEntries();
const TFieldEntry& WaterTableEntry();
// FST, FSB.
const std::array<TFieldEntry, 2>& SafetyEntries();

// Assigns when different; true when the field changed.
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The maximum diameter is fixed (to the minimum) while a proposed length is
// evaluated at several lengths.
bool MaxDiameterEditable(const TProgramData& p);

// Loading type of the length and design-load windows: uplift stores KCYCL 2
// and the reduction factor, compression KCYCL 1 and RCYCL 1. True when
// either field changed.
bool StoreLoading(TProgramData& p, bool uplift, double reduction);
// A proposed length > 0 clears the design load; a design load > 0 clears
// the proposed length. True when a field changed.
bool StoreProposedLength(TProgramData& p, double length);
bool StoreDesignLoad(TProgramData& p, double load);

// The title entry holds one line of at most this many characters.
inline constexpr int kTitleLength = 80;
// What the title entry accepts of a text: line breaks become blanks, the
// rest is cut to kTitleLength characters (UTF-8 characters, not bytes).
std::string TitleEntryText(const std::string& text);
// Title := text when it differs; true when it changed.
bool StoreTitle(TProgramData& p, const std::string& text);

// The printing of internally generated t-z curves (1 checked, 0 not);
// true when it changed.
bool StorePrintTZCurves(TProgramData& p, bool checked);

// Number of design-chart settlements: the entry rounded; when it is between
// 1 and 10 the grid shows that many rows, otherwise none (nullopt).
std::optional<int> SettlementRows(double numberOfPoints);
// The arrows: up adds 1 below 10, down takes 1 above 1 (value truncated).
double StepNumberOfPoints(double value, bool up);

// The settlement cells of the design-chart window (ten, in cell order).
struct TSettlementStore {
    bool OK = true;
    std::string Message;  // the refused cell's message
    bool Changed = false;
};
// Stores the number of points (rounded, 1 ... 10) and the settlements of
// cells 1 ... n. Every cell is an expression; a cell that cannot be
// evaluated refuses the whole store ("Entry cannot be blank." or the text +
// " is not a valid number.") and nothing is written.
TSettlementStore StoreSettlements(TProgramData& p, double numberOfPoints, const std::vector<std::string>& cells);

}  // namespace korvan::desk
