/*
 * Builds the right-hand reading area. A styled header frame holds the bold, centred, navy list
 * header, and, when the profile's hasWorkingFilesStore is set, a WorkingFilesStore. The header
 * sits in a zero-margin, zero-spacing column above the viewer. addPanelAboveViewer depends on that
 * column order.
 */
#include "browser/reading_area.h"

#include "collections/window/working_files_store.h"
#include "reading/viewer/document_viewer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelvano::browser {

ReadingArea::ReadingArea(const SectionProfile& profile, const reading::CommandBinder& commands,
                         reading::DocumentViewer* viewer, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromUtf8(profile.names.viewerFrame));

    auto* headerBar = new QFrame(this);
    headerBar_ = headerBar;
    headerBar->setObjectName(QString::fromUtf8(profile.names.headerBar));
    headerBar->setFrameShape(QFrame::StyledPanel);
    auto* headerRow = new QHBoxLayout(headerBar);
    headerRow->setContentsMargins(2, 1, 2, 1);

    listHeader_ = new QLabel(QStringLiteral("PELVANO PROGRAMI - GÜNCELLEMELER"), headerBar);
    listHeader_->setObjectName(QString::fromUtf8(profile.names.listHeader));
    listHeader_->setToolTip(QStringLiteral("PELVANO PROGRAMI"));
    listHeader_->setFixedHeight(18);
    listHeader_->setAlignment(Qt::AlignCenter);
    QFont bold = listHeader_->font();
    bold.setBold(true);
    listHeader_->setFont(bold);
    QPalette palette = listHeader_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    listHeader_->setPalette(palette);
    headerRow->addWidget(listHeader_, 1);

    // The store is only created when the profile asks for one; otherwise store_ stays null, which
    // is what workingFilesStore() reports.
    if (profile.hasWorkingFilesStore) {
        store_ = new collections::WorkingFilesStore(commands, headerBar);
        headerRow->addWidget(store_);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(headerBar);
    // Stretch 1 gives the viewer all the height the header bar does not take.
    column->addWidget(viewer, 1);
}

void ReadingArea::addPanelAboveViewer(QWidget* panel) {
    // Index 1 is just after the header bar. The cast holds because the constructor put a
    // QVBoxLayout on this widget. Each later panel also goes to index 1, so the newest one sits
    // nearest the header.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, panel);
}

} // namespace pelvano::browser
