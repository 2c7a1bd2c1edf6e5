/*
 * Edits the soil layers through a grid with two heading rows and one row per layer. Each layer row
 * holds an edit button, a type combo and one TDataEdit per number cell, all showing fSheet, a
 * TSoilLayerSheet loaded from the project tables. Load fills the sheet and BuildGrid reuses, adds
 * or drops row controls to match it. A validated cell goes into the sheet at once, and Store
 * writes the sheet back into the tables. Adding, inserting, deleting and changing a type act on
 * the sheet and the tables immediately and then rebuild the grid. Focus on any row control sets
 * the sheet's focus layer, which deletion acts on.
 */
#include "data_entry/layer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data_entry/soil_parameter_dialog.h"
#include "host/desktop_host.h"
#include "program_data.h"
#include "unit_tokens.h"
#include "widgets/data_edit_widget.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

// Combo item i stands for layer type i + 1, as ShowRow and ComboChange assume, so the order must
// not change.
const std::array<const char*, 9> kLayerTypeCaptions = {
    "sand (FHWA Spec.)",
    "clay (FHWA Spec.)",
    "shale (Reese &Aurora)",
    "strong rock (FHWA-side frict. or end bear.)",
    "decomposed rock/gravel (FHWA Spec.)",
    "weak rock (FHWA Spec.)",
    "strong rock (side friction + end bearing)",
    "gravelly sand (Rollins et al)",
    "gravel (Rollins et al)",
};

namespace {

// Rows 0 and 1 are headings; layer k sits in grid row k + 2.
constexpr int kHeadingRows = 2;
// One minimum width per possible column; the grid uses the first 2 + NumberCells of them.
constexpr std::array<int, 7> kColumnWidths = {90, 207, 94, 106, 106, 100, 100};
constexpr int kGridHeight = 186;
constexpr int kRowHeight = 25;

// The grid's least width in each mode; BuildGrid takes the larger of this and the measured width.
int GridWidth(bool lrfd) { return lrfd ? 841 : 641; }

// One note, long enough to be written on two source lines.
constexpr const char* kNoLimitsNote =
    "** If entries are left as zero, the program assumes no limits in side friction and end bearing computed by "
    "the program";

// What a number cell holds, with its unit (headings and cells show it).
QString CellTip(int cell, int units) {
    // Indexed by the cell number, so cell must lie between 0 and 4.
    static const char* const kTips[] = {"Depth at the bottom of the layer", "Maximum unit side friction; 0: no limit",
                                        "Maximum unit end bearing; 0: no limit",
                                        "LRFD resistance factor for side friction (greater than 0, at most 1)",
                                        "LRFD resistance factor for end bearing (greater than 0, at most 1)"};
    const std::string unit = ExpandEditUnits(LayerCellUnits(cell), units);
    // A cell without units gets the bare tip; otherwise the expanded unit is added in parentheses.
    return QString::fromUtf8(kTips[cell]) + (unit.empty() ? QString() : " (" + QString::fromStdString(unit) + ")");
}

// Shown as labels below the grid, in this order.
const char* const kNotes[] = {
    "Notes:",
    "* Bottom of last layer must be deeper than the shaft bottom plus two pile diameters.",
    kNoLimitsNote,
    "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.",
};

}  // namespace

TDlgSoilLayers::TDlgSoilLayers(TDesktopHost& host, QWidget* parent) : TDataForm(host, parent) {
    setWindowTitle(QStringLiteral("Soil Layers"));
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    auto* group = new QGroupBox(QStringLiteral("Layers Definition"), this);
    auto* g = new QVBoxLayout(group);
    fGrid = new QTableWidget(group);
    fGrid->horizontalHeader()->hide();
    fGrid->verticalHeader()->hide();
    // The grid itself is never edited; all input goes through the cell widgets.
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setSelectionMode(QAbstractItemView::NoSelection);
    fGrid->setFocusPolicy(Qt::NoFocus);
    fGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    g->addWidget(fGrid);
    auto* buttons = new QHBoxLayout;
    fIns = new QPushButton(QStringLiteral("Insert Layer"), group);
    fAdd = new QPushButton(QStringLiteral("Add Layer"), group);
    fDel = new QPushButton(QStringLiteral("Delete Layer"), group);
    fConfirm = new QCheckBox(QStringLiteral("Confirm Deletion"), group);
    // Deletion asks first unless the user clears this box.
    fConfirm->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(fIns), static_cast<QWidget*>(fAdd), static_cast<QWidget*>(fDel),
                       static_cast<QWidget*>(fConfirm)})
        buttons->addWidget(w);
    buttons->addStretch();
    g->addLayout(buttons);
    lay->addWidget(group);
    for (const char* n : kNotes) lay->addWidget(new QLabel(QString::fromUtf8(n), this));
    fClose = new QPushButton(QStringLiteral("Close"), this);
    lay->addWidget(fClose, 0, Qt::AlignRight);
    for (QPushButton* b : {fIns, fAdd, fDel, fClose}) b->setAutoDefault(false);

    connect(fAdd, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
    connect(fIns, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
    connect(fDel, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);
    // Closing through the sub window makes the form's closeEvent store the layers or refuse the
    // close.
    connect(fClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

QPushButton* TDlgSoilLayers::EditButton(int layer) const {
    // An index outside the rows gives nullptr instead of failing.
    return layer >= 0 && layer < static_cast<int>(fRows.size()) ? fRows[static_cast<size_t>(layer)].Button : nullptr;
}
QComboBox* TDlgSoilLayers::TypeList(int layer) const {
    return layer >= 0 && layer < static_cast<int>(fRows.size()) ? fRows[static_cast<size_t>(layer)].Combo : nullptr;
}
TDataEdit* TDlgSoilLayers::CellEdit(int layer, int cell) const {
    if (layer < 0 || layer >= static_cast<int>(fRows.size()) || cell < 0 || cell >= fSheet.NumberCells()) return nullptr;
    return fRows[static_cast<size_t>(layer)].Edits[static_cast<size_t>(cell)];
}

QList<TDataEdit*> TDlgSoilLayers::StoredEdits() const {
    // the rows' entries only: those of removed rows may not be freed yet
    QList<TDataEdit*> edits;
    for (const RowControls& row : fRows)
        for (int c = 0; c < fSheet.NumberCells(); ++c) edits << row.Edits[static_cast<size_t>(c)];
    return edits;
}

// ---- the grid -----------------------------------------------------------------------

void TDlgSoilLayers::BuildGrid() {
    const bool lrfd = fSheet.Lrfd();
    // Two fixed columns (button, type), then one column per sheet cell; switching LRFD changes the
    // cell count.
    const int cols = 2 + fSheet.NumberCells();
    // When the column count changes, shrinking to the heading rows frees every row's cell widgets,
    // and fRows is cleared so MakeRow rebuilds each row with the new number of cells.
    if (fGrid->columnCount() != cols) {
        // the controls of the removed or added columns go with the rows
        fGrid->setRowCount(kHeadingRows);
        fRows.clear();
        fGrid->setColumnCount(cols);
    }
    const bool si = Project().Units() == 2;
    const QStringList top = {"Layer", "Soil Type", "Depth at Bottom *", "Max. Side Friction **",
                             "Max. End Bearing **", "LRFD Res. Factor", "LRFD Res. Factor"};
    const QString stress = si ? QStringLiteral("(kN/m^2)") : QStringLiteral("(lb/ft^2)");
    const QStringList second = {"", "", si ? "of each layer (m)" : "of each layer (ft)", stress, stress,
                                "(Side Friction)", "(End Bearing)"};
    // On the first build the table has no rows, so the heading rows are created here.
    fGrid->setRowCount(std::max(fGrid->rowCount(), kHeadingRows));
    const QFontMetrics fm = fGrid->fontMetrics();
    int width = 2 * fGrid->frameWidth();
    for (int c = 0; c < cols; ++c) {
        // Each column is at least its preset width, or wider when a heading needs it. A heading
        // 150 px wide with 7 px average characters needs 164, which beats a preset 106.
        int widest = kColumnWidths[static_cast<size_t>(c)];
        for (int r = 0; r < kHeadingRows; ++r) {
            auto* item = new QTableWidgetItem(r == 0 ? top[c] : second[c]);
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(palette().button());
            // the heading with its unit also as a tip (the cells' tips name the unit too)
            if (c >= 2) item->setToolTip(CellTip(c - 2, Project().Units()));
            fGrid->setItem(r, c, item);
            widest = std::max(widest, fm.horizontalAdvance(item->text()) + 2 * fm.averageCharWidth());
        }
        // a heading in a larger font is never cut
        fGrid->setColumnWidth(c, widest);
        width += widest;
    }
    const int n = fSheet.LayerCount();
    // Fewer layers: cutting table rows frees their cell widgets, and fRows is cut to match so no
    // stale pointers remain.
    if (static_cast<int>(fRows.size()) > n) {
        fGrid->setRowCount(kHeadingRows + n);  // the controls of the removed rows go with them
        fRows.resize(static_cast<size_t>(n));
    }
    fGrid->setRowCount(kHeadingRows + n);
    // More layers: only the new rows get controls; the existing ones are reused.
    for (int k = static_cast<int>(fRows.size()); k < n; ++k) MakeRow(k);
    // Every row is refreshed because an insert or a delete shifts the values below it.
    for (int k = 0; k < n; ++k) ShowRow(k);
    // every column and the scroll bar inside the grid; the window follows
    // its content (an LRFD switch adds two columns while it is open)
    width += fGrid->verticalScrollBar()->sizeHint().width();
    // The grid never gets narrower than the mode's minimum, even if the columns need less.
    fGrid->setFixedSize(std::max(GridWidth(lrfd), width), kGridHeight);
    // inner layout first: the group box around the grid, then the window
    if (QLayout* inner = fGrid->parentWidget()->layout()) inner->activate();
    layout()->activate();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (sub->layout()) sub->layout()->activate();
        // The sub window takes its new hint so it grows or shrinks with a change of column count.
        sub->resize(sub->sizeHint().expandedTo(sub->minimumSizeHint()));
    }
}

void TDlgSoilLayers::MakeRow(int layer) {
    RowControls row{};
    row.Button = new QPushButton(fGrid);
    row.Button->setFixedHeight(kRowHeight);
    row.Button->setAutoDefault(false);
    // Row k's controls always stand for layer k, because rows are added and removed only at the
    // end and ShowRow refreshes their values.
    connect(row.Button, &QPushButton::clicked, this, [this, layer] { ButtonClick(layer); });
    row.Combo = new QComboBox(fGrid);
    for (const char* t : kLayerTypeCaptions) row.Combo->addItem(QString::fromUtf8(t));
    row.Combo->setMaxVisibleItems(9);
    // activated fires only on a user's choice, not on ShowRow's setCurrentIndex, so showing a type
    // never counts as a change.
    connect(row.Combo, &QComboBox::activated, this, [this, layer](int index) { ComboChange(layer, index); });
    const int r = kHeadingRows + layer;
    fGrid->setCellWidget(r, 0, row.Button);
    fGrid->setCellWidget(r, 1, row.Combo);
    for (QWidget* w : {static_cast<QWidget*>(row.Button), static_cast<QWidget*>(row.Combo)}) {
        // eventFilter reads this property on focus to find the row's layer.
        w->setProperty("layer", layer);
        w->installEventFilter(this);
    }
    for (int c = 0; c < fSheet.NumberCells(); ++c) {
        auto* e = new TDataEdit(fGrid);
        e->setProperty("layer", layer);
        e->installEventFilter(this);
        // Only successful validations reach the sheet; a refused cell leaves the sheet's value as
        // it was.
        connect(e, &TDataEdit::Validated, this, [this, layer, c](bool ok) {
            if (ok) EditValidated(layer, c);
        });
        fGrid->setCellWidget(r, 2 + c, e);
        row.Edits[static_cast<size_t>(c)] = e;
    }
    fRows.push_back(row);
}

void TDlgSoilLayers::ShowRow(int layer) {
    const RowControls& row = fRows[static_cast<size_t>(layer)];
    const TSoilLayerSheet::Row& values = fSheet.Layer(layer);
    row.Button->setText(QStringLiteral("Edit Layer %1").arg(layer + 1));
    // a type without caption (0 from a file) shows no selection
    row.Combo->setCurrentIndex(values.Type >= 1 && values.Type <= 9 ? values.Type - 1 : -1);
    for (int c = 0; c < fSheet.NumberCells(); ++c) {
        TDataEdit* e = row.Edits[static_cast<size_t>(c)];
        e->SetUnitsString(QString::fromLatin1(LayerCellUnits(c)));
        e->SetUnits(Project().Units());
        e->setToolTip(CellTip(c, Project().Units()));
        // fShownCells records the shown value, so EditValidated can tell whether the user changed
        // the cell.
        fShownCells.Show(e, values.Values[static_cast<size_t>(c)]);
    }
    // Rules come from the sheet through LayerCellRule, so they are set after the values are shown.
    SetRules(layer);
}

void TDlgSoilLayers::SetRules(int layer) {
    // EditValidated passes layer - 1 and layer + 1, which may be -1 or one past the end; those are
    // ignored.
    if (layer < 0 || layer >= static_cast<int>(fRows.size()) || layer >= fSheet.LayerCount()) return;
    for (int c = 0; c < fSheet.NumberCells(); ++c)
        fRows[static_cast<size_t>(layer)].Edits[static_cast<size_t>(c)]->SetRule(LayerCellRule(fSheet, layer, c));
}

void TDlgSoilLayers::EditValidated(int layer, int cell) {
    TDataEdit* e = CellEdit(layer, cell);
    if (!e) return;
    // Delete acts on the layer whose cell was last validated.
    fSheet.SetFocus(layer);
    // an entry left as it was shown keeps the layer's own value
    if (fShownCells.Touched(e)) fSheet.SetValue(layer, cell, e->Number());
    // a new bottom depth bounds the layers above and below
    if (cell == TSoilLayerSheet::Depth) {
        SetRules(layer - 1);
        SetRules(layer + 1);
    }
}

bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        const QVariant layer = watched->property("layer");
        // Only widgets carrying the layer property move the focus: the row buttons, combos and
        // cell edits.
        if (layer.isValid()) fSheet.SetFocus(layer.toInt());
    }
    // The base result is returned, so the event is not consumed here.
    return TDataForm::eventFilter(watched, e);
}

void TDlgSoilLayers::ShowButtons() {
    fAdd->setEnabled(fSheet.CanAdd());
    fIns->setEnabled(fSheet.CanAdd());
    fDel->setEnabled(fSheet.CanDelete());
}

// ---- activation and write-back -----------------------------------------------------

void TDlgSoilLayers::Load() {
    // NLRFD 1 selects LRFD mode. Reloading the tables replaces whatever the sheet held before.
    fSheet.Load(*Project().Tables, Project().NLRFD == 1);
    BuildGrid();
    ShowButtons();
}

bool TDlgSoilLayers::Store() {
    // Cells were already checked by AcceptEntries, so this Store never refuses; WriteBack reports
    // whether anything changed.
    if (fSheet.WriteBack(*Project().Tables)) MarkChanged();
    return true;
}

// ---- layers ----------------------------------------------------------------------------

void TDlgSoilLayers::ButtonAddClick() {
    if (!fSheet.CanAdd()) return;
    // The tables change at once, so the project is marked changed now rather than at Store.
    fSheet.Add(*Project().Tables);
    BuildGrid();
    // The new layer is last, so scrolling down brings it into view.
    fGrid->scrollToBottom();
    ShowButtons();
    MarkChanged();
}

void TDlgSoilLayers::ButtonInsClick() {
    if (!fSheet.CanAdd()) return;
    fSheet.Insert(*Project().Tables);
    BuildGrid();
    ShowButtons();
    MarkChanged();
}

void TDlgSoilLayers::ButtonDelClick() {
    // With no focused layer nothing is deleted, but the grid is still rebuilt.
    if (fSheet.CanDelete() && fSheet.Focus() >= 0) {
        const bool go = !fConfirm->isChecked() ||
                        PromptsFor(this).ConfirmYesNo(this, QStringLiteral("Do you want to delete soil layer in row %1")
                                                         .arg(fSheet.Focus() + 1)) == TUserPrompts::Answer::Yes;
        if (go) {
            fSheet.Delete(*Project().Tables);
            MarkChanged();
        }
    }
    BuildGrid();
    ShowButtons();
}

void TDlgSoilLayers::ComboChange(int layer, int index) {
    if (layer < 0 || layer >= fSheet.LayerCount()) return;
    // Combo index -1 (no selection) gives type 0.
    const int type = index + 1;  // no selection gives 0
    // Read before ChangeType, which updates the sheet's type.
    const bool differs = fSheet.Layer(layer).Type != type;
    fSheet.ChangeType(*Project().Tables, layer, type);
    if (differs) MarkChanged();
}

void TDlgSoilLayers::ButtonClick(int layer) {
    if (layer < 0 || layer >= fSheet.LayerCount()) return;
    fLayerNumber = layer + 1;
    // the dialog reads the layer table: the grid goes there first
    if (!FormDeactivate()) return;
    fSheet.SetFocus(layer);
    // A modal dialog for layer fLayerNumber, 1-based, with the layer's current type.
    TDlgSoils dialog(Host(), fLayerNumber, fSheet.Layer(layer).Type, this);
    dialog.exec();
}

}  // namespace korvan::desk::ui
