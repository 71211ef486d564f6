#include "replace_list_table.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace pelvano::maintenance {

namespace {

constexpr int kHeaderColumnWidth = 30;
constexpr int kDataColumnWidth = 80;

} // namespace

ReplaceListTable::ReplaceListTable(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("StringGrid1"));
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Typing into a cell edits it, as a double click does; moving through the cells does not.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    horizontalHeader()->setDefaultSectionSize(kDataColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setFixedWidth(kHeaderColumnWidth);
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) {
        corner_->setText(QStringLiteral("Sa/Sü"));
        corner_->installEventFilter(this);
    }
}

QString ReplaceListTable::cornerText() const {
    return corner_ ? corner_->text() : QString();
}

bool ReplaceListTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != corner_ || event->type() != QEvent::Paint)
        return QTableView::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_HeaderSection, option);
    // Without the header's text margins, so that the text fits the narrow header column.
    painter.drawText(corner_->rect(), Qt::AlignCenter, corner_->text());
    return true;
}

} // namespace pelvano::maintenance
