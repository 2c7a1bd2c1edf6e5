#pragma once
// The grid-table editor TTableForm: a table view over a TGridTableModel
// (the TGridTable) with Add, Insert and Delete Row, drop-down lists in enum
// cells, buttons in nested-table cells, the table's comments under the
// buttons. Cell texts are written through the table, which evaluates
// expressions and checks limits; a refused entry is shown and keeps the cell
// (and the window) until it is corrected. TTableEditors shows a table's editor as a
// child window of the main window (Show) or in a modal dialog (ShowModal).
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <vector>

#include "grid_table.h"
#include "widgets/child_commit.h"
#include "widgets/grid_table_model.h"

class QLabel;
class QMdiArea;
class QPushButton;

namespace korvan::desk::ui {

class TTableEditors;

// The grid: knows its open cell editor and reports Enter. The cell access
// by row and column (named as in QTableWidget where they do the same) reads
// and writes through the model, as typing into the cell does.
class TGrid : public QTableView {
    Q_OBJECT
public:
    explicit TGrid(QWidget* parent = nullptr);
    int rowCount() const { return model() ? model()->rowCount() : 0; }
    int columnCount() const { return model() ? model()->columnCount() : 0; }
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int column);
    QWidget* cellWidget(int row, int column) const;
    QString CellText(int row, int column) const;
    // The text entered into the cell (stored, or refused and kept).
    void SetCellText(int row, int column, const QString& text);
    QString HeaderText(int column) const;
    // Writes and closes an open cell editor.
    void CommitOpenEditor();
    QWidget* OpenEditor() const { return fEditor; }
    void SetOpenEditor(QWidget* e) { fEditor = e; }
    // Enter was pressed in the open cell editor.
    void SetEnterInEditor() { fEnterInEditor = true; }

signals:
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QPointer<QWidget> fEditor;
    bool fEnterInEditor = false;
};

class TTableForm : public QWidget, public TChildCommit {
    Q_OBJECT
public:
    TTableForm(TGridTable* table, TTableEditors* host, bool modal, QWidget* parent = nullptr);
    ~TTableForm() override;

    TGridTable* Table() const { return fTable; }
    bool IsModal() const { return fModal; }
    TGrid* Grid() const { return fGrid; }
    // The buttons and the comment label are found by their object names:
    // "BtnAdd", "BtnIns", "BtnDel", "Comments".
    int RowsVisible() const { return fRowsVisible; }

    // Grid column of a table column (-1 when hidden) and back.
    int GridColumn(int tableColumn) const { return fModel->ModelColumn(tableColumn); }
    int TableColumn(int gridColumn) const { return fModel->TableColumn(gridColumn); }

    // Rebuilds the grid from the table.
    void Refresh();
    // Commits the current cell; false when its entry is refused.
    bool CommitPending() override;
    // Choosing item `index` of an enum cell's drop-down list.
    void ChooseItem(int row, int tableColumn, int index);
    void AddRow();
    void InsertRow();
    void DeleteRow();
    // Enter: down one row, from the last row to the next column's first.
    void MoveNext();
    // The editor is no longer bound to its table (the table is gone).
    void Detach();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void PlaceCellWidgets();
    void OnEntryRefused(const QModelIndex& index, const QString& message);
    void OnCurrentChanged(const QModelIndex& current);
    void DiscardNested(int row);
    void FitSize();

    TGridTable* fTable;
    TTableEditors* fHost;
    bool fModal;
    TGridTableModel* fModel;
    TGrid* fGrid;
    QPushButton* fBtnAdd;
    QPushButton* fBtnIns;
    QPushButton* fBtnDel;
    QLabel* fComments;
    int fRowsVisible = 1;
};

class TTableEditors : public QObject {
    Q_OBJECT
public:
    explicit TTableEditors(QMdiArea* area, QObject* parent = nullptr);
    ~TTableEditors() override;

    // Modeless editor (a child window of the main window); nothing when the
    // table has no visible column.
    TTableForm* Show(TGridTable* table);
    // Modal editor; returns after it closed.
    void ShowModal(TGridTable* table);
    TTableForm* FormOf(const TGridTable* table) const;
    // Frees the editor of the table and of the tables nested in it.
    void Hide(TGridTable* table);
    // Closes the editor of a table that is about to go (not touched).
    void Discard(const TGridTable* table);
    void CloseAll();
    // Every open editor rebuilt (after a unit switch, for instance).
    void RefreshAll();
    QList<TTableForm*> Forms() const;

    // Used by TTableForm.
    void Forget(const TGridTable* table);
    // A form stored a change into its table (a cell, a row, a choice).
    void ReportEdit() { emit Edited(); }

signals:
    // A table was changed through an editor: the undo history records it.
    void Edited();

private:
    QMdiArea* fArea;
    QHash<const TGridTable*, QPointer<TTableForm>> fForms;
};

}  // namespace korvan::desk::ui
