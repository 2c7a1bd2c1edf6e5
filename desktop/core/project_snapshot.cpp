/*
 * Copies a project's fields and every value of its soil-layer and t-z tables into plain value
 * structs, puts them back, and names the first difference between two copies for the undo entries.
 * TakeTable and RestoreTable recurse into each row's nested table, and both walk the columns in
 * index order. Floats travel as their bit patterns, so the defaulted equality is exact.
 * DescribeChange checks the named fields in kFields order, then the layer table, then the t-z
 * table, and falls back to a generic name.
 */
#include "project_snapshot.h"

#include <bit>
#include <utility>

namespace korvan::desk {

// Records the units and row count, then for each column one vector of the column's type with one
// entry per row. A table column adds a Present flag and a nested snapshot per row, with an empty
// snapshot standing for a missing table.
TTableSnapshot TakeTable(const TGridTable& t) {
    TTableSnapshot s;
    s.Units = t.Units();
    s.Rows = t.RowCount();
    for (int c = 0; c < t.ColCount(); ++c) {
        const TColumn& col = t.GetColumn(c);
        TColumnSnapshot cs;
        cs.Type = col.Type();
        for (int r = 0; r < s.Rows; ++r) switch (cs.Type) {
                case ColumnType::Enum:
                case ColumnType::Int: cs.Ints.push_back(col.GetIntValue(r)); break;
                case ColumnType::Float: cs.RealBits.push_back(std::bit_cast<uint64_t>(col.GetFloatValue(r))); break;
                case ColumnType::String: cs.Texts.push_back(col.GetStringValue(r)); break;
                case ColumnType::Table: {
                    const TGridTable* nested = col.GetObjValue(r);
                    cs.Present.push_back(nested != nullptr);
                    cs.Nested.push_back(nested ? TakeTable(*nested) : TTableSnapshot{});
                    break;
                }
            }
        s.Columns.push_back(std::move(cs));
    }
    return s;
}

TProjectSnapshot TakeSnapshot(const TProgramData& p) {
    TProjectSnapshot s;
    // Copying the project into Fields keeps only its TProjectFields part. Clearing the file name
    // makes two snapshots of the same data equal whatever the project was called.
    s.Fields = p;
    s.Fields.FileName.clear();
    s.Layers = TakeTable(*p.Tables->D);
    s.TzDepths = TakeTable(*p.Tables->TblTZDepth);
    return s;
}

void RestoreTable(TGridTable& t, const TTableSnapshot& s) {
    // Units are set before the rows and values, so the values written after them are the ones that
    // stay.
    t.SetUnits(s.Units);
    t.SetRowCount(s.Rows);
    // column by column in order: the first (the choice of layout) rebuilds
    // a row's nested table before the table column restores its values
    for (int c = 0; c < t.ColCount() && c < static_cast<int>(s.Columns.size()); ++c) {
        TColumn& col = t.GetColumn(c);
        const TColumnSnapshot& cs = s.Columns[static_cast<size_t>(c)];
        if (col.Type() != cs.Type) continue;
        for (int r = 0; r < s.Rows; ++r) {
            const auto k = static_cast<size_t>(r);
            switch (cs.Type) {
                case ColumnType::Enum:
                case ColumnType::Int:
                    // An int or choice is set only when it differs, so an unchanged first-column
                    // choice does not give its row a fresh nested table.
                    if (col.GetIntValue(r) != cs.Ints[k]) col.SetIntValue(r, cs.Ints[k]);
                    break;
                case ColumnType::Float: col.SetFloatValue(r, std::bit_cast<double>(cs.RealBits[k])); break;
                case ColumnType::String: col.SetStringValue(r, cs.Texts[k]); break;
                case ColumnType::Table:
                    // Restored only when both the live row and the snapshot have a nested table.
                    if (TGridTable* nested = col.GetObjValue(r); nested && cs.Present[k]) RestoreTable(*nested, cs.Nested[k]);
                    break;
            }
        }
    }
}

void RestoreSnapshot(TProgramData& p, const TProjectSnapshot& s) {
    // Assigning through the TProjectFields part replaces every field, FileName included, so the
    // name is moved out first and put back after.
    std::string fileName = std::move(p.FileName);
    static_cast<TProjectFields&>(p) = s.Fields;
    p.FileName = std::move(fileName);
    // templates and tables follow the unit system; the values are then overwritten
    p.Tables->SetUnits(s.Fields.fUnits);
    RestoreTable(*p.Tables->D, s.Layers);
    RestoreTable(*p.Tables->TblTZDepth, s.TzDepths);
}

namespace {

struct TNamedField {
    const char* Name;
    bool (*Differs)(const TProjectFields&, const TProjectFields&);
};

// Written as !(==) so that a field type needs only operator==.
template <auto Member>
bool Differs(const TProjectFields& a, const TProjectFields& b) {
    return !(a.*Member == b.*Member);
}

// In the order of the data windows.
constexpr TNamedField kFields[] = {
    {"unit system", Differs<&TProjectFields::fUnits>},
    {"design method", Differs<&TProjectFields::NLRFD>},
    {"title", Differs<&TProjectFields::Title>},
    {"minimum shaft diameter", Differs<&TProjectFields::DSTART>},
    {"maximum shaft diameter", Differs<&TProjectFields::DIALIM>},
    {"bell ratio", Differs<&TProjectFields::RATIO>},
    {"bell angle", Differs<&TProjectFields::BELANGL>},
    {"upper exclusion zone", Differs<&TProjectFields::TOPLENG>},
    {"bottom exclusion zone", Differs<&TProjectFields::BS>},
    {"shaft modulus", Differs<&TProjectFields::EPILE>},
    {"factor of safety for side friction", Differs<&TProjectFields::FST>},
    {"factor of safety for base capacity", Differs<&TProjectFields::FSB>},
    {"loading type", Differs<&TProjectFields::KCYCL>},
    {"reduction factor", Differs<&TProjectFields::RCYCL>},
    {"shaft length", Differs<&TProjectFields::PD>},
    {"design load", Differs<&TProjectFields::LPD>},
    {"water table depth", Differs<&TProjectFields::WTD>},
    {"multiple shaft lengths", Differs<&TProjectFields::IPENT>},
    {"minimum shaft length", Differs<&TProjectFields::PDMIN>},
    {"shaft length increment", Differs<&TProjectFields::PDINCR>},
    {"design charts", Differs<&TProjectFields::IChart>},
    {"diameter increment", Differs<&TProjectFields::DIAMINCR>},
    {"number of settlements", Differs<&TProjectFields::NPOINTPD>},
    {"design-chart settlements", Differs<&TProjectFields::PDSETT>},
    {"t-z curve printing", Differs<&TProjectFields::PrintTZCurves>},
    {"depth increment", Differs<&TProjectFields::PINC>},
    {"load-transfer model", Differs<&TProjectFields::IMOD>},
    {"elevation labels", Differs<&TProjectFields::UseElevation>},
    {"ground elevation", Differs<&TProjectFields::ValElevation>},
};

// What changed in a table of rows named `row` ("soil layer", "t-z depth").
std::string DescribeTable(const TTableSnapshot& a, const TTableSnapshot& b, const std::string& row) {
    // A change in row count decides first: more rows give "add", fewer give "delete". Otherwise
    // the first differing cell, row by row and then column by column, names the row. For example,
    // a changed value in row 2 of the layers gives "soil layer 2", a changed nested table gives
    // "parameters of soil layer 2", and a changed first enum column gives "type of soil layer 2".
    if (a == b) return {};
    if (b.Rows > a.Rows) return "add " + row;
    if (b.Rows < a.Rows) return "delete " + row;
    for (int r = 0; r < a.Rows; ++r)
        for (size_t c = 0; c < a.Columns.size() && c < b.Columns.size(); ++c) {
            const TColumnSnapshot& x = a.Columns[c];
            const TColumnSnapshot& y = b.Columns[c];
            const auto k = static_cast<size_t>(r);
            // Only the vector filled for x's type is non-empty, so one comparison decides each
            // column.
            const bool differs = (!x.Ints.empty() && x.Ints[k] != y.Ints[k]) ||
                                 (!x.RealBits.empty() && x.RealBits[k] != y.RealBits[k]) ||
                                 (!x.Texts.empty() && x.Texts[k] != y.Texts[k]) ||
                                 (!x.Nested.empty() && !(x.Nested[k] == y.Nested[k]));
            if (!differs) continue;
            const std::string which = row + " " + std::to_string(r + 1);
            if (x.Type == ColumnType::Table) return "parameters of " + which;
            if (x.Type == ColumnType::Enum && c == 0) return "type of " + which;
            return which;
        }
    // Reached when the tables differ only outside the compared cells, such as in units or Present
    // flags; for the layers this gives "soil layers".
    return row + "s";
}

}  // namespace

// The first differing field in kFields order wins, so a change to both the title and the units is
// named "unit system".
std::string DescribeChange(const TProjectSnapshot& before, const TProjectSnapshot& after) {
    for (const TNamedField& f : kFields)
        if (f.Differs(before.Fields, after.Fields)) return f.Name;
    if (auto d = DescribeTable(before.Layers, after.Layers, "soil layer"); !d.empty()) return d;
    if (auto d = DescribeTable(before.TzDepths, after.TzDepths, "t-z depth"); !d.empty()) return d;
    // With every listed field and both tables equal, the snapshots can still differ in a field
    // kFields does not list; such a change is named "project data".
    return before == after ? std::string() : "project data";
}

}  // namespace korvan::desk
