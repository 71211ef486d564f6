/*
 * Stores the titles and their item heights side by side, one height per title; data gives the
 * title for DisplayRole and the height, with width 0, for SizeHintRole.
 */
#include "document_list_model.h"

#include <QSize>

namespace pelvano::reading {

void DocumentListModel::setTitles(QStringList titles, std::vector<int> heights) {
    Q_ASSERT(static_cast<size_t>(titles.size()) == heights.size());
    // A full reset, since the number of rows can change.
    beginResetModel();
    titles_ = std::move(titles);
    heights_ = std::move(heights);
    endResetModel();
}

void DocumentListModel::setHeights(std::vector<int> heights) {
    Q_ASSERT(static_cast<size_t>(titles_.size()) == heights.size());
    heights_ = std::move(heights);
    // The rows stay the same and only their size hints are reported changed; with no titles there
    // is no valid range to signal.
    if (!titles_.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(titles_.size()) - 1), {Qt::SizeHintRole});
}

int DocumentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= titles_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return titles_.at(index.row());
    case Qt::SizeHintRole:
        return QSize(0, heights_[static_cast<size_t>(index.row())]);
    default:
        return {};
    }
}

} // namespace pelvano::reading
