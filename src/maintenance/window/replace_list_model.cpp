/*
 * Holds the replacement list as rows of text cells behind a Qt table model. Views read and edit
 * cells through data and setData with 0-based indexes, while cell and setCell take the list's
 * 1-based numbers and grow the table when a cell lies beyond it. clear and fill replace the whole
 * contents under a model reset, and rowsBetween collects the non-empty find/replacement pairs for
 * a run. editable_ only refuses edits that come through setData; setCell writes regardless of it.
 */
#include "replace_list_model.h"

namespace pelvano::maintenance {

ReplaceListModel::ReplaceListModel(QObject* parent) : QAbstractTableModel(parent) {
    rows_.resize(kInitialRows);
}

int ReplaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ReplaceListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ReplaceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Model index (0,0) is list cell (1,1); cells past a short row's end come back empty and show
    // as blank.
    return cell(index.row() + 1, index.column() + 1);
}

bool ReplaceListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_)
        return false;
    setCell(index.row() + 1, index.column() + 1, value.toString());
    return true;
}

Qt::ItemFlags ReplaceListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return editable_ ? flags | Qt::ItemIsEditable : flags;
}

QVariant ReplaceListModel::headerData(int section, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole)
        return QString::number(section + 1);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QString ReplaceListModel::cell(int row, int column) const {
    if (row < 1 || row > rows_.size() || column < 1)
        return {};
    const QStringList& cells = rows_[row - 1];
    return column <= cells.size() ? cells[column - 1] : QString();
}

void ReplaceListModel::setCell(int row, int column, const QString& text) {
    if (row < 1 || column < 1)
        return;
    // Writing row 105 into 100 rows announces model rows 100…104 before the resize, so attached
    // views see list rows 101–105 appear.
    if (row > rows_.size()) {
        beginInsertRows({}, int(rows_.size()), row - 1);
        rows_.resize(row);
        endInsertRows();
    }
    // Columns grow the same way, but rows are not padded here: only the written row is lengthened,
    // to reach its own cell.
    if (column > columns_) {
        beginInsertColumns({}, columns_, column - 1);
        columns_ = column;
        endInsertColumns();
    }
    QStringList& cells = rows_[row - 1];
    if (cells.size() < column)
        cells.resize(column);
    cells[column - 1] = text;
    const QModelIndex changed = index(row - 1, column - 1);
    emit dataChanged(changed, changed);
}

void ReplaceListModel::clear() {
    beginResetModel();
    rows_.clear();
    rows_.resize(kInitialRows);
    columns_ = kInitialColumns;
    endResetModel();
}

void ReplaceListModel::fill(SpreadsheetTable table) {
    beginResetModel();
    rows_ = std::move(table.rows);
    // With a sheet of 5 rows, the list then has 6 rows, the last one empty.
    rows_.append(QStringList());
    columns_ = table.columns;
    endResetModel();
}

QList<ListRow> ReplaceListModel::rowsBetween(int first, int last, int findColumn,
                                             int replacementColumn) const {
    QList<ListRow> rows;
    // The range is clamped to the table: first 0 and last 500 on 101 rows visit rows 1…101. Rows
    // whose two texts are both empty are dropped, and the rest keep their list row number.
    for (int row = std::max(first, 1); row <= std::min(last, int(rows_.size())); ++row) {
        ListRow pair{row, cell(row, findColumn), cell(row, replacementColumn)};
        if (!pair.find.isEmpty() || !pair.replacement.isEmpty())
            rows.append(std::move(pair));
    }
    return rows;
}

} // namespace pelvano::maintenance
