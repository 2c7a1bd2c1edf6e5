/*
 * Implements the grid-table editor. TGrid is a table view that tracks its open cell editor and
 * turns Enter into EnterPressed. TTableForm places the grid over a TGridTableModel together with
 * row buttons and the table's comments, puts combo boxes and buttons over enum and nested-table
 * cells, and sizes itself to the visible rows. TTableEditors keeps at most one live form per table
 * in a hash and opens it as an MDI child or inside a modal dialog. A refused entry stays pending
 * in the model, and the form pins the selection and refuses to close until CommitPending succeeds.
 */
#include "widgets/grid_editor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "errors.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Remembers the open cell editor in the grid.
class TCellDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent, so the delegate is deleted together with the grid.
    explicit TCellDelegate(TGrid* grid) : QStyledItemDelegate(grid), fGrid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        // Each new editor is recorded so that CommitOpenEditor can write it before row operations
        // or before closing.
        fGrid->SetOpenEditor(e);
        return e;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Only marks the Enter key; the base class still commits and closes the editor, and
            // TGrid::closeEditor emits EnterPressed afterwards.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) fGrid->SetEnterInEditor();
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TGrid* fGrid;
};

// The grid's height never exceeds this many rows; any further rows scroll.
constexpr int kMaxRowsVisible = 10;

}  // namespace

// ---- grid ----------------------------------------------------------------------

TGrid::TGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new TCellDelegate(this));
    // Any trigger, typing included, opens a cell editor.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TGrid::setCurrentCell(int row, int column) {
    if (model()) setCurrentIndex(model()->index(row, column));
}

QWidget* TGrid::cellWidget(int row, int column) const {
    return model() ? indexWidget(model()->index(row, column)) : nullptr;
}

QString TGrid::CellText(int row, int column) const {
    return model() ? model()->index(row, column).data().toString() : QString();
}

void TGrid::SetCellText(int row, int column, const QString& text) {
    if (model()) model()->setData(model()->index(row, column), text);
}

QString TGrid::HeaderText(int column) const {
    return model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
}

void TGrid::CommitOpenEditor() {
    if (QWidget* e = fEditor) {
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

void TGrid::keyPressEvent(QKeyEvent* e) {
    // Enter pressed outside an open editor moves to the next cell through MoveNext instead of
    // starting an edit.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        emit EnterPressed();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void TGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Cleared before the base class closes the editor, so fEditor never names a closed editor.
    if (editor == fEditor) fEditor = nullptr;
    QTableView::closeEditor(editor, hint);
    // Emitted only after the base class has closed the editor, so MoveNext sees the committed text
    // and any pending refusal.
    if (fEnterInEditor) {
        fEnterInEditor = false;
        emit EnterPressed();
    }
}

// ---- editor window -------------------------------------------------------------

TTableForm::TTableForm(TGridTable* table, TTableEditors* host, bool modal, QWidget* parent)
    : QWidget(parent), fTable(table), fHost(host), fModal(modal) {
    auto* lay = new QVBoxLayout(this);
    // Margins and spacing scale with the screen: at 96 dpi they are 96/20 = 4 pixels, and never
    // less than 2.
    const int m = std::max(2, logicalDpiX() / 20);
    lay->setContentsMargins(m, m, m, m);
    lay->setSpacing(m);
    fModel = new TGridTableModel(this);
    fGrid = new TGrid(this);
    fGrid->setModel(fModel);
    lay->addWidget(fGrid);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(m);
    fBtnAdd = new QPushButton(QStringLiteral("&Add Row"), this);
    fBtnIns = new QPushButton(QStringLiteral("&Insert Row"), this);
    fBtnDel = new QPushButton(QStringLiteral("&Delete Row"), this);
    for (auto* b : {fBtnAdd, fBtnIns, fBtnDel}) {
        // Not auto-default, so Enter inside the dialog does not click these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    lay->addLayout(buttons);
    fComments = new QLabel(this);
    fBtnAdd->setObjectName(QStringLiteral("BtnAdd"));
    fBtnIns->setObjectName(QStringLiteral("BtnIns"));
    fBtnDel->setObjectName(QStringLiteral("BtnDel"));
    fComments->setObjectName(QStringLiteral("Comments"));
    fComments->setWordWrap(false);
    fComments->setTextFormat(Qt::PlainText);
    lay->addWidget(fComments);
    lay->addStretch(1);  // a larger window keeps the grid at the top

    connect(fBtnAdd, &QPushButton::clicked, this, &TTableForm::AddRow);
    connect(fBtnIns, &QPushButton::clicked, this, &TTableForm::InsertRow);
    connect(fBtnDel, &QPushButton::clicked, this, &TTableForm::DeleteRow);
    connect(fModel, &TGridTableModel::entryRefused, this, &TTableForm::OnEntryRefused);
    connect(fModel, &TGridTableModel::entryStored, this, [this] {
        if (fHost) fHost->ReportEdit();
    });
    connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTableForm::OnCurrentChanged);
    connect(fGrid, &TGrid::EnterPressed, this, &TTableForm::MoveNext);

    if (fTable) {
        // Before the first Refresh the table is filled up to its minimum rows. At most 10 rows are
        // shown: 25 rows show 10, and 3 rows show 3.
        fTable->TopUpToMinRows();
        fRowsVisible = std::min(fTable->RowCount(), kMaxRowsVisible);
    }
    Refresh();
}

TTableForm::~TTableForm() {
    if (fHost && fTable) fHost->Forget(fTable);
}

void TTableForm::Detach() {
    fTable = nullptr;
    fModel->SetTable(nullptr);
}

void TTableForm::Refresh() {
    if (!fTable) return;
    TGridTable& t = *fTable;
    setWindowTitle(Q(t.Title()));
    fModel->SetTable(fTable);
    const int rows = t.RowCount();
    // Keeps the visible count between min(rows, 1) and min(rows, 10). For example, 4 rows with
    // fRowsVisible 10 give 4, and 0 rows give 0.
    fRowsVisible = std::clamp(fRowsVisible, std::min(rows, 1), std::min(rows, kMaxRowsVisible));

    const QFontMetrics fm = fGrid->horizontalHeader()->fontMetrics();
    const double ppi = logicalDpiX();
    // fixed column: the row group number under the top-left text
    fGrid->setColumnWidth(0, std::max(fm.horizontalAdvance(Q(t.TopLeft) + "  "), static_cast<int>(ppi / 3)));
    for (int gc = 1; gc < fModel->columnCount(); ++gc) {
        const TColumn& col = t.GetColumn(TableColumn(gc));
        int widest = 0;
        // A header spread over several lines is sized by its widest line.
        for (const QString& l : fGrid->HeaderText(gc).split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(l + "  "));
        double minInches = 0.5;
        if (col.Type() == ColumnType::Enum) minInches = 1.5;
        if (col.Type() == ColumnType::Table) minInches = 2.0;
        // A string column supplies its own minimum width in inches, which replaces the default for
        // its type.
        if (auto* s = dynamic_cast<const TStringColumn*>(&col)) minInches = s->MinWidth;
        // The width is the larger of the minimum in pixels and the header width: at 96 dpi an enum
        // column is at least 144 pixels wide.
        fGrid->setColumnWidth(gc, std::max(static_cast<int>(minInches * ppi), widest));
    }
    PlaceCellWidgets();

    // The row buttons appear only when the row count can vary. Add and Insert stop at MaxRows, and
    // Delete stops at MinRows.
    const bool rowsEditable = t.MinRows() != t.MaxRows();
    for (auto* b : {fBtnAdd, fBtnIns, fBtnDel}) b->setVisible(rowsEditable);
    fBtnAdd->setEnabled(rows != t.MaxRows());
    fBtnIns->setEnabled(rows != t.MaxRows());
    fBtnDel->setEnabled(t.MinRows() < rows);
    QString comments = Q(t.Comments);
    // Turns CR LF and lone CR line breaks into \n for the plain-text label.
    comments.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    fComments->setText(comments);
    fComments->setVisible(!comments.isEmpty());
    FitSize();
}

// Lists in the enum cells and buttons in the nested-table cells (a reset of
// the model removes them, so they are placed after each one).
void TTableForm::PlaceCellWidgets() {
    // Called only from Refresh after its null check, so fTable is set.
    TGridTable& t = *fTable;
    for (int r = 0; r < t.RowCount(); ++r)
        for (int gc = 1; gc < fModel->columnCount(); ++gc) {
            const int c = TableColumn(gc);
            TColumn& col = t.GetColumn(c);
            const QModelIndex index = fModel->index(r, gc);
            if (col.Type() == ColumnType::Enum) {
                auto& e = static_cast<TEnumColumn&>(col);
                auto* combo = new QComboBox;
                for (const auto& n : e.Names) combo->addItem(Q(n));
                // Enum values count from 1 and list items from 0, so value 1 selects item 0.
                combo->setCurrentIndex(e.GetIntValue(r) - 1);
                // The row and the table column are captured by value. ChooseItem checks the row
                // again, because the widget may outlive a row change until the next Refresh.
                connect(combo, &QComboBox::activated, this, [this, r, c](int item) { ChooseItem(r, c, item); });
                fGrid->setIndexWidget(index, combo);
            } else if (col.Type() == ColumnType::Table) {
                auto& tc = static_cast<TTableColumn&>(col);
                auto* button = new QPushButton(Q(tc.ButtonCaption(r)));
                button->setAutoDefault(false);
                connect(button, &QPushButton::clicked, this, [this, c, r] {
                    // The table may have been detached or may have lost rows since the button was
                    // placed.
                    if (!fTable || r >= fTable->RowCount()) return;
                    TGridTable* nested = fTable->GetObjValue(c, r);
                    if (!nested || !fHost) return;
                    // A nested table opens in the same way as its holder: as a modal dialog when
                    // opened from a modal editor.
                    if (fModal)
                        fHost->ShowModal(nested);
                    else
                        fHost->Show(nested);
                });
                fGrid->setIndexWidget(index, button);
            }
        }
}

void TTableForm::FitSize() {
    // The width is the frame plus every column, plus the scroll bar when there are more rows than
    // are visible. The height holds the header and fRowsVisible rows, at least one.
    int w = 2 * fGrid->frameWidth() + 2;
    for (int c = 0; c < fGrid->columnCount(); ++c) w += fGrid->columnWidth(c);
    const int rows = fGrid->rowCount();
    if (rows > fRowsVisible) w += fGrid->verticalScrollBar()->sizeHint().width();
    const int rowH = rows > 0 ? fGrid->rowHeight(0) : fGrid->verticalHeader()->defaultSectionSize();
    const int h = 2 * fGrid->frameWidth() + 2 + fGrid->horizontalHeader()->sizeHint().height() +
                  rowH * std::max(1, fRowsVisible);
    // The width is capped at 900 pixels. The maximum height leaves room for a horizontal scroll
    // bar.
    fGrid->setMinimumSize(std::min(w, 900), h);
    fGrid->setMaximumHeight(h + fGrid->horizontalScrollBar()->sizeHint().height());
    adjustSize();
    // The enclosing MDI subwindow is resized to the new form size as well.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->adjustSize();
}

void TTableForm::OnEntryRefused(const QModelIndex& index, const QString& message) {
    PromptsFor(this).Information(this, message);
    // the refused entry keeps the cell: back to it for correction
    QPointer<TTableForm> self(this);
    // Queued so the grid finishes the edit that caused the refusal before the cell is reopened.
    // The persistent index follows model changes, and nothing happens if the refusal was resolved
    // in the meantime.
    QTimer::singleShot(0, this, [self, index = QPersistentModelIndex(index)] {
        if (!self || !self->fModel->Pending() || !index.isValid()) return;
        // Signals are blocked so that OnCurrentChanged does not react to this move.
        QSignalBlocker block(self->fGrid->selectionModel());
        self->fGrid->setCurrentIndex(index);
        self->fGrid->edit(index);
    });
}

void TTableForm::OnCurrentChanged(const QModelIndex& current) {
    const std::optional<QModelIndex> pending = fModel->Pending();
    // While a cell is pending, any move of the current index elsewhere is undone, which keeps the
    // user on that cell.
    if (pending && *pending != current) {
        // selection of another cell is refused while an entry is refused
        QSignalBlocker block(fGrid->selectionModel());
        fGrid->setCurrentIndex(*pending);
    }
}

bool TTableForm::CommitPending() {
    if (!fTable) return true;
    // The open editor is written first so that its text reaches the model before the pending entry
    // is retried.
    fGrid->CommitOpenEditor();
    return fModel->RetryPending();
}

void TTableForm::DiscardNested(int row) {
    if (!fTable || !fHost || row < 0 || row >= fTable->RowCount()) return;
    for (int c = 0; c < fTable->ColCount(); ++c)
        if (fTable->GetColumn(c).Type() == ColumnType::Table)
            if (TGridTable* nested = fTable->GetObjValue(c, row)) fHost->Discard(nested);
}

void TTableForm::ChooseItem(int row, int tableColumn, int index) {
    if (!fTable || row >= fTable->RowCount()) return;
    auto* e = dynamic_cast<TEnumColumn*>(&fTable->GetColumn(tableColumn));
    if (!e) return;
    // Only a different item counts as a change; the stored value is the item index plus 1.
    if (e->GetIntValue(row) != index + 1) {
        // The editors of the row's nested tables are closed before the choice replaces those
        // tables.
        if (tableColumn == 0) DiscardNested(row);  // the row's nested table is replaced
        fTable->SetChanged(true);
        e->ChooseItem(row, index);
        if (fHost) fHost->ReportEdit();
    }
    // Queued because Refresh rebuilds the combo boxes, including the one whose activated signal is
    // being handled right now.
    QTimer::singleShot(0, this, [self = QPointer<TTableForm>(this)] {
        if (self) self->Refresh();
    });
}

void TTableForm::AddRow() {
    if (!fTable || !CommitPending()) return;
    // When every row was visible, the view grows by one row group, up to 10. For example, 4
    // visible of 4 rows with groups of 2 become 6.
    if (fRowsVisible >= fTable->RowCount()) fRowsVisible = std::min(fRowsVisible + fTable->RowGroup(), kMaxRowsVisible);
    fTable->SetChanged(true);
    fTable->AddRowGroup();
    Refresh();
    if (fHost) fHost->ReportEdit();
    fGrid->scrollToBottom();
}

void TTableForm::InsertRow() {
    if (!fTable || !CommitPending()) return;
    const int row = fGrid->currentRow();
    // currentRow is -1 when no cell is current.
    if (row < 0 || row >= fTable->RowCount()) {
        PromptsFor(this).Information(this, QStringLiteral("Grid.Row not in valid range"));
        return;
    }
    fTable->SetChanged(true);
    if (fRowsVisible >= fTable->RowCount()) fRowsVisible = std::min(fRowsVisible + fTable->RowGroup(), kMaxRowsVisible);
    fTable->InsertRowGroup(row);
    Refresh();
    if (fHost) fHost->ReportEdit();
}

void TTableForm::DeleteRow() {
    if (!fTable) return;
    fGrid->CommitOpenEditor();
    // Unlike Add and Insert, a refused entry is dropped here instead of being retried, so it
    // cannot block a deletion.
    fModel->DropPending();
    const int row = fGrid->currentRow();
    if (row < 0 || row >= fTable->RowCount()) {
        PromptsFor(this).Information(this, QStringLiteral("Grid.Row not in valid range"));
        return;
    }
    // At the minimum row count nothing is deleted.
    if (fTable->RowCount() <= fTable->MinRows()) return;
    fTable->SetChanged(true);
    // A whole row group is deleted. For example, with groups of 3, row 7 removes rows 6 to 8, and
    // the editors of their nested tables are discarded first.
    const int start = row - row % fTable->RowGroup();
    for (int r = start; r < start + fTable->RowGroup(); ++r) DiscardNested(r);
    fTable->DeleteRowGroup(row);
    Refresh();
    if (fHost) fHost->ReportEdit();
}

void TTableForm::MoveNext() {
    // No cursor movement while an entry is refused.
    if (!fTable || fModel->Pending()) return;
    const int rows = fGrid->rowCount();
    if (rows == 0) return;
    int r = fGrid->currentRow(), c = fGrid->currentColumn();
    std::vector<int> editable;
    for (int gc = 1; gc < fGrid->columnCount(); ++gc)
        if (fModel->Editable(gc)) editable.push_back(gc);
    if (editable.empty()) return;
    // Moves down one row. From the last row, or with no current row, it jumps to row 0 of the next
    // editable column and wraps to the first one. For example, editable columns 1, 3 and 4 with
    // the current column 4 lead to column 1.
    if (r < rows - 1 && r >= 0) {
        ++r;
    } else {
        auto it = std::upper_bound(editable.begin(), editable.end(), c);
        c = it == editable.end() ? editable.front() : *it;
        r = 0;
    }
    // Moving down from a read-only column lands on the first editable column instead.
    if (!fModel->Editable(c)) c = editable.front();
    fGrid->setCurrentCell(r, c);
}

void TTableForm::closeEvent(QCloseEvent* e) {
    // A refused entry keeps the window open.
    if (!CommitPending()) {
        e->ignore();
        return;
    }
    if (fHost && fTable) {
        // nested editors go with their holder's
        for (TTableForm* f : fHost->Forms())
            if (f != this && f->Table() && f->Table()->Holder() == fTable) f->close();
        fHost->Forget(fTable);
    }
    // With fTable cleared, the destructor skips Forget, which has already been done above.
    Detach();
    e->accept();
}

// ---- editors of the tables ---------------------------------------------------------

TTableEditors::TTableEditors(QMdiArea* area, QObject* parent) : QObject(parent), fArea(area) {}

TTableEditors::~TTableEditors() = default;

TTableForm* TTableEditors::FormOf(const TGridTable* table) const {
    auto it = fForms.find(table);
    // The entry of a form that has already been deleted reads as null through its QPointer.
    return it == fForms.end() ? nullptr : it->data();
}

QList<TTableForm*> TTableEditors::Forms() const {
    QList<TTableForm*> list;
    // Skips entries whose forms have been deleted.
    for (const auto& f : fForms)
        if (f) list << f.data();
    return list;
}

void TTableEditors::Forget(const TGridTable* table) { fForms.remove(table); }

namespace {
bool AnyVisibleColumn(const TGridTable& t) {
    for (int c = 0; c < t.ColCount(); ++c)
        if (t.GetColumn(c).Visible) return true;
    return false;
}
}  // namespace

TTableForm* TTableEditors::Show(TGridTable* table) {
    // A table with no visible column gets no editor.
    if (!table || !AnyVisibleColumn(*table)) return nullptr;
    // An existing editor is brought to the front instead of opening a second one.
    if (TTableForm* f = FormOf(table)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
            if (sub->isMinimized()) sub->showNormal();
            sub->show();
            if (fArea) fArea->setActiveSubWindow(sub);
        } else {
            f->show();
            f->raise();
            f->activateWindow();
        }
        return f;
    }
    auto* form = new TTableForm(table, this, false);
    fForms.insert(table, form);
    if (fArea) {
        QMdiSubWindow* sub = fArea->addSubWindow(form);
        // The subwindow deletes itself and the form on close, and the form's destructor then
        // forgets the table.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        sub->adjustSize();
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    return form;
}

void TTableEditors::ShowModal(TGridTable* table) {
    if (!table || !AnyVisibleColumn(*table)) return;
    // The dialog lives on the stack. exec blocks until it closes, and the form, as its child, is
    // destroyed with it when this function returns.
    QDialog dlg(fArea ? fArea->window() : nullptr);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* form = new TTableForm(table, this, true, &dlg);
    // Registered like a modeless form, so Hide and Discard can reach it while the dialog runs.
    fForms.insert(table, form);
    lay->addWidget(form);
    dlg.setWindowTitle(form->windowTitle());
    // closing the dialog commits the current cell first; a refused entry keeps it open
    class TCloseGuard : public QObject {
    public:
        TCloseGuard(TTableForm* f, QObject* parent) : QObject(parent), fForm(f) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close && fForm && !fForm->CommitPending()) {
                e->ignore();
                return true;
            }
            return false;
        }
        QPointer<TTableForm> fForm;
    };
    // The filter sees the dialog's close event first and refuses it while an entry stays refused.
    dlg.installEventFilter(new TCloseGuard(form, &dlg));
    dlg.exec();
    // The form lives until dlg is destroyed, so the table is forgotten here, as soon as exec
    // returns.
    Forget(table);
}

void TTableEditors::Hide(TGridTable* table) {
    // The editors of the tables this one holds go first.
    for (TTableForm* f : Forms())
        if (f->Table() && f->Table()->Holder() == table) Hide(f->Table());
    Discard(table);
}

void TTableEditors::Discard(const TGridTable* table) {
    if (TTableForm* f = FormOf(table)) {
        // Removed and detached before the window closes, so that closeEvent and the destructor
        // neither touch the table nor forget it.
        fForms.remove(table);
        f->Detach();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            sub->close();
        else if (auto* dlg = qobject_cast<QDialog*>(f->parentWidget()))
            dlg->reject();
        else
            f->close();
    }
}

void TTableEditors::CloseAll() {
    // Forms() is a snapshot, so Discard can remove entries during the loop. clear() then drops any
    // entries left for deleted forms.
    for (TTableForm* f : Forms()) Discard(f->Table());
    fForms.clear();
}

void TTableEditors::RefreshAll() {
    // A detached form ignores Refresh.
    for (TTableForm* f : Forms()) f->Refresh();
}

}  // namespace korvan::desk::ui
