/*
 * Builds a fixed-height panel with a row of top-bar buttons, followed by a column that holds the
 * bold list header over a formatting bar for the viewer. Only two buttons act: one emits
 * listShown(true) and the other listShown(false), so the owner shows or hides its list. Print
 * preview, export and mail are created disabled. addButton appends to the frame's own horizontal
 * layout, so that layout must be installed before the first call.
 */
#include "collections/working_files_top_bar.h"

#include "reading/format_bar.h"
#include "reading/top_bar_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvano::collections {
namespace {

constexpr int kBarHeight = 62;

} // namespace

WorkingFilesTopBar::WorkingFilesTopBar(reading::DocumentViewer* viewer,
                                       dialogs::UserDialogs* dialogs, QWidget* parent)
    : QFrame(parent), listHeader_(new QLabel(this)) {
    setFixedHeight(kBarHeight);
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    // Buttons are appended in call order, so this order is their left-to-right order in the bar.
    connect(addButton("SpeedButton1", "Alt ve Üst Menüyü Birlikte Görüntüle",
                      QStyle::SP_FileDialogDetailedView),
            &QToolButton::clicked, this, [this] { emit listShown(true); });
    addButton("PrintPreviewButton", "Yazıcı Önizlemeyi Göster", QStyle::SP_FileDialogInfoView)
        ->setEnabled(false);
    connect(addButton("FullPageButton", "Tam Sayfa Göster", QStyle::SP_TitleBarMaxButton),
            &QToolButton::clicked, this, [this] { emit listShown(false); });
    addButton("ExportButton", "Word dosyasına aktar", QStyle::SP_DialogSaveButton)
        ->setEnabled(false);
    addButton("MailButton", "Outlook'tan Mail Olarak Gönder", QStyle::SP_CommandLink)
        ->setEnabled(false);

    listHeader_->setObjectName(QStringLiteral("StaticText1"));
    listHeader_->setAlignment(Qt::AlignCenter);
    QFont bold = listHeader_->font();
    bold.setBold(true);
    listHeader_->setFont(bold);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(listHeader_);
    column->addWidget(new reading::FormatBar(viewer, dialogs, this));
    // The header column follows the buttons after an 8-pixel gap, and the final stretch keeps
    // everything at the left when the bar is wider.
    row->addSpacing(8);
    row->addLayout(column);
    row->addStretch(1);
}

QToolButton* WorkingFilesTopBar::addButton(const char* name, const char* hint,
                                           QStyle::StandardPixmap picture) {
    QToolButton* button = reading::makeTopBarButton(name, hint, picture, this);
    // layout() is the QHBoxLayout set up in the constructor.
    layout()->addWidget(button);
    return button;
}

} // namespace pelvano::collections
