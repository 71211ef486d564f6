#include "browser/search_bar.h"

#include "reading/command_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace pelvano::browser {
namespace {

// Positions within the panel; the word box has its narrow layout.
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 56;
constexpr int kBoxLeft = 328;
constexpr int kBoxWidth = 108;
constexpr int kRowTop = 6;
constexpr int kSecondRowTop = 32;

QCheckBox* addCheckBox(QWidget* parent, const char* name, const char* caption, int left,
                       bool enabled) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(left, kSecondRowTop, 70, 20);
    box->setEnabled(enabled);
    return box;
}

} // namespace

SearchBar::SearchBar(const ControlNames& names, const reading::CommandBinder& commands,
                     QWidget* parent)
    : QFrame(parent) {
    const bool offered = commands.handles(reading::WindowCommand::Search);
    setObjectName(QStringLiteral("JvXPContainer4"));
    setFixedSize(kPanelWidth, kPanelHeight);

    auto* label = new QLabel(QStringLiteral("Arama İçin Kelime Girişlerinizi Yapınız!!"), this);
    label->setObjectName(QString::fromUtf8(names.searchLabel));
    label->setGeometry(2, kRowTop, kBoxLeft - 6, 22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    wordBox_ = new QComboBox(this);
    wordBox_->setObjectName(QString::fromUtf8(names.searchBox));
    wordBox_->setEditable(true);
    wordBox_->setMaxVisibleItems(12);
    wordBox_->setEditText(QStringLiteral("kelime"));
    QFont bold = wordBox_->font();
    bold.setBold(true);
    wordBox_->setFont(bold);
    wordBox_->setGeometry(kBoxLeft, kRowTop, kBoxWidth, 22);

    // Pressing the button opens its drop-down at once; the drop-down's first command searches
    // the category on screen.
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(names.searchButton));
    button->setToolTip(QStringLiteral("Aramayı yapmak için tıklayınız"));
    button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setPopupMode(QToolButton::InstantPopup);
    searchMenu_ = new QMenu(button);
    searchMenu_->setObjectName(QStringLiteral("PopupMenu2"));
    button->setMenu(searchMenu_);
    button->setAutoRaise(true);
    button->setGeometry(kBoxLeft + kBoxWidth + 4, kRowTop - 1, 36, 24);
    commands.addAll(reading::CommandPlace::SearchBar, searchMenu_);
    button->setEnabled(offered);

    activeBox_ = addCheckBox(this, names.activeBox, "Aktif", kBoxLeft, offered);
    activeBox_->setToolTip(
        QStringLiteral("Yazılan Kelimeyi Girilen Her sayfada aramak için işaretleyin"));
    orBox_ = addCheckBox(this, names.orBox, "Veya", kBoxLeft + 72, offered);

    auto* mark = new QLabel(QStringLiteral(" "), this);
    mark->setObjectName(QStringLiteral("Label1"));
    mark->setGeometry(kBoxLeft + kBoxWidth + 48, kRowTop + 4, 14, 14);
    mark->setAutoFillBackground(true);
    mark->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 0);"));
    mark->setToolTip(QStringLiteral("Tüm İçerik Hakkında Hızlı Arama Yapmak İçin Kelimeyi "
                                    "Girip Aramayı Başlat Tuşuna Basınız!"));
}

} // namespace pelvano::browser
