/*
 * The document list view. Titles go to the model together with heights the delegate measures at
 * the viewport width, and the delegate paints each row from them. measuredWidth_ records that
 * width, so a resize measures again only when the viewport width really changes. Clicks and
 * keyboard moves of the current item both emit currentItemChosen.
 */
#include "document_list.h"

#include "document_item_delegate.h"
#include "document_list_model.h"
#include "title_wrap.h"

#include <QKeyEvent>

#include <vector>

namespace pelvano::reading {

DocumentList::DocumentList(QWidget* parent)
    : QListView(parent),
      wrap_(std::make_unique<TitleWrap>(QFont(QStringLiteral("MS Sans Serif"), 8))),
      model_(new DocumentListModel(this)), delegate_(new DocumentItemDelegate(*wrap_, this)) {
    setObjectName(QStringLiteral("ListBox1"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    viewport()->setCursor(Qt::PointingHandCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Rows differ in height with their line count, so item sizes must not be taken as uniform.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    // Ten thousand titles are laid out in steps; the first screenful is shown at once.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    connect(this, &QListView::clicked, this, &DocumentList::currentItemChosen);
}

DocumentList::~DocumentList() = default;

void DocumentList::showTitles(const QStringList& titles) {
    // Recorded before measuring, so that resizeEvent can tell whether a later width differs.
    measuredWidth_ = viewport()->width();
    model_->setTitles(titles, measureHeights(titles));
}

std::vector<int> DocumentList::measureHeights(const QStringList& titles) const {
    std::vector<int> heights;
    heights.reserve(static_cast<size_t>(titles.size()));
    for (const QString& title : titles)
        heights.push_back(delegate_->measureItemHeight(title, measuredWidth_));
    return heights;
}

QStringList DocumentList::titles() const {
    return model_->titles();
}

int DocumentList::count() const {
    return model_->rowCount();
}

void DocumentList::setCurrentRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    setCurrentIndex(index);
    // -1 or a row past the end gives an invalid index, which clears the current item and leaves
    // nothing to scroll to.
    if (index.isValid())
        scrollTo(index);
}

int DocumentList::currentRow() const {
    return currentIndex().row();
}

QString DocumentList::currentTitle() const {
    return currentIndex().data(Qt::DisplayRole).toString();
}

void DocumentList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    // Keys that leave the current item where it was emit nothing.
    QListView::keyPressEvent(event);
    if (currentIndex() != before)
        emit currentItemChosen();
}

// Items are drawn across the viewport, whose width changes with the list's and when the
// vertical scroll bar comes or goes: the titles are measured again at the new width.
void DocumentList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // With no rows, measuredWidth_ keeps its old value; the next showTitles takes the width
    // afresh.
    if (viewport()->width() == measuredWidth_ || model_->rowCount() == 0)
        return;
    measuredWidth_ = viewport()->width();
    model_->setHeights(measureHeights(model_->titles()));
    // The model reports only changed size hints; the delayed layout makes the view place the rows
    // at their new heights.
    scheduleDelayedItemsLayout();
}

} // namespace pelvano::reading
