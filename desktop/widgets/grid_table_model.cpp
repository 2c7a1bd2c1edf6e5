/*
 * Adapts a TGridTable to a Qt table model in which model column 0 numbers the row groups and model
 * column k + 1 is the table column at fVisibleCols[k], a map that SetTable builds. Reads go
 * through data and headerData. Writes go through setData to TGridTable::EditCell, which may throw
 * EAssignError or EMathError. A refused text is kept in fPending, one cell at a time, and is shown
 * instead of the stored value. It stays until an accepted write, DropPending or SetTable clears
 * it. The entryRefused and entryStored signals tell the view which way each write went.
 */
#include "widgets/grid_table_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "errors.h"
#include "number_format.h"

namespace korvan::desk::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void TGridTableModel::SetTable(TGridTable* table) {
    // The reset bracket makes views drop every index. The pending cell is cleared because its row
    // or column may not exist in the new table.
    beginResetModel();
    fTable = table;
    fPending.reset();
    fVisibleCols.clear();
    // Only visible columns get a model column: table columns 0, 1 and 2 with 1 hidden give
    // fVisibleCols {0, 2}, shown as model columns 1 and 2.
    if (fTable)
        for (int c = 0; c < fTable->ColCount(); ++c)
            if (fTable->GetColumn(c).Visible) fVisibleCols.push_back(c);
    endResetModel();
}

// Linear search, offset by one for the number column: with {0, 2}, table column 2 gives 2 and
// hidden column 1 gives -1.
int TGridTableModel::ModelColumn(int tableColumn) const {
    for (size_t k = 0; k < fVisibleCols.size(); ++k)
        if (fVisibleCols[k] == tableColumn) return static_cast<int>(k) + 1;
    return -1;
}

int TGridTableModel::TableColumn(int modelColumn) const {
    // Model column 0 is the number column and has no table column, so it gives -1 like any column
    // out of range.
    if (modelColumn < 1 || modelColumn > static_cast<int>(fVisibleCols.size())) return -1;
    return fVisibleCols[static_cast<size_t>(modelColumn - 1)];
}

bool TGridTableModel::Editable(int modelColumn) const {
    const int c = TableColumn(modelColumn);
    if (c < 0 || !fTable) return false;
    // Enum and Table columns take no typed text, so data gives them an empty string and flags
    // leaves them only enabled.
    const ColumnType t = fTable->GetColumn(c).Type();
    return t != ColumnType::Enum && t != ColumnType::Table;
}

std::optional<QModelIndex> TGridTableModel::Pending() const {
    if (!fPending) return std::nullopt;
    return index(fPending->Row, fPending->Column);
}

// The pending cell is copied first because setData resets or replaces fPending. While a text is
// pending, setData skips its unchanged-text shortcut, so the same text reaches EditCell again.
bool TGridTableModel::RetryPending() {
    if (!fPending) return true;
    const TPending p = *fPending;
    return setData(index(p.Row, p.Column), p.Text);
}

int TGridTableModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: an index with a valid parent has no rows below it.
    return parent.isValid() || !fTable ? 0 : fTable->RowCount();
}

int TGridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !fTable ? 0 : static_cast<int>(fVisibleCols.size()) + 1;
}

QVariant TGridTableModel::data(const QModelIndex& index, int role) const {
    if (!fTable || !index.isValid() || index.row() >= fTable->RowCount()) return {};
    const int r = index.row(), mc = index.column();
    if (mc == 0) {
        // Rows are numbered by group: with RowGroup 3, rows 0 to 2 show 1 and rows 3 to 5 show 2.
        if (role == Qt::DisplayRole) return QString::number(r / fTable->RowGroup() + 1);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        // The button brush makes the number column look like a header.
        if (role == Qt::BackgroundRole) return QGuiApplication::palette().button();
        return {};
    }
    // A cell's tip is its column heading's tip, the heading on one line.
    if (role == Qt::ToolTipRole) return headerData(mc, Qt::Horizontal, Qt::ToolTipRole);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (!Editable(mc)) return QString();  // the cell shows its list or button
    // The refused text is returned for both display and edit, so the user sees it and corrects it
    // in place.
    if (fPending && fPending->Row == r && fPending->Column == mc) return fPending->Text;
    const TColumn& col = fTable->GetColumn(TableColumn(mc));
    // a quantity with a unit is shown to the digits its unit needs; the
    // editor gets the stored text
    if (role == Qt::DisplayRole)
        if (auto* real = dynamic_cast<const TFloatColumn*>(&col); real && !real->UnitsString.empty())
            return Q(FormatShown(real->GetFloatValue(r), real->UnitsString, fTable->Units()));
    // Columns without a unit, and every edit role, get the stored text.
    return Q(col.GetStringValue(r));
}

QVariant TGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool tip = role == Qt::ToolTipRole;
    if (!fTable || orientation != Qt::Horizontal || (role != Qt::DisplayRole && !tip)) return {};
    // Section 0 carries the table's top-left text and has no tip.
    if (section == 0) return tip ? QVariant() : QVariant(Q(fTable->TopLeft));
    const int c = TableColumn(section);
    if (c < 0) return {};
    QStringList lines;
    // A heading may span several lines; the display keeps them one per line, and the tip trims
    // each line and joins them with spaces.
    for (const auto& l : fTable->GetColumn(c).DisplayHeadings(fTable->Units())) lines << (tip ? Q(l).trimmed() : Q(l));
    // the tip: the heading on one line, with its unit
    return tip ? lines.join(' ') : lines.join('\n');
}

Qt::ItemFlags TGridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Non-editable cells, the number column included, stay enabled but cannot be selected or
    // edited.
    if (!Editable(index.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TGridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!fTable || role != Qt::EditRole || !index.isValid() || !Editable(index.column())) return false;
    const int r = index.row(), mc = index.column();
    const QString text = value.toString();
    // a cell left as the editor showed it keeps its value, every digit
    if (!fPending && text == Q(fTable->GetColumn(TableColumn(mc)).GetStringValue(r))) return true;
    bool refused = false;
    QString refusal;
    // Only these two refusals are caught; any other exception leaves setData.
    try {
        fTable->EditCell(TableColumn(mc), r, text.toStdString());
    } catch (const EAssignError& e) {
        refused = true;
        refusal = QString::fromStdString(e.what());
    } catch (const EMathError& e) {
        refused = true;
        refusal = QString::fromStdString(e.what());
    }
    if (refused) {
        // This replaces any earlier pending cell, and only this one cell is repainted with the
        // refused text.
        fPending = TPending{r, mc, text};
        emit dataChanged(index, index);
        emit entryRefused(index, refusal);
        return false;
    }
    // an accepted entry may reformat other cells (a value limited, a unit
    // text): every text is shown again
    fPending.reset();
    // Repaints every data column, 1 through columnCount() - 1; the row numbers in column 0 do not
    // depend on values.
    if (rowCount() > 0) emit dataChanged(this->index(0, 1), this->index(rowCount() - 1, columnCount() - 1));
    emit entryStored();
    return true;
}

}  // namespace korvan::desk::ui
