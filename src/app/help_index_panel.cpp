/*
 * A list of headings with a filter field above it. Typing narrows the rows to those whose
 * Turkish-lowercased title contains the lowercased filter text. Clicking or activating a row emits
 * the document position stored in that item's user role.
 */
#include "help_index_panel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace pelvano::app {

namespace {

// Role under which each item keeps its heading's position in the document.
constexpr int kPositionRole = Qt::UserRole;

// Lowercases using Turkish rules, so "İ" becomes "i" and "I" becomes "ı", on both sides of the
// comparison.
QString folded(const QString& text) {
    return QLocale(QLocale::Turkish).toLower(text);
}

} // namespace

HelpIndexPanel::HelpIndexPanel(QWidget* parent)
    : QWidget(parent), filter_(new QLineEdit(this)), list_(new QListWidget(this)) {
    filter_->setObjectName(QStringLiteral("IndexFilter"));
    filter_->setPlaceholderText(QStringLiteral("Aranacak kelime"));
    filter_->setClearButtonEnabled(true);
    list_->setObjectName(QStringLiteral("IndexList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    connect(filter_, &QLineEdit::textChanged, this, &HelpIndexPanel::applyFilter);
    const auto choose = [this](QListWidgetItem* item) {
        emit headingChosen(item->data(kPositionRole).toInt());
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::itemActivated, this, choose);
}

void HelpIndexPanel::setHeadings(const QList<HelpHeading>& headings) {
    list_->clear();
    for (const HelpHeading& heading : headings) {
        auto* item = new QListWidgetItem(heading.title, list_);
        item->setData(kPositionRole, heading.position);
    }
    // The text already in the filter field is applied again, so new headings respect it.
    applyFilter(filter_->text());
}

void HelpIndexPanel::applyFilter(const QString& text) {
    // An empty or all-space filter leaves `wanted` empty, and every title contains the empty
    // string, so all rows are shown.
    const QString wanted = folded(text.trimmed());
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        item->setHidden(!folded(item->text()).contains(wanted));
    }
}

} // namespace pelvano::app
