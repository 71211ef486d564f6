#include "browser/top_bar.h"

#include "browser/search_bar.h"
#include "reading/top_bar_button.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace pelvano::browser {
namespace {

constexpr int kBarHeight = 62;

} // namespace

TopBar::TopBar(const SectionProfile& profile, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("JvXPContainer1"));
    setFixedHeight(kBarHeight);
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    const auto& layoutButtons = profile.names.layoutButtons;
    addLayoutButton(layoutButtons[0], QStyle::SP_DirIcon, PaneLayout::Tree);
    addLayoutButton(layoutButtons[1], QStyle::SP_FileDialogListView, PaneLayout::List);
    addLayoutButton(layoutButtons[2], QStyle::SP_FileDialogDetailedView, PaneLayout::Both);
    addButton("JvgBitBtn6", "Yazıcı Önizlemeyi Göster", QStyle::SP_FileDialogInfoView)
        ->setEnabled(false);
    addLayoutButton({"tfXPButton34", "Tam Sayfa Göster"}, QStyle::SP_TitleBarMaxButton,
                    PaneLayout::FullPage);
    addButton("wordaktar", "Word dosyasına aktar", QStyle::SP_DialogSaveButton)->setEnabled(false);
    addButton("dosyayasakla", "Popüler Dosyasına Ekle", QStyle::SP_DialogYesButton)
        ->setEnabled(false);
    addButton("mailgonder", "Outlook'tan Mail Olarak Gönder", QStyle::SP_ArrowForward)
        ->setEnabled(false);

    searchBar_ = new SearchBar(profile.names, this);
    row->addSpacing(8);
    row->addWidget(searchBar_);
    row->addStretch(1);
}

QToolButton* TopBar::addButton(const char* name, const char* hint, int standardIcon) {
    auto* button = reading::makeTopBarButton(
        name, hint, static_cast<QStyle::StandardPixmap>(standardIcon), this);
    layout()->addWidget(button);
    return button;
}

void TopBar::addLayoutButton(const NamedHint& button, int standardIcon, PaneLayout layout) {
    connect(addButton(button.name, button.hint, standardIcon), &QToolButton::clicked, this,
            [this, layout] { emit paneLayoutChosen(layout); });
}

} // namespace pelvano::browser
