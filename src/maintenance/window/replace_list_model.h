#pragma once

#include "maintenance/core/list_checks.h"
#include "maintenance/core/spreadsheet_table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace pelvano::maintenance {

// The replacement list's table of text cells, edited in place. Model rows and columns count
// from 0; the list's row and column numbers, shown in the headers, count from 1.
class ReplaceListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kInitialRows = 100;
    static constexpr int kInitialColumns = 3;

    explicit ReplaceListModel(QObject* parent = nullptr);
    ReplaceListModel(const ReplaceListModel&) = delete;
    ReplaceListModel& operator=(const ReplaceListModel&) = delete;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // By the list's numbers, from 1; empty outside the table.
    QString cell(int row, int column) const;
    // By the list's numbers, from 1; the table grows to reach the cell.
    void setCell(int row, int column, const QString& text);
    // Refuses edits in place while a run uses the table.
    void setEditable(bool editable) { editable_ = editable; }

    // An empty table of the initial size.
    void clear();
    // The sheet's cells, sheet row i in list row i, with one empty row below them.
    void fill(SpreadsheetTable table);

    // Rows first…last that hold a find or a replacement text, in order.
    QList<ListRow> rowsBetween(int first, int last, int findColumn, int replacementColumn) const;

private:
    // Each row may be shorter than columns_ where its last cells are empty.
    QList<QStringList> rows_;
    int columns_ = kInitialColumns;
    bool editable_ = true;
};

} // namespace pelvano::maintenance
