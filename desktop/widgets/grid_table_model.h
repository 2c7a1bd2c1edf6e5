#pragma once
// TGridTableModel: a TGridTable as a Qt table model for the grid-table
// editor. Column 0 holds the row-group number under the table's top-left
// text; then one column per visible table column. Texts are written through
// the table, which evaluates expressions and checks limits. A refused text
// stays in its cell (shown, not stored) until it is corrected or dropped,
// and entryRefused reports it with the table's message.
#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "grid_table.h"

namespace korvan::desk::ui {

class TGridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows `table` (nullptr: nothing); also after its rows or columns changed.
    void SetTable(TGridTable* table);
    TGridTable* Table() const { return fTable; }

    // Model column of a table column (-1 when hidden) and back.
    int ModelColumn(int tableColumn) const;
    int TableColumn(int modelColumn) const;
    // Cells that take typed text (not the number column, lists or nested tables).
    bool Editable(int modelColumn) const;

    // The cell whose text was refused, if any.
    std::optional<QModelIndex> Pending() const;
    // Writes the refused text again; false (reported again) while it is refused.
    bool RetryPending();
    void DropPending() { fPending.reset(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void entryRefused(const QModelIndex& index, const QString& message);
    // A typed entry was stored into the table.
    void entryStored();

private:
    struct TPending {
        int Row;
        int Column;
        QString Text;
    };
    TGridTable* fTable = nullptr;
    std::vector<int> fVisibleCols;  // table column of model column k + 1
    std::optional<TPending> fPending;
};

}  // namespace korvan::desk::ui
