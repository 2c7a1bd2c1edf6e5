#pragma once
// The grid-table editor TTableForm: a string grid over a
// TGridTable with Add, Insert and Delete Row, drop-down lists in enum cells,
// buttons in nested-table cells, the table's comments under the buttons.
// Cell texts are written through the table, which evaluates expressions and
// checks limits; a refused entry is shown and keeps the cell (and the
// window) until it is corrected. TTableEditors shows a table's editor as a
// child window of the main window (Show) or in a modal dialog (ShowModal).
#include <QHash>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>
#include <optional>
#include <vector>

#include "grid_table.h"
#include "widgets/child_commit.h"

class QLabel;
class QMdiArea;
class QPushButton;

namespace korvan::desk::ui {

class TTableEditors;

// The string grid: knows its open cell editor and reports Enter.
class TGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TGrid(QWidget* parent = nullptr);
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
    int GridColumn(int tableColumn) const;
    int TableColumn(int gridColumn) const;

    // Rebuilds the grid from the table.
    void Refresh();
    // Commits the current cell; false when its entry is refused.
    bool CommitPending() override;
    // The cell editor's commit of one cell text (row and table column).
    bool CommitCell(int row, int tableColumn, const QString& text);
    // Choosing item `index` of an enum cell's drop-down list.
    void ChooseItem(int row, int tableColumn, int index);
    void AddRow();
    void InsertRow();
    void DeleteRow();
    // Enter: down one row, from the last row to the next column's first.
    void MoveNext();
    // The editor is no longer bound to its table (the table is gone).
    void Detach() { fTable = nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void RewriteTexts();
    void OnItemChanged(QTableWidgetItem* item);
    void OnCurrentCellChanged(int row, int col, int prevRow, int prevCol);
    void DiscardNested(int row);
    void FitSize();
    bool Editable(int gridColumn) const;

    TGridTable* fTable;
    TTableEditors* fHost;
    bool fModal;
    TGrid* fGrid;
    QPushButton* fBtnAdd;
    QPushButton* fBtnIns;
    QPushButton* fBtnDel;
    QLabel* fComments;
    std::vector<int> fVisibleCols;  // table column of grid column k + 1
    int fRowsVisible = 1;
    bool fRefreshing = false;
    std::optional<std::pair<int, int>> fPending;  // grid cell of a refused entry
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

private:
    QMdiArea* fArea;
    QHash<const TGridTable*, QPointer<TTableForm>> fForms;
};

}  // namespace korvan::desk::ui
