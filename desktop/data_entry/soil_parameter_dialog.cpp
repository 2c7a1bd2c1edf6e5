/*
 * Builds the modal dialog for one soil layer. The constructor creates a page for each of the six
 * soil families, hides all but the layer's own and lets only that page set the dialog's width. On
 * its first show, FormActivate reads the layer's parameter table into the top and bottom entries
 * through TShownNumbers, so untouched values go back unchanged, and for sand also the
 * side-friction method. Every close goes through reject and FormDeactivate: the entries must be
 * accepted, then the values are stored and the project is marked changed only if the table reads
 * back different. The condition lists and the sand method controls are single members, not one set
 * per page.
 */
#include "data_entry/soil_parameter_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "data_entry/data_form.h"
#include "host/desktop_host.h"
#include "program_data.h"
#include "soil_tables.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

namespace {

// A parameter's caption as a message names it: without its number and its
// note marks ("1. Total Unit Weight" -> "Total Unit Weight").
std::string FieldName(const char* caption) {
    // A leading number counts only when its ". " starts before position 4: "1. Total Unit Weight"
    // has the dot at 1, so the first 3 characters go.
    std::string name = caption;
    if (const auto dot = name.find(". "); dot != std::string::npos && dot < 4) name.erase(0, dot + 2);
    // Removes marks such as " (*)" or " (**)" from the start each time; a parenthesis that starts
    // with "*" but holds anything else, such as " (*x)", ends the loop and keeps it and any later
    // marks.
    for (auto open = name.find(" (*"); open != std::string::npos; open = name.find(" (*")) {
        const auto close = name.find(')', open);
        if (close == std::string::npos || name.find_first_not_of('*', open + 2) != close) break;
        name.erase(open, close - open + 1);
    }
    return name;
}

// The tabs are added in this order, and the constructor matches tab index i with kPages[i] and
// selects the tab numbered by the SoilPage value, so this order is expected to follow that enum.
constexpr std::array<SoilPage, 6> kPages = {SoilPage::Sand,           SoilPage::Clay,     SoilPage::Rock,
                                            SoilPage::DecomposedRock, SoilPage::WeakRock, SoilPage::Gravel};

// Fixed notes under clay and weak-rock pages; every other page gets none here, and sand builds its
// own switchable notes in BuildPage.
QStringList NotesOf(SoilPage page) {
    switch (page) {
        case SoilPage::Clay:
            return {"Notes:", "(**)  Program will generate internally the value if it is left as zero ",
                    "(*)  Program will ignore blow count value if cohesion is defined "};
        case SoilPage::WeakRock:
            return {"Notes:",
                    "(*) Interface Condition Index",
                    "1 - Rough Surface w/closed joints",
                    "2- Smooth Surface w/closed joints",
                    "3 - Rough Surface w/open joints",
                    "4- Smooth Surface w/open joints"};
        default: return {};
    }
}

// The items are "1" to "4", so index k - 1 holds value k; the list starts with nothing chosen
// (index -1).
QComboBox* ConditionList(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->addItems({"1", "2", "3", "4"});
    c->setCurrentIndex(-1);
    return c;
}

}  // namespace

TDlgSoils::TDlgSoils(TDesktopHost& host, int layerNumber, int layerType, QWidget* parent)
    : QDialog(parent), fHost(host), fLayerNumber(layerNumber), fLayerType(layerType), fPage(PageOfType(layerType)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    fTabs = new QTabWidget(this);
    lay->addWidget(fTabs);
    // All six pages are built even though only one is shown.
    for (SoilPage p : kPages) BuildPage(p);
    // only the layer's page: the user cannot switch pages
    for (int i = 0; i < fTabs->count(); ++i) {
        const bool shown = kPages[static_cast<size_t>(i)] == fPage;
        fTabs->setTabVisible(i, shown);
        // the hidden pages do not widen the dialog: it is as wide as its own page
        if (!shown) fTabs->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    fTabs->setCurrentIndex(static_cast<int>(fPage));
    // BuildPage gave the page its family's heading; the shown page takes the heading of the
    // layer's own type instead.
    Shown().Heading->setText(QString::fromStdString(PageHeading(layerType)));
    setWindowTitle(QStringLiteral("Data for Layer %1").arg(fLayerNumber));
}

void TDlgSoils::BuildPage(SoilPage page) {
    PageControls& pc = fPages[static_cast<size_t>(page)];
    pc.Page = new QWidget(fTabs);
    auto* lay = new QVBoxLayout(pc.Page);
    pc.Heading = new QLabel(pc.Page);
    QFont bold = pc.Heading->font();
    bold.setBold(true);
    pc.Heading->setFont(bold);
    // Each page starts with the heading of one type of its family.
    pc.Heading->setText(QString::fromStdString(PageHeading(page == SoilPage::Sand             ? kSand
                                                           : page == SoilPage::Clay           ? kClay
                                                           : page == SoilPage::Rock           ? kStrongRock
                                                           : page == SoilPage::DecomposedRock ? kDecomposedRock
                                                           : page == SoilPage::WeakRock       ? kWeakRock
                                                                                              : kGravellySand)));
    lay->addWidget(pc.Heading);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Values at\nTop of Layer"), pc.Page), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Values at\nBottom of Layer"), pc.Page), 0, 2, Qt::AlignHCenter);
    // Labels, Top and Bottom are filled in PageFields order, with null entries for a choice field,
    // so TopEdit(i) and FieldLabel(i) match field i; grid row 0 holds the column headings, hence
    // row i + 1.
    const auto& fields = PageFields(page);
    const int units = fHost.Project().Units();
    for (size_t i = 0; i < fields.size(); ++i) {
        const TParameterField& f = fields[i];
        const int row = static_cast<int>(i) + 1;
        auto* label = new QLabel(pc.Page);
        pc.Labels.push_back(label);
        if (f.Choice) {
            label->setText(QString::fromUtf8(f.Caption));
            // Each page with a choice field overwrites these two members, so they point to the
            // lists of the last such page built.
            fTopChoice = ConditionList(pc.Page);
            fBottomChoice = ConditionList(pc.Page);
            label->setBuddy(fTopChoice);
            grid->addWidget(label, row, 0);
            grid->addWidget(fTopChoice, row, 1);
            grid->addWidget(fBottomChoice, row, 2);
            pc.Top.push_back(nullptr);
            pc.Bottom.push_back(nullptr);
            continue;
        }
        auto* top = new TDataEdit(pc.Page);
        auto* bottom = new TDataEdit(pc.Page);
        // Only the top entry gets the label and caption; the bottom one is named through its rule
        // alone.
        top->SetEditLabel(label);
        top->SetCaption(QString::fromUtf8(f.Caption));
        top->SetUnitsString(QString::fromUtf8(f.Units));
        top->SetUnits(units);
        bottom->SetUnitsString(QString::fromUtf8(f.Units));
        bottom->SetUnits(units);
        // the range of the parameter, named with the end of the layer it is at
        for (auto [edit, end] : {std::pair{top, " at the top of the layer"}, std::pair{bottom, " at the bottom of the layer"}}) {
            TValueRule rule = f.Rule;
            rule.Field = FieldName(f.Caption) + end;
            edit->SetRule(rule);
        }
        grid->addWidget(label, row, 0);
        grid->addWidget(top, row, 1);
        grid->addWidget(bottom, row, 2);
        // Hidden fields still get entries, so indices stay aligned with PageFields and their
        // values are loaded and stored like the others.
        if (!f.Visible)
            for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(top), static_cast<QWidget*>(bottom)})
                w->hide();
        pc.Top.push_back(top);
        pc.Bottom.push_back(bottom);
    }
    lay->addLayout(grid);

    if (page == SoilPage::Sand) {
        auto* group = new QGroupBox(QStringLiteral("Side Friction Procedure"), pc.Page);
        auto* g = new QVBoxLayout(group);
        // Buttons get ids 1 to 3, the method numbers, so CheckedMethod can return the checked id
        // directly.
        fMethods = new QButtonGroup(this);
        const char* names[] = {"Ko Method", "Beta Method", "Chen and Kulhawy (2002) Method"};
        for (int m = 0; m < 3; ++m) {
            fMethodButtons[static_cast<size_t>(m)] = new QRadioButton(QString::fromUtf8(names[m]), group);
            fMethods->addButton(fMethodButtons[static_cast<size_t>(m)], m + 1);
            g->addWidget(fMethodButtons[static_cast<size_t>(m)]);
            connect(fMethodButtons[static_cast<size_t>(m)], &QRadioButton::clicked, this, &TDlgSoils::ApplyMethodState);
        }
        lay->addWidget(group);
        lay->addWidget(new QLabel(QStringLiteral("Notes:"), pc.Page));
        const char* notes[] = {
            "(*)  Program will estimate the value internally if it is left as zero ",
            "(**)  Recommended values for m: 0.6 for clean quartzitic sands and 0.8 for silty sands to sandy silts.",
            "(***)  Program will ignore friction angle value if blow counts value is defined",
            "(***)  Program will assume interface angle equal to the friction angle."};
        // fSandNotes keeps the order of notes, which ApplyMethodState and SandNote rely on.
        for (size_t n = 0; n < 4; ++n) fSandNotes[n] = new QLabel(QString::fromUtf8(notes[n]), pc.Page);
        auto* shared = new QHBoxLayout;  // the notes (*) and (**) share one line
        shared->addWidget(fSandNotes[0]);
        shared->addWidget(fSandNotes[1]);
        shared->addStretch();
        lay->addLayout(shared);
        lay->addWidget(fSandNotes[2]);
        lay->addWidget(fSandNotes[3]);
    } else {
        for (const QString& n : NotesOf(page)) lay->addWidget(new QLabel(n, pc.Page));
    }

    auto* buttons = new QHBoxLayout;
    pc.Copy = new QPushButton(QStringLiteral("Copy Values From Top To Bottom"), pc.Page);
    pc.Close = new QPushButton(QStringLiteral("Close"), pc.Page);
    for (QPushButton* b : {pc.Copy, pc.Close}) {
        // Without auto-default, neither button becomes the default that Enter in an entry would
        // press.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    connect(pc.Copy, &QPushButton::clicked, this, &TDlgSoils::CopyTopToBottom);
    // Closing ends in QDialog::reject, which is overridden to store first and may keep the dialog
    // open.
    connect(pc.Close, &QPushButton::clicked, this, &QDialog::close);
    fTabs->addTab(pc.Page, QString::fromUtf8(PageTabCaption(page)));
}

// These accessors all refer to the shown page's controls.
QLabel* TDlgSoils::Heading() const { return Shown().Heading; }
TDataEdit* TDlgSoils::TopEdit(int field) const { return Shown().Top.at(static_cast<size_t>(field)); }
TDataEdit* TDlgSoils::BottomEdit(int field) const { return Shown().Bottom.at(static_cast<size_t>(field)); }
QLabel* TDlgSoils::FieldLabel(int field) const { return Shown().Labels.at(static_cast<size_t>(field)); }
QPushButton* TDlgSoils::CopyButton() const { return Shown().Copy; }
QPushButton* TDlgSoils::CloseButton() const { return Shown().Close; }
// Null outside 1 to 3, e.g. for kNoMethod.
QRadioButton* TDlgSoils::MethodButton(int method) const {
    return method >= 1 && method <= 3 ? fMethodButtons[static_cast<size_t>(method - 1)] : nullptr;
}

// Null when the layer number is outside 1 to the row count of D; LayerData takes a zero-based
// index.
TGridTable* TDlgSoils::LayerTable() const {
    const TProjectTables& t = *fHost.Project().Tables;
    if (fLayerNumber < 1 || fLayerNumber > t.D->RowCount()) return nullptr;
    return t.LayerData(fLayerNumber - 1);
}

int TDlgSoils::CheckedMethod() const {
    const int id = fMethods->checkedId();
    // checkedId is -1 with no button checked, which becomes kNoMethod.
    return id < 0 ? kNoMethod : id;
}

void TDlgSoils::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Loading only on the first show keeps edits when the dialog is shown again.
    if (!fLoaded) FormActivate();
}

void TDlgSoils::FormActivate() {
    fLoaded = true;
    const TLayerParameters values = LoadLayerParameters(LayerTable(), fLayerType);
    const PageControls& pc = Shown();
    const auto& fields = PageFields(fPage);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Choice) {
            // item value - 1, nothing chosen for 0 (or a value without item)
            auto select = [](QComboBox* c, double v) {
                const int k = static_cast<int>(v);
                c->setCurrentIndex(k >= 1 && k <= c->count() ? k - 1 : -1);
            };
            select(fTopChoice, values.Values[i][0]);
            select(fBottomChoice, values.Values[i][1]);
            continue;
        }
        fShown.Show(pc.Top[i], values.Values[i][0]);
        fShown.Show(pc.Bottom[i], values.Values[i][1]);
    }
    // The method is read only for a layer of type kSand; otherwise the buttons and sand controls
    // keep their built state.
    if (fPage == SoilPage::Sand && fLayerType == kSand) {
        // any other value than 1, 2, 3 leaves the three unchecked
        fMethods->setExclusive(false);
        for (QRadioButton* b : fMethodButtons) b->setChecked(false);
        fMethods->setExclusive(true);
        if (QRadioButton* b = MethodButton(values.Method)) b->setChecked(true);
        ApplyMethodState();
    }
}

void TDlgSoils::ApplyMethodState() {
    if (fPage != SoilPage::Sand) return;
    // Entries, notes and the dialog width all follow the checked method; a no-op on other pages.
    const TSandMethodState s = SandMethodState(CheckedMethod());
    const PageControls& pc = Shown();
    // Enables or disables both entries of every sand field stored in the given column.
    auto enable = [&](int column, bool on) {
        const auto& fields = PageFields(SoilPage::Sand);
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].Column == column) {
                pc.Top[i]->setEnabled(on);
                pc.Bottom[i]->setEnabled(on);
            }
    };
    enable(sand::Ko, s.KoEnabled);
    enable(sand::Beta, s.BetaEnabled);
    enable(sand::OCR, s.ExponentEnabled);
    enable(sand::InterfaceAngle, s.InterfaceAngleEnabled);
    fSandNotes[0]->setVisible(s.EstimateNote);
    fSandNotes[1]->setVisible(s.ExponentNote);
    fSandNotes[2]->setVisible(s.IgnoreFrictionAngleNote);
    fSandNotes[3]->setVisible(s.InterfaceAngleNote);
    // the notes shown decide the width: the dialog follows them, inner layout first
    if (QLayout* l = pc.Page->layout()) l->activate();
    if (layout()) layout()->activate();
    adjustSize();
}

// Copies entry text, not values, so a copied bottom differs from its shown text and is stored from
// the entry's number; the choice row has no entries and is copied separately on weak rock.
void TDlgSoils::CopyTopToBottom() {
    const PageControls& pc = Shown();
    for (size_t i = 0; i < pc.Top.size(); ++i)
        if (pc.Top[i]) pc.Bottom[i]->setText(pc.Top[i]->text());
    if (fPage == SoilPage::WeakRock) fBottomChoice->setCurrentIndex(fTopChoice->currentIndex());
}

bool TDlgSoils::FormDeactivate() {
    const PageControls& pc = Shown();
    QList<TDataEdit*> edits;
    for (size_t i = 0; i < pc.Top.size(); ++i)
        if (pc.Top[i]) edits << pc.Top[i] << pc.Bottom[i];
    if (!AcceptEntries(edits)) return false;
    TGridTable* table = LayerTable();
    // Returning true still lets the dialog close when there is no table or the type is outside
    // kSand to kGravel.
    if (!table || fLayerType < kSand || fLayerType > kGravel) return true;  // nothing to write
    // Starts from a fresh load, so anything LoadLayerParameters returns that this page does not
    // set keeps its stored value; before keeps the old values for the comparison.
    TLayerParameters values = LoadLayerParameters(table, fLayerType);
    const TLayerParameters before = values;
    const auto& fields = PageFields(fPage);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Choice) {
            // Index -1 (nothing chosen) is stored as 0, which loading turns back into no choice.
            values.Values[i] = {static_cast<double>(fTopChoice->currentIndex() + 1),
                                static_cast<double>(fBottomChoice->currentIndex() + 1)};
            continue;
        }
        // The loaded value comes back unchanged while the entry's text is as shown.
        values.Values[i] = {fShown.Value(pc.Top[i]), fShown.Value(pc.Bottom[i])};
    }
    if (fPage == SoilPage::Sand) values.Method = CheckedMethod();
    StoreLayerParameters(table, fLayerType, values);
    // The comparison uses what the table holds after storing, not what was handed in.
    const TLayerParameters after = LoadLayerParameters(table, fLayerType);
    if (after.Values != before.Values || after.Method != before.Method) fHost.MarkChanged();
    return true;
}

void TDlgSoils::reject() {
    // An entry that is not accepted keeps the dialog open.
    if (FormDeactivate()) QDialog::reject();
}

}  // namespace korvan::desk::ui
