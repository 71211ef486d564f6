#pragma once

#include <QListView>
#include <QStringList>

#include <memory>
#include <vector>

namespace pelvano::reading {

class DocumentItemDelegate;
class DocumentListModel;
class TitleWrap;

// The document list: the titles of one category, owner-drawn with word-wrapped titles,
// several items selectable, the current item being the one that is opened. A window shows
// its state's titles here by connecting WindowState::titlesChanged to showTitles.
class DocumentList final : public QListView {
    Q_OBJECT
public:
    explicit DocumentList(QWidget* parent = nullptr);
    ~DocumentList() override;
    DocumentList(const DocumentList&) = delete;
    DocumentList& operator=(const DocumentList&) = delete;

    // Replaces the list with these titles in this order, measuring each item's height at the
    // width it is drawn at.
    void showTitles(const QStringList& titles);
    QStringList titles() const;
    int count() const;

    // Makes the row current and the only selected one; -1 clears the current item.
    void setCurrentRow(int row);
    int currentRow() const;
    // Empty when there is no current item.
    QString currentTitle() const;

signals:
    // The user clicked an item or moved the current item with the keyboard.
    void currentItemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Item heights at the viewport width the titles were last measured at.
    std::vector<int> measureHeights(const QStringList& titles) const;

    std::unique_ptr<TitleWrap> wrap_;
    DocumentListModel* model_;
    DocumentItemDelegate* delegate_;
    int measuredWidth_ = 0;
};

} // namespace pelvano::reading
