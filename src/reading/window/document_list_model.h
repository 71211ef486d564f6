#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace pelvano::reading {

// The titles of the document list with their item heights, measured by the list.
class DocumentListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    DocumentListModel(const DocumentListModel&) = delete;
    DocumentListModel& operator=(const DocumentListModel&) = delete;

    // heights holds one height per title.
    void setTitles(QStringList titles, std::vector<int> heights);
    // The same titles measured again: one height per title.
    void setHeights(std::vector<int> heights);
    const QStringList& titles() const { return titles_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList titles_;
    std::vector<int> heights_;
};

} // namespace pelvano::reading
