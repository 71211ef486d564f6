#include "browser/search_bar.h"

#include "reading/window/command_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace pelvano::browser {
namespace {

// The panel is this wide where the top bar has room and gives up the label's width first.
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 56;
constexpr int kBoxMinimumCharacters = 8;
constexpr int kMarkSize = 14;
const QColor kMarkColour(255, 128, 0);

QCheckBox* addCheckBox(QWidget* parent, const char* name, const char* caption, bool enabled) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEnabled(enabled);
    return box;
}

// The orange mark takes its colour from its palette: a style sheet would pass on to its hint.
QLabel* makeMark(QWidget* parent) {
    auto* mark = new QLabel(QStringLiteral(" "), parent);
    mark->setObjectName(QStringLiteral("Label1"));
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, kMarkColour);
    mark->setPalette(palette);
    mark->setToolTip(QStringLiteral("Tüm İçerik Hakkında Hızlı Arama Yapmak İçin Kelimeyi "
                                    "Girip Aramayı Başlat Tuşuna Basınız!"));
    return mark;
}

} // namespace

SearchBar::SearchBar(const ControlNames& names, const reading::CommandBinder& commands,
                     QWidget* parent)
    : QFrame(parent) {
    const bool offered = commands.handles(reading::WindowCommand::Search);
    setObjectName(QStringLiteral("JvXPContainer4"));
    setFixedHeight(kPanelHeight);
    setMaximumWidth(kPanelWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // On a narrow screen the label wraps onto the second row, then is cut.
    auto* label = new QLabel(QStringLiteral("Arama İçin Kelime Girişlerinizi Yapınız!!"), this);
    prompt_ = label;
    label->setObjectName(QString::fromUtf8(names.searchLabel));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    wordBox_ = new QComboBox(this);
    wordBox_->setObjectName(QString::fromUtf8(names.searchBox));
    wordBox_->setEditable(true);
    wordBox_->setMaxVisibleItems(12);
    wordBox_->setEditText(QStringLiteral("kelime"));
    QFont bold = wordBox_->font();
    bold.setBold(true);
    wordBox_->setFont(bold);
    wordBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wordBox_->setMinimumContentsLength(kBoxMinimumCharacters);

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
    commands.addAll(reading::CommandPlace::SearchBar, searchMenu_);
    button->setEnabled(offered);
    // Enter in the box searches the category on screen, as the drop-down's first command does.
    if (offered)
        connect(wordBox_->lineEdit(), &QLineEdit::returnPressed, this,
                [&commands] { commands.run(reading::WindowCommand::Search); });

    activeBox_ = addCheckBox(this, names.activeBox, "Aktif", offered);
    activeBox_->setToolTip(
        QStringLiteral("Yazılan Kelimeyi Girilen Her sayfada aramak için işaretleyin"));
    orBox_ = addCheckBox(this, names.orBox, "Veya", offered);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(label, 0, 0, 2, 1);
    grid->addWidget(wordBox_, 0, 1);
    grid->addWidget(button, 0, 2);
    grid->addWidget(makeMark(this), 0, 3, Qt::AlignVCenter);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(6);
    boxes->addWidget(activeBox_);
    boxes->addWidget(orBox_);
    boxes->addStretch(1);
    grid->addLayout(boxes, 1, 1, 1, 3);
    grid->setColumnStretch(0, 1);
}

} // namespace pelvano::browser
