/*
 * Implements typed grid tables. A TGridTable owns an ordered list of columns, each keeping one
 * vector of row values, and passes every row operation to every column so all vectors stay as long
 * as the row count. Cell text goes through SetStringValue, which evaluates expressions and, while
 * editing, checks ranges or rules before storing. SameGroup columns write a value to every row of
 * its row group. A table column holds one nested table per row, copied from a template chosen by
 * an enum first column and found through the shared TTableRegistry. Change flags and unit changes
 * pass down to nested tables.
 */
#include "grid_table.h"

#include <algorithm>
#include <cmath>

#include "errors.h"
#include "expression.h"
#include "number_format.h"
#include "unit_tokens.h"

namespace korvan::desk {

namespace {

// Base accessors for value types a column does not store end here with ETableError.
[[noreturn]] void WrongType() { throw ETableError("Data of wrong type"); }

// Evaluates cell text; an unreadable text gets the cell texts.
double EvaluateCell(const std::string& text) {
    // A blank cell is refused before evaluation, with its own message.
    if (text.empty()) throw EAssignError("Entry cannot be blank.");
    try {
        return EvaluateExpression(text);
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
    // Any evaluator error, of syntax or of arithmetic, becomes one message naming the text, for
    // example "1/0 is not a valid number." for a division by zero; other exceptions pass through
    // unchanged.
    throw EAssignError(text + " is not a valid number.");
}

bool Near(double a, double b, double relTol) {
    // Exact equality covers equal infinities, whose difference is not a number and would fail the
    // relative test.
    if (a == b) return true;
    // The tolerance is relative to the larger magnitude: 100 and 100.5 with relTol 0.01 differ by
    // 0.5, within 1.005, so they match.
    return std::fabs(a - b) <= relTol * std::max(std::fabs(a), std::fabs(b));
}

template <class V>
void InsertN(std::vector<V>& v, int at, int count, const V& value) {
    // count copies of value go in before position at, which must lie between 0 and the vector's
    // size.
    v.insert(v.begin() + at, static_cast<size_t>(count), value);
}

}  // namespace

// ---- registry ------------------------------------------------------------

int TTableRegistry::NextIdentifier() {
    while (ByIdentifier(fCounter)) ++fCounter;
    // Identifiers already in use, for example one given by SetIdentifier, are skipped; the counter
    // then moves past the returned one so the next call starts above it.
    return fCounter++;
}

// Removes every occurrence of the table from the list.
void TTableRegistry::Unregister(TGridTable* t) { std::erase(fTables, t); }

TGridTable* TTableRegistry::ByIdentifier(int identifier) const {
    for (auto* t : fTables)
        if (t->Identifier() == identifier) return t;
    return nullptr;
}

TGridTable* TTableRegistry::ByIndex(int index) const {
    // A position outside the list gives nullptr.
    if (index < 0 || index >= static_cast<int>(fTables.size())) return nullptr;
    return fTables[static_cast<size_t>(index)];
}

// ---- column base -----------------------------------------------------------

double TColumn::GetFloatValue(int) const { WrongType(); }
void TColumn::SetFloatValue(int, double) { WrongType(); }
int32_t TColumn::GetIntValue(int) const { WrongType(); }
void TColumn::SetIntValue(int, int32_t) { WrongType(); }
TGridTable* TColumn::GetObjValue(int) const { WrongType(); }
// Columns without a text form read as empty and ignore written text.
std::string TColumn::GetStringValue(int) const { return ""; }
void TColumn::SetStringValue(int, const std::string&, bool) {}

void TColumn::CopySettingsTo(TColumn& c) const {
    c.Heading = Heading;
    c.Visible = Visible;
    c.SameGroup = SameGroup;
}

void TColumn::CheckRow(int row) const {
    if (row < 0 || row >= Count()) throw ETableError("Index out of bounds");
}

int TColumn::GroupStart(int row) const {
    if (!SameGroup) return row;
    int g = fOwner->RowGroup();
    // The group starts at the row rounded down to a multiple of the owner's group size: with
    // groups of 3, row 7 starts its group at 6.
    return row - row % g;
}

int TColumn::GroupEnd(int row) const {
    if (!SameGroup) return row + 1;
    // The end is clipped to the column's rows, so a last partial group ends early; without
    // SameGroup the range is the row alone.
    return std::min(GroupStart(row) + fOwner->RowGroup(), Count());
}

// ---- enum ------------------------------------------------------------------

void TEnumColumn::InsertRows(int at, int count) { InsertN(fData, at, count, int32_t{1}); }
void TEnumColumn::DeleteRow(int index) {
    CheckRow(index);
    fData.erase(fData.begin() + index);
}
int32_t TEnumColumn::GetIntValue(int row) const {
    CheckRow(row);
    return fData[static_cast<size_t>(row)];
}
void TEnumColumn::SetIntValue(int row, int32_t v) {
    CheckRow(row);
    for (int r = GroupStart(row); r < GroupEnd(row); ++r) {
        // Rows that already hold v are skipped, so only real changes reach FirstColumnChanged.
        if (fData[static_cast<size_t>(r)] == v) continue;
        fData[static_cast<size_t>(r)] = v;
        // Only when this enum is the owner's first column does a change rebuild that row's nested
        // tables, since that column selects their templates.
        if (fOwner->IndexOf(this) == 0) fOwner->FirstColumnChanged(r);
    }
}
std::string TEnumColumn::GetStringValue(int row) const { return std::to_string(GetIntValue(row)); }
void TEnumColumn::SetStringValue(int row, const std::string& text, bool) {
    double v = EvaluateCell(text);
    // Any whole number in the int32 range is accepted; the editing flag plays no part here.
    if (std::trunc(v) != v || v < INT32_MIN || v > INT32_MAX) throw EAssignError("Value must be an integer.");
    SetIntValue(row, static_cast<int32_t>(v));
}
// index counts items from 0 while stored values count from 1, so inserted rows, which hold 1, show
// the first item; choosing the current item again writes nothing and rebuilds nothing.
void TEnumColumn::ChooseItem(int row, int index) {
    if (GetIntValue(row) != index + 1) SetIntValue(row, index + 1);
}
// Like every Clone here, this copies settings only; the new column starts with no rows, which the
// receiving table then fills.
std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable* newOwner) const {
    auto c = std::make_unique<TEnumColumn>(newOwner);
    CopySettingsTo(*c);
    c->Names = Names;
    return c;
}
bool TEnumColumn::SameValues(const TColumn& other, double) const {
    auto* o = dynamic_cast<const TEnumColumn*>(&other);
    // Enum and integer columns compare exactly; the tolerance matters only for real and nested
    // columns.
    return o && o->fData == fData;
}

// ---- integer -----------------------------------------------------------------

void TIntColumn::InsertRows(int at, int count) { InsertN(fData, at, count, Default); }
void TIntColumn::DeleteRow(int index) {
    CheckRow(index);
    fData.erase(fData.begin() + index);
}
int32_t TIntColumn::GetIntValue(int row) const {
    CheckRow(row);
    return fData[static_cast<size_t>(row)];
}
void TIntColumn::SetIntValue(int row, int32_t v) {
    CheckRow(row);
    // Within a row group the value goes to every row of the group.
    for (int r = GroupStart(row); r < GroupEnd(row); ++r) fData[static_cast<size_t>(r)] = v;
}
std::string TIntColumn::GetStringValue(int row) const { return std::to_string(GetIntValue(row)); }
void TIntColumn::SetStringValue(int row, const std::string& text, bool editing) {
    double v = EvaluateCell(text);
    // The integer and range checks run only for edits; other writes are just rounded, so 2.6
    // stored outside editing becomes 3.
    if (editing) {
        // A value within 1e-10 of a whole number counts as whole: 3.00000000001 passes and rounds
        // to 3.
        if (std::fabs(v - std::trunc(v)) > 1e-10) throw EAssignError("Entry must be an integer.");
        // The limits are checked before rounding: 100.00000000001 is above 100.
        if (v < Minimum || v > Maximum)
            throw EAssignError("Entry must be between " + std::to_string(Minimum) + " and " +
                               std::to_string(Maximum) + ".");
    }
    double r = std::round(v);
    // The negated test also rejects a NaN, which fails both comparisons.
    if (!(r >= INT32_MIN && r <= INT32_MAX)) throw EAssignError("Value must be an integer.");
    SetIntValue(row, static_cast<int32_t>(r));
}
std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable* newOwner) const {
    auto c = std::make_unique<TIntColumn>(newOwner);
    CopySettingsTo(*c);
    c->Default = Default;
    c->Minimum = Minimum;
    c->Maximum = Maximum;
    return c;
}
bool TIntColumn::SameValues(const TColumn& other, double) const {
    auto* o = dynamic_cast<const TIntColumn*>(&other);
    return o && o->fData == fData;
}

// ---- real --------------------------------------------------------------------

void TFloatColumn::InsertRows(int at, int count) { InsertN(fData, at, count, Default); }
void TFloatColumn::DeleteRow(int index) {
    CheckRow(index);
    fData.erase(fData.begin() + index);
}
double TFloatColumn::GetFloatValue(int row) const {
    CheckRow(row);
    return fData[static_cast<size_t>(row)];
}
void TFloatColumn::SetFloatValue(int row, double v) {
    CheckRow(row);
    for (int r = GroupStart(row); r < GroupEnd(row); ++r) fData[static_cast<size_t>(r)] = v;
}
std::string TFloatColumn::GetStringValue(int row) const { return FormatGeneral(GetFloatValue(row), 8); }
void TFloatColumn::SetStringValue(int row, const std::string& text, bool editing) {
    const double v = EvaluateCell(text);
    // Rules apply only to edits, and only when the column has one.
    if (editing && Rule) {
        std::string field;
        // The field name joins the heading lines with spaces: {"Unit", "Weight"} gives "Unit
        // Weight".
        for (const auto& line : Heading) field += (field.empty() ? "" : " ") + line;
        // The units text is expanded for the owner's current unit system; a column without units
        // passes an empty text.
        const std::string units = UnitsString.empty() ? std::string() : ExpandEditUnits(UnitsString, fOwner->Units());
        // A problem found by the rule becomes the whole error message, and nothing is stored.
        if (auto problem = RuleProblem(field, v, *Rule, units)) throw EAssignError(*problem);
    }
    SetFloatValue(row, v);
}
void TFloatColumn::ChangeUnits(int from, int to) {
    // Every stored value is scaled by the factor for the column's units between the two systems; a
    // factor of exactly 1 leaves the data alone.
    double f = UnitConversionFactor(UnitsString, from, to);
    if (f != 1.0)
        for (auto& v : fData) v *= f;
}
std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable* newOwner) const {
    auto c = std::make_unique<TFloatColumn>(newOwner);
    CopySettingsTo(*c);
    c->Default = Default;
    c->UnitsString = UnitsString;
    c->Rule = Rule;
    return c;
}
bool TFloatColumn::SameValues(const TColumn& other, double relTol) const {
    auto* o = dynamic_cast<const TFloatColumn*>(&other);
    if (!o || o->fData.size() != fData.size()) return false;
    for (size_t i = 0; i < fData.size(); ++i)
        if (!Near(fData[i], o->fData[i], relTol)) return false;
    return true;
}
std::vector<std::string> TFloatColumn::DisplayHeadings(int units) const {
    auto h = Heading;
    if (!h.empty() && !UnitsString.empty())
        h.back() += " (" + ExpandHeadingUnits(UnitsString, units) + ")  ";
    return h;
}

// ---- string ------------------------------------------------------------------

void TStringColumn::InsertRows(int at, int count) { InsertN(fData, at, count, Default); }
void TStringColumn::DeleteRow(int index) {
    CheckRow(index);
    fData.erase(fData.begin() + index);
}
std::string TStringColumn::GetStringValue(int row) const {
    CheckRow(row);
    return fData[static_cast<size_t>(row)];
}
void TStringColumn::SetStringValue(int row, const std::string& text, bool) {
    CheckRow(row);
    // Text is stored as entered, with no evaluation, across the row group.
    for (int r = GroupStart(row); r < GroupEnd(row); ++r) fData[static_cast<size_t>(r)] = text;
}
std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable* newOwner) const {
    auto c = std::make_unique<TStringColumn>(newOwner);
    CopySettingsTo(*c);
    c->Default = Default;
    c->MinWidth = MinWidth;
    return c;
}
bool TStringColumn::SameValues(const TColumn& other, double) const {
    auto* o = dynamic_cast<const TStringColumn*>(&other);
    return o && o->fData == fData;
}

// ---- nested tables -------------------------------------------------------------

void TTableColumn::SyncTemplateCount() {
    // There is one template slot per name of an enum first column, or one slot otherwise; added
    // slots start empty (value -1) and surplus ones are dropped.
    size_t n = 1;
    if (fOwner->ColCount() > 0)
        if (auto* e = dynamic_cast<const TEnumColumn*>(&fOwner->GetColumn(0))) n = e->Names.size();
    fTemplates.resize(n, TIntWrapper{true, -1});
}

void TTableColumn::SetTemplates(std::vector<TIntWrapper> templates) {
    fTemplates = std::move(templates);
    SyncTemplateCount();
}

TGridTable* TTableColumn::TemplateFor(int choice) const {
    int k = choice - 1;
    // choice counts from 1; a choice with no slot, or a slot with a negative value, gives no
    // template.
    if (k < 0 || k >= static_cast<int>(fTemplates.size())) return nullptr;
    const auto& w = fTemplates[static_cast<size_t>(k)];
    if (w.value < 0) return nullptr;
    // A slot refers to its template by registry identifier or by registry position, as its flag
    // says.
    return w.ByIdentifier ? fOwner->Registry().ByIdentifier(w.value) : fOwner->Registry().ByIndex(w.value);
}

void TTableColumn::RebuildRow(int row) {
    CheckRow(row);
    int choice = 1;
    // Without an enum first column every row uses template 1.
    if (fOwner->ColCount() > 0 && fOwner->GetColumn(0).Type() == ColumnType::Enum)
        choice = fOwner->GetColumn(0).GetIntValue(row);
    TGridTable* tmpl = TemplateFor(choice);
    // Rebuilding replaces the row's nested table, destroying the old one and its entries; the copy
    // gets row + 1 as its ID, and a missing template leaves the row empty.
    fData[static_cast<size_t>(row)] = tmpl ? TGridTable::CreateCopy(fOwner, row + 1, *tmpl) : nullptr;
}

void TTableColumn::Renumber(int from) {
    // Row IDs stay 1-based positions after inserts and deletions shift rows; empty rows are passed
    // over.
    for (size_t r = static_cast<size_t>(std::max(from, 0)); r < fData.size(); ++r)
        if (fData[r]) fData[r]->SetID(static_cast<int>(r) + 1);
}

void TTableColumn::InsertRows(int at, int count) {
    // Template slots are matched to the current names of the first column before any row is built.
    SyncTemplateCount();
    // Empty entries go in first, so every row index exists before RebuildRow checks it.
    for (int k = 0; k < count; ++k) fData.insert(fData.begin() + at, std::unique_ptr<TGridTable>());
    for (int r = at; r < at + count; ++r) RebuildRow(r);
    Renumber(at);
}

void TTableColumn::DeleteRow(int index) {
    CheckRow(index);
    fData.erase(fData.begin() + index);
    // Rows after the deleted one move up and take new IDs.
    Renumber(index);
}

TGridTable* TTableColumn::GetObjValue(int row) const {
    CheckRow(row);
    return fData[static_cast<size_t>(row)].get();
}

bool TTableColumn::Changed() const {
    return std::any_of(fData.begin(), fData.end(), [](const auto& t) { return t && t->Changed(); });
}

void TTableColumn::ResetChanged() {
    for (auto& t : fData)
        if (t) t->ResetChanged();
}

void TTableColumn::ChangeUnits(int, int to) {
    // Each nested table converts from its own units, so the from argument is not needed.
    for (auto& t : fData)
        if (t) t->SetUnits(to);
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable* newOwner) const {
    auto c = std::make_unique<TTableColumn>(newOwner);
    CopySettingsTo(*c);
    c->fTemplates = fTemplates;
    return c;
}

bool TTableColumn::SameValues(const TColumn& other, double relTol) const {
    auto* o = dynamic_cast<const TTableColumn*>(&other);
    if (!o || o->fData.size() != fData.size()) return false;
    for (size_t i = 0; i < fData.size(); ++i) {
        const auto& a = fData[i];
        const auto& b = o->fData[i];
        // Two empty rows match; an empty row against a filled one does not.
        if (!a || !b) {
            if (a || b) return false;
            continue;
        }
        // Nested tables match only with equal captions and matching values.
        if (a->Caption != b->Caption || !a->SameValues(*b, relTol)) return false;
    }
    return true;
}

std::string TTableColumn::ButtonCaption(int row) const {
    auto* t = GetObjValue(row);
    // Row 2 with caption "Layer" shows "3: Layer"; an empty row shows only the number and the
    // colon.
    return std::to_string(row + 1) + ": " + (t ? t->Caption : std::string());
}

// ---- table -------------------------------------------------------------------

TGridTable::TGridTable(TTableRegistry& registry, TGridTable* holder)
    : fRegistry(registry), fHolder(holder), fIdentifier(registry.NextIdentifier()),
      fUnits(holder ? holder->fUnits : 1) {
    // Units start as the holder's, or 1 without a holder, and the identifier is the registry's
    // next free one.
    fRegistry.Register(this);
}

TGridTable::~TGridTable() {
    fColumns.clear();  // nested tables go first, while the registry is alive
    fRegistry.Unregister(this);
}

std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* holder, int id, const TGridTable& source) {
    // The copy joins the holder's registry, or the source's when there is no holder.
    auto t = std::make_unique<TGridTable>(holder ? holder->fRegistry : source.fRegistry, holder);
    t->Caption = source.Caption;
    t->Comments = source.Comments;
    t->TopLeft = source.TopLeft;
    t->fMinRows = source.fMinRows;
    t->fMaxRows = source.fMaxRows;
    t->fRowGroup = source.fRowGroup;
    // Column definitions are cloned without data, so the copy holds fMinRows rows of column
    // defaults, under the caller's id.
    for (const auto& c : source.fColumns) t->fColumns.push_back(c->Clone(t.get()));
    t->fID = id;
    t->SetRowCount(t->fMinRows);
    return t;
}

void TGridTable::AppendColumn(std::unique_ptr<TColumn> column) {
    // The new column first gets as many default rows as the table has, so every column keeps the
    // same length.
    column->InsertRows(0, fRowCount);
    fColumns.push_back(std::move(column));
}

void TGridTable::DeleteColumn(int index) {
    // Called only for its index check: an invalid index throws before anything is erased.
    GetColumn(index);
    fColumns.erase(fColumns.begin() + index);
}

TColumn& TGridTable::GetColumn(int index) const {
    if (index < 0 || index >= ColCount()) throw ETableError("Index out of bounds");
    return *fColumns[static_cast<size_t>(index)];
}

int TGridTable::IndexOf(const TColumn* column) const {
    for (size_t i = 0; i < fColumns.size(); ++i)
        if (fColumns[i].get() == column) return static_cast<int>(i);
    return -1;
}

void TGridTable::SetRowCount(int value) {
    value = std::max(0, value);
    if (value > fRowCount) {
        // extended at the end in whole row groups
        int add = value - fRowCount;
        // Growth is rounded up to whole groups: with groups of 3, asking for 4 more rows adds 6;
        // shrinking removes exactly the rows asked for, even part of a group.
        add = (add + fRowGroup - 1) / fRowGroup * fRowGroup;
        for (auto& c : fColumns) c->InsertRows(fRowCount, add);
        fRowCount += add;
    } else {
        while (fRowCount > value) {
            // Rows go one at a time from the end, in every column.
            for (auto& c : fColumns) c->DeleteRow(fRowCount - 1);
            --fRowCount;
        }
    }
}

void TGridTable::AddRowGroup() { SetRowCount(fRowCount + fRowGroup); }

void TGridTable::InsertRowGroup(int row) {
    // row may equal the row count, which adds a group at the end.
    if (row < 0 || row > fRowCount) throw ETableError("Index out of bounds");
    // The new group goes before the group holding row: with groups of 3, row 5 inserts at 3.
    int at = row - row % fRowGroup;
    for (auto& c : fColumns) c->InsertRows(at, fRowGroup);
    fRowCount += fRowGroup;
}

void TGridTable::DeleteRowGroup(int row) {
    if (row < 0 || row >= fRowCount) throw ETableError("Index out of bounds");
    int at = row - row % fRowGroup;
    // The last group may be partial: with 7 rows in groups of 3, row 6 deletes only row 6.
    int n = std::min(fRowGroup, fRowCount - at);
    for (int k = 0; k < n; ++k)
        for (auto& c : fColumns) c->DeleteRow(at);
    fRowCount -= n;
}

bool TGridTable::CellExists(int col, int row) const {
    return col >= 0 && col < ColCount() && row >= 0 && row < fRowCount;
}

void TGridTable::EditCell(int col, int row, const std::string& text) {
    GetColumn(col).SetStringValue(row, text, true);
    SetChanged(true);  // a refused entry changes nothing
}

void TGridTable::SetUnits(int value) {
    if (value == fUnits) return;
    // Columns convert from the old units to the new before fUnits changes; setting the current
    // units does nothing.
    for (auto& c : fColumns) c->ChangeUnits(fUnits, value);
    fUnits = value;
}

bool TGridTable::Changed() const {
    // A table counts as changed when its own flag is set or any column reports a change, which
    // includes every nested table.
    return fChanged || std::any_of(fColumns.begin(), fColumns.end(), [](const auto& c) { return c->Changed(); });
}

// Setting true marks this table only; clearing resets it and everything nested below it.
void TGridTable::SetChanged(bool value) {
    if (value)
        fChanged = true;
    else
        ResetChanged();
}

void TGridTable::ResetChanged() {
    fChanged = false;
    for (auto& c : fColumns) c->ResetChanged();
}

void TGridTable::SetMinRows(int value) {
    // Only the minimum changes; the rows follow it in TopUpToMinRows or CreateCopy.
    if (value <= 0) throw EAssignError("Value must be greater than 0");
    fMinRows = value;
}

void TGridTable::SetIdentifier(int value) {
    if (value < 0) return;
    // If another table holds the requested identifier, the two swap identifiers, so identifiers
    // stay distinct; negative values are ignored.
    if (TGridTable* other = fRegistry.ByIdentifier(value); other && other != this)
        other->fIdentifier = fIdentifier;
    fIdentifier = value;
}

int TGridTable::HeadingRows() const {
    int n = 0;
    for (const auto& c : fColumns)
        if (c->Visible) n = std::max(n, static_cast<int>(c->Heading.size()));
    return n;
}

std::string TGridTable::IdPath() const {
    // The path lists IDs from the outermost holder inward, each after a space: ID 3 inside a top
    // table with ID 2 gives " 2 3"; an ID of 0 adds nothing.
    std::string p = fHolder ? fHolder->IdPath() : std::string();
    if (fID != 0) p += " " + std::to_string(fID);
    return p;
}

std::string TGridTable::Title() const { return Caption + " " + IdPath(); }

void TGridTable::TopUpToMinRows() {
    // Only raises the row count; a table above its minimum keeps its rows.
    if (fRowCount < fMinRows) SetRowCount(fMinRows);
}

bool TGridTable::SameValues(const TGridTable& other, double relTol) const {
    // Tables in different units never match, whatever their values.
    if (fRowCount != other.fRowCount || ColCount() != other.ColCount() || fUnits != other.fUnits) return false;
    for (int c = 0; c < ColCount(); ++c)
        if (!GetColumn(c).SameValues(other.GetColumn(c), relTol)) return false;
    return true;
}

void TGridTable::FirstColumnChanged(int row) {
    for (auto& c : fColumns)
        if (auto* t = dynamic_cast<TTableColumn*>(c.get())) t->RebuildRow(row);
}

}  // namespace korvan::desk
