/*
 * Builds the project's tables: nine two-row parameter templates, one per soil type, the soil-layer
 * table D and the t-z depth table, all created with Registry. D's layer-data column receives the
 * templates by identifier, so each D row can hold a parameter table laid out like its type's
 * template. The remaining methods apply one operation across the tables: reset to minimum rows,
 * unit change, change flags and value comparison.
 */
#include "soil_tables.h"

namespace korvan::desk {

// Soil-type names for D's type column, in the same order as the templates built in the
// constructor.
const std::array<const char*, 9> kSoilTypeChoices = {
    "sand (FHWA Spec.)",
    "clay (FHWA Spec.)",
    "shale (Reese &Aurora)",
    "strong rock (FHWA - use either side friction or end bearing)",
    "decomposed rock/gravel (FHWA Spec.)",
    "weak rock (FHWA Spec.)",
    "strong rock (side friction+end bearing)",
    "gravelly sand (Rollins et al)",
    "gravel (Rollins et al)",
};

namespace {

// Identifier of each template by its index in Templates; the same list is handed to D's layer-data
// column.
constexpr std::array<int, 9> kTemplateIdentifiers = {1, 2, 3, 4, 5, 6, 7, 31, 32};
const char* const kTopLeft = "Location, 1=Top, 2=Bottom";

// Appends a float column with its heading lines, unit tokens and Default def.
void Real(TGridTable& t, std::vector<std::string> heading, const char* units = "", double def = 0) {
    auto& c = t.AddColumn<TFloatColumn>();
    c.Heading = std::move(heading);
    c.UnitsString = units;
    c.Default = def;
}

// Appends an integer column with Default def and the range lo to hi.
void Int(TGridTable& t, std::vector<std::string> heading, int32_t def, int32_t lo, int32_t hi) {
    auto& c = t.AddColumn<TIntColumn>();
    c.Heading = std::move(heading);
    c.Default = def;
    c.Minimum = lo;
    c.Maximum = hi;
}

std::unique_ptr<TGridTable> Layout(TTableRegistry& reg, const char* caption, bool topLeft) {
    auto t = std::make_unique<TGridTable>(reg);
    t->Caption = caption;
    // The Rollins tables pass false and get no corner caption.
    if (topLeft) t->TopLeft = kTopLeft;
    // A minimum and maximum of 2 fix every parameter table at two rows, top and bottom.
    t->SetMinRows(2);
    t->SetMaxRows(2);
    return t;
}

std::unique_ptr<TGridTable> Sand(TTableRegistry& reg) {
    auto t = Layout(reg, "Sand Layer Data", true);
    Real(*t, {"Total Unit Weight"}, "F/L2^3");
    Real(*t, {"Friction Angle"});
    Int(*t, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    Real(*t, {"Ko"});
    Real(*t, {"Beta"});
    Int(*t, {"Method"}, 1, 1, 2);
    Real(*t, {"Interface Angle"});
    Real(*t, {"OCR"});
    return t;
}

std::unique_ptr<TGridTable> Clay(TTableRegistry& reg, const char* caption) {
    auto t = Layout(reg, caption, true);
    Real(*t, {"Total Unit Weight"}, "F/L2^3");
    Real(*t, {"Cohesion"}, "F/L2^2");
    Int(*t, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    Real(*t, {"Alpha", "Factor"});
    Real(*t, {"Bearing Capacity", "Coefficient, Nc"});
    return t;
}

std::unique_ptr<TGridTable> StrongRock(TTableRegistry& reg, bool newer) {
    auto t = Layout(reg, "Strong Rock Layer Data", true);
    Real(*t, {"Rock Compressive", "Strength"}, "F/L2^2");
    Real(*t, {"Concrete Compressive", "Strength"}, "F/L2^2");
    Real(*t, {"Discontinuity", "Spacing"}, "L2");
    Real(*t, {newer ? "Discontinuity" : "Dicontinuity", "Thickness"}, "L2");
    Real(*t, {"Socket", "Diameter"}, "L2");
    Real(*t, {"Elastic", "Modulus"}, "F/L^2");
    Real(*t, {newer ? "RQD,%" : "RQD, %"});
    return t;
}

std::unique_ptr<TGridTable> Decomposed(TTableRegistry& reg) {
    auto t = Layout(reg, "Decomposed Geo. Layer Data", true);
    Real(*t, {"Total Unit Weight,"}, "F/L2^3");
    Int(*t, {"Blow Counts", "(SPT Test)"}, 0, 0, 100);
    Real(*t, {"Poisson's", "Ratio"});
    Real(*t, {"Young's Modulus", "-optional-"}, "F/L^2");
    Real(*t, {"Socket", "Diameter"}, "L2");
    return t;
}

std::unique_ptr<TGridTable> WeakRock(TTableRegistry& reg) {
    auto t = Layout(reg, "Weak Rock Layer Data", true);
    Real(*t, {"Rock Compressive", "Strength"}, "F/L2^2");
    // The interface condition is an enum column with four named choices.
    auto& e = t->AddColumn<TEnumColumn>();
    e.Heading = {"Interface", "Condition"};
    e.Names = {"Rough Surface w/closed joints", "Smooth Surface w/closed joints", "Rough Surface w/open joints",
               "Smooth Surface w/open joints"};
    Real(*t, {"Concrete", "Slump"}, "L");
    Real(*t, {"Interface Friction", "Angle, Deg."});
    Real(*t, {"Socket", "Diameter"}, "L2");
    Real(*t, {"Elastic Modulus of", "Rock Core"}, "F/L^2");
    Real(*t, {"RQD", "(%)"});
    return t;
}

std::unique_ptr<TGridTable> Rollins(TTableRegistry& reg, const char* caption) {
    auto t = Layout(reg, caption, false);
    Real(*t, {"Total Unit Weight"}, "F/L2^3");
    Int(*t, {"Blow Counts"}, 0, INT32_MIN, INT32_MAX);
    Real(*t, {"Beta", "(optional)"});
    return t;
}

}  // namespace

TProjectTables::TProjectTables() {
    // The order matches kTemplateIdentifiers and kSoilTypeChoices index by index; the two
    // strong-rock templates differ only in heading text.
    Templates = {Sand(Registry),       Clay(Registry, "Clay Layer Data"), Clay(Registry, "Shale Layer Data"),
                 StrongRock(Registry, false), Decomposed(Registry),        WeakRock(Registry),
                 StrongRock(Registry, true),  Rollins(Registry, "Gravelly Sand Layer Data"),
                 Rollins(Registry, "Gravel Layer Data")};
    for (size_t k = 0; k < Templates.size(); ++k) {
        Templates[k]->SetIdentifier(kTemplateIdentifiers[k]);
        // Each template holds its two rows from the start.
        Templates[k]->SetRowCount(2);
    }

    D = std::make_unique<TGridTable>(Registry);
    D->SetIdentifier(21);
    D->Caption = "Soil Layer Data";
    D->SetMinRows(1);
    // At most 40 layers, the same count as kMaxSoilLayers.
    D->SetMaxRows(40);
    auto& type = D->AddColumn<TEnumColumn>();
    type.Heading = {"Soil Type"};
    type.Names.assign(kSoilTypeChoices.begin(), kSoilTypeChoices.end());
    Real(*D, {"Depth at Bottom", "of each Layer"}, "L2");
    auto& data = D->AddColumn<TTableColumn>();
    data.Heading = {"Layer  Data"};
    std::vector<TIntWrapper> templates;
    // Every template is offered to the layer-data column by its identifier.
    for (int id : kTemplateIdentifiers) templates.push_back({true, id});
    data.SetTemplates(templates);
    Real(*D, {"Max. Side", "Friction"}, "F/L2^2");
    Real(*D, {"Max. End", "Bearing"}, "F/L2^2");
    // The LRFD factors default to 1, while the other D numbers default to 0.
    Real(*D, {"LRFD Resistance Factor", "(Side Friction)"}, "", 1.0);
    Real(*D, {"LRFD Resistance Factor", "(End Bearing)"}, "", 1.0);

    TblTZDepth = std::make_unique<TGridTable>(Registry);
    TblTZDepth->SetIdentifier(10);
    TblTZDepth->Caption = "Generated t-z curves";
    TblTZDepth->SetMinRows(1);
    TblTZDepth->SetMaxRows(50);
    Real(*TblTZDepth, {"Depth"}, "L2");

    // Reset leaves D and the t-z table at their minimum of one row, with all change flags cleared.
    Reset();
}

TProjectTables::~TProjectTables() {
    // Layer tables hold copies that name the templates: free D first.
    D.reset();
    TblTZDepth.reset();
    for (auto& t : Templates) t.reset();
}

void TProjectTables::Reset() {
    // Emptying first discards every old row, so TopUpToMinRows then adds one fresh row to each
    // table.
    D->SetRowCount(0);
    TblTZDepth->SetRowCount(0);
    D->TopUpToMinRows();
    TblTZDepth->TopUpToMinRows();
    // Clearing the flags last keeps the rebuild itself from counting as a change.
    ResetChanged();
}

void TProjectTables::SetUnits(int units) {
    // The templates get the units as well as the two project tables.
    for (auto& t : Templates) t->SetUnits(units);
    D->SetUnits(units);
    TblTZDepth->SetUnits(units);
}

// Only D and the t-z table are consulted; template flags do not count.
bool TProjectTables::Changed() const { return D->Changed() || TblTZDepth->Changed(); }

void TProjectTables::ResetChanged() {
    for (auto& t : Templates) t->ResetChanged();
    D->ResetChanged();
    TblTZDepth->ResetChanged();
}

bool TProjectTables::SameValues(const TProjectTables& other, double relTol) const {
    // Templates are not compared; relTol goes to both table comparisons.
    return D->SameValues(*other.D, relTol) && TblTZDepth->SameValues(*other.TblTZDepth, relTol);
}

}  // namespace korvan::desk
