/*
 * Edits a compute flag, four length and diameter reals, and up to kMaxPoints settlements in a
 * two-column table whose visible rows follow the Number of Points entry. Load fills every
 * settlement cell with "1" and writes the project's settlements into the first NPOINTPD rows. It
 * then calls EditNumberChange to hide rows and CheckBox1Click to enable or disable the dependent
 * controls. Store commits an open cell editor and hands all cell texts with the stored point count
 * to StoreSettlements. Only when those are accepted does it assign the other fields; a refusal is
 * shown as a message, and this window does not hold focus afterwards.
 */
#include "data_entry/design_charts_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "errors.h"
#include "number_format.h"
#include "program_data.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {
// The number of table rows and the largest point count the entry accepts.
constexpr int kMaxPoints = 10;
}

TfrmDesignCharts::TfrmDesignCharts(TDesktopHost& host, QWidget* parent) : TDataForm(host, parent) {
    setWindowTitle(QStringLiteral("ASD/LRFD Design Charts"));
    setWindowFlag(Qt::Window);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    fCheck = new QCheckBox(QStringLiteral("Compute ASD/LRFD Design Charts"), this);
    lay->addWidget(fCheck);

    auto* variation = new QGroupBox(QStringLiteral("Shaft Length/Diameter Variation"), this);
    auto* grid = new QGridLayout(variation);
    QLabel* note = nullptr;
    fEdits[0] = AddEntry(grid, 0, QStringLiteral("Maximum shaft &length "), QStringLiteral("L2"));
    fEdits[1] = AddEntry(grid, 1, QStringLiteral("Minimum &shaft length "), QStringLiteral("L2"), {},
                         QStringLiteral("* Should be at least 6 diameters \n   plus any exclusion zone defined.\n"
                                        "- default: 30% maximum shaft length"),
                         &note);
    // The note labels join fDependent so they grey out together with their entries when the check
    // box is cleared.
    fDependent << note;
    fEdits[2] = AddEntry(grid, 2, QStringLiteral("Shaft length increment"), QStringLiteral("L2"), {},
                         QStringLiteral("* A maximum of 100 increments\n  will be considered.\n- default: 3 ft or 1 m"),
                         &note);
    fDependent << note;
    fEdits[3] = AddEntry(grid, 3, QStringLiteral("Shaft diameter increment"), QStringLiteral("L2"), {},
                         QStringLiteral("* A maximum of 20 increments\n  will be considered.\n- default: 0.5 ft or .15 m"),
                         &note);
    fDependent << note;
    lay->addWidget(variation);

    auto* settlements = new QGroupBox(QStringLiteral("Defined Settlements"), this);
    auto* s = new QVBoxLayout(settlements);
    auto* number = new QGridLayout;
    // Has no unit; it accepts whole numbers from 1 to kMaxPoints.
    fNumber = AddEntry(number, 0, QStringLiteral("Number of Points"), QString());
    fNumber->SetIntegerOnly(true);
    fNumber->SetMaxVal(kMaxPoints);
    fNumber->SetMinVal(1);
    fUp = new QToolButton(settlements);
    fUp->setArrowType(Qt::UpArrow);
    fDown = new QToolButton(settlements);
    fDown->setArrowType(Qt::DownArrow);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(fUp);
    arrows->addWidget(fDown);
    number->addLayout(arrows, 0, 2);
    s->addLayout(number);
    // The table always has kMaxPoints rows; unused rows are hidden, not removed, so text in them
    // survives changes of the count until the next Load.
    fGrid = new QTableWidget(kMaxPoints, 2, settlements);
    fGrid->verticalHeader()->hide();
    fGrid->setColumnWidth(0, 40);
    fGrid->setColumnWidth(1, 120);
    fGrid->setFixedWidth(40 + 120 + 2 * fGrid->frameWidth() + 20);
    s->addWidget(fGrid);
    lay->addWidget(settlements);

    for (TDataEdit* e : fEdits) fDependent << e;
    fDependent << fNumber << fUp << fDown << fGrid;
    // clicked fires only on user clicks, not on setChecked, so Load calls CheckBox1Click itself.
    connect(fCheck, &QCheckBox::clicked, this, &TfrmDesignCharts::CheckBox1Click);
    // textChanged, unlike textEdited, also fires when the text is set from code, so the arrow
    // buttons' SetNumber updates the rows too.
    connect(fNumber, &QLineEdit::textChanged, this, &TfrmDesignCharts::EditNumberChange);
    connect(fUp, &QToolButton::clicked, this, [this] { UpDownNumberClick(true); });
    connect(fDown, &QToolButton::clicked, this, [this] { UpDownNumberClick(false); });
}

void TfrmDesignCharts::CheckBox1Click() {
    // Every dependent control follows the check box; nothing else enables or disables them.
    for (QWidget* w : fDependent) w->setEnabled(fCheck->isChecked());
}

int TfrmDesignCharts::ShownRows() const {
    int n = 0;
    // Counts the rows not hidden, which is the count EditNumberChange last applied.
    for (int r = 0; r < fGrid->rowCount(); ++r)
        if (!fGrid->isRowHidden(r)) ++n;
    return n;
}

void TfrmDesignCharts::EditNumberChange() {
    double v = 0;
    try {
        // While Number raises EAssignError or EMathError, for example on half-typed text, the rows
        // stay as they were.
        v = fNumber->Number();
    } catch (const EAssignError&) {
        return;
    } catch (const EMathError&) {
        return;
    }
    // When SettlementRows gives no count the rows are left alone. For a count of 3, rows 0 to 2
    // are shown and rows 3 to 9 hidden.
    if (const auto n = SettlementRows(v))
        for (int r = 0; r < kMaxPoints; ++r) fGrid->setRowHidden(r, r >= *n);
}

void TfrmDesignCharts::UpDownNumberClick(bool up) {
    double v = 0;
    try {
        v = fNumber->Number();
    } catch (const EAssignError&) {
        return;
    } catch (const EMathError&) {
        return;
    }
    const double stepped = StepNumberOfPoints(v, up);
    // SetNumber runs only when the step changes the value, so a step that leaves it unchanged
    // rewrites nothing.
    if (stepped != v) fNumber->SetNumber(stepped);
}

void TfrmDesignCharts::Load() {
    const TProgramData& p = Project();
    // Only IChart equal to 1 checks the box; any other value leaves it clear.
    fCheck->setChecked(p.IChart == 1);
    // Units 2 gives the metre heading; any other value gives inches.
    const bool si = p.Units() == 2;
    fGrid->setHorizontalHeaderLabels({QStringLiteral("N"), si ? QStringLiteral("Settlement (m)")
                                                             : QStringLiteral("Settlement (in)")});
    // every cell "1", then the project's settlements in the rows in use
    for (int r = 0; r < kMaxPoints; ++r) {
        auto* n = new QTableWidgetItem(QString::number(r + 1));
        // The N cells are enabled but neither editable nor selectable.
        n->setFlags(Qt::ItemIsEnabled);
        fGrid->setItem(r, 0, n);
        fGrid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("1")));
    }
    // Must stay in the order of fEdits: PD, PDMIN, PDINCR, DIAMINCR.
    const double values[] = {p.PD, p.PDMIN, p.PDINCR, p.DIAMINCR};
    for (size_t i = 0; i < fEdits.size(); ++i) {
        fEdits[i]->SetUnits(p.Units());
        LoadNumber(fEdits[i], values[i]);
    }
    // The clamp keeps the loop inside the fixed table: NPOINTPD 12 fills 10 rows, and 0 or a
    // negative count fills none.
    const int n = std::clamp(p.NPOINTPD, 0, kMaxPoints);
    for (int r = 0; r < n; ++r)
        fGrid->item(r, 1)->setText(QString::fromStdString(FormatGeneral(p.PDSETT[static_cast<size_t>(r)], 15)));
    // the rows follow the number of points as the entry shows it (1 ... 10)
    LoadNumber(fNumber, p.NPOINTPD);
    // Called directly because textChanged does not fire when the shown count text is unchanged.
    EditNumberChange();
    // setChecked above emits no clicked, so the enabled state is applied here.
    CheckBox1Click();
}

bool TfrmDesignCharts::Store() {
    TProgramData& p = Project();
    // a cell being typed into: leaving it puts its text into the cell
    const QModelIndex current = fGrid->currentIndex();
    if (current.isValid()) {
        fGrid->setCurrentIndex(QModelIndex());
        fGrid->setCurrentIndex(current);
    }
    std::vector<std::string> cells;
    // All kMaxPoints cells are read, hidden rows included; StoreSettlements gets the point count
    // with them.
    for (int r = 0; r < kMaxPoints; ++r) cells.push_back(fGrid->item(r, 1)->text().trimmed().toStdString());
    const TSettlementStore s = StoreSettlements(p, StoredNumber(fNumber), cells);
    // On a refusal nothing is assigned, not even the check box or the four reals.
    if (!s.OK) {
        PromptsFor(this).Information(this, QString::fromStdString(s.Message));
        return false;
    }
    bool changed = s.Changed;
    // Assign is written first so it always runs; with changed first, the || would skip every later
    // assignment once one field had changed.
    changed = Assign(p.IChart, fCheck->isChecked() ? 1 : 0) || changed;
    changed = Assign(p.PD, StoredNumber(fEdits[0])) || changed;
    changed = Assign(p.PDMIN, StoredNumber(fEdits[1])) || changed;
    changed = Assign(p.PDINCR, StoredNumber(fEdits[2])) || changed;
    changed = Assign(p.DIAMINCR, StoredNumber(fEdits[3])) || changed;
    if (changed) MarkChanged();
    return true;
}

}  // namespace korvan::desk::ui
