/*
 * Builds and runs the settings dialog with fixed pixel geometry: three shared colour boxes at the
 * top, the four section groups in a two-column grid, and a row of four buttons wired through a
 * table of member pointers. Each ColourBox's valueChosen writes straight into colours_, so a pick
 * takes effect for the run at once. The buttons decide when colours_ reaches a window, always
 * through applyToSettingsSection and only for settingsSection_. The constructor must build the
 * boxes before load and showValues, because showValues dereferences every entry of boxes_.
 */
#include "settings/settings_dialog.h"

#include "dialogs/user_dialogs.h"
#include "settings/apply_section_colours.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace pelvano::settings {
namespace {

// The layout is in pixels. The last shared box ends at 8 + 2 * 28 + 22 = 86, above the groups at
// 92. The last group box ends at 196 + 3 * 26 - 8 + 22 = 288, above the buttons at 304.
constexpr int kWidth = 430;
constexpr int kHeight = 344;
constexpr int kTop = 8;
constexpr int kLeftColumn = 8;
constexpr int kRightColumn = 216;
constexpr int kBoxWidth = 145;
constexpr int kRowHeight = 26;
constexpr int kGroupsTop = 92;
constexpr int kGroupHeight = 104;
constexpr int kButtonsTop = 304;

// The labels of the three shared colours, beside their boxes.
constexpr const char* kSharedCaptions[] = {"Editör Zemin  Rengi", "Ana Menü Zemin Rengi",
                                           "Konu Başlıkları Zemin Rengi"};

// handler is a member pointer, so one table can connect each button to its slot on this dialog.
struct DialogButton {
    const char* name;
    const char* caption;
    QStyle::StandardPixmap glyph;
    void (SettingsDialog::*handler)();
};

// The buttons are laid out left to right in this order, 106 pixels apart.
const DialogButton kButtons[] = {
    {"BitBtn2", "Default", QStyle::SP_BrowserReload, &SettingsDialog::restoreDesignColours},
    {"BitBtn3", "Yükle", QStyle::SP_DialogOpenButton, &SettingsDialog::reloadFromFile},
    {"BitBtn1", "Sakla", QStyle::SP_DialogSaveButton, &SettingsDialog::saveToFile},
    {"BitBtn33", "Tamam", QStyle::SP_DialogOkButton, &SettingsDialog::applyAndClose},
};

QLabel* boldLabel(const char* caption, QPoint at, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

SettingsDialog::SettingsDialog(const QString& programFolder, dialogs::UserDialogs& dialogs,
                               WindowColourTargets targets, ColourChooser chooser, QWidget* parent)
    : QDialog(parent), path_(AppearanceSettings::filePath(programFolder)), dialogs_(dialogs),
      targets_(std::move(targets)) {
    setObjectName(QStringLiteral("TayarF"));
    setWindowTitle(QStringLiteral("Nivora Pelvano Ayarlar"));
    setFixedSize(kWidth, kHeight);
    setModal(false);
    // A face with Arial's metrics keeps each group caption within its column.
    setFont(QFont(QStringLiteral("Arial"), 8));
    buildBoxes(chooser);
    buildButtons();
    colours_.load(path_);
    showValues();
}

void SettingsDialog::buildBoxes(const ColourChooser& chooser) {
    // Each box stores itself in boxes_ at its key's index. Every key must be added exactly once,
    // or showValues reaches a null entry. Here 3 shared keys plus 4 groups of 3 cover all 15.
    const auto addBox = [this, &chooser](ColourKey key, QPoint at) {
        auto* box = new ColourBox(colourSetting(key).boxName, chooser, this);
        box->setGeometry(at.x(), at.y(), kBoxWidth, 22);
        connect(box, &ColourBox::valueChosen, this,
                [this, key](ColourValue value) { colours_.setValue(key, value); });
        boxes_[static_cast<std::size_t>(key)] = box;
    };
    for (int row = 0; row < 3; ++row) {
        const int top = kTop + row * (kRowHeight + 2);
        boldLabel(kSharedCaptions[row], {kLeftColumn, top + 3}, this);
        // ColourKey(0) to ColourKey(2) are Viewer, Tree and List, in the same order as
        // kSharedCaptions.
        addBox(ColourKey(row), {kRightColumn, top});
    }
    int index = 0;
    for (const SectionColourGroup& group : sectionColourGroups()) {
        // Groups fill two per row: indices 0 and 2 go in the left column, 1 and 3 in the right.
        // Index 2 starts at 92 + 104 = 196.
        const int left = index % 2 == 0 ? kLeftColumn : kRightColumn;
        const int top = kGroupsTop + index / 2 * kGroupHeight;
        boldLabel(group.caption, {left, top}, this);
        int row = 1;
        for (const ColourKey key : {group.bar, group.title, group.background})
            addBox(key, {left, top + row++ * kRowHeight - 8});
        ++index;
    }
}

void SettingsDialog::buildButtons() {
    int left = kLeftColumn;
    for (const DialogButton& entry : kButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setText(QString::fromUtf8(entry.caption));
        button->setIcon(style()->standardIcon(entry.glyph));
        button->setIconSize({12, 12});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QFont font(QStringLiteral("Tahoma"), 8);
        font.setBold(true);
        button->setFont(font);
        button->setGeometry(left, kButtonsTop, 100, 31);
        connect(button, &QToolButton::clicked, this, entry.handler);
        left += 106;
    }
}

QString SettingsDialog::settingsSection() const {
    return settingsSection_ ? content::sectionText(*settingsSection_) : QString();
}

void SettingsDialog::showFor(content::Section section) {
    // Calling this while the dialog is already open only raises it. The section is still replaced,
    // so the buttons act for the latest caller.
    show();
    raise();
    activateWindow();
    settingsSection_ = section;
}

void SettingsDialog::applySectionColours(content::Section section) {
    // Nothing is coloured when there is no targets callback or the section has no open window.
    if (const std::optional<reading::ColourTargets> targets =
            targets_ ? targets_(section) : std::nullopt)
        settings::applySectionColours(section, *targets, colours_);
}

void SettingsDialog::restoreDesignColours() {
    colours_.resetToDefaults();
    showValues();
    applyToSettingsSection();
}

void SettingsDialog::reloadFromFile() {
    // The file replaces every colour. Keys that are missing or invalid fall back to their design
    // colours, so unsaved edits are lost, and no window is recoloured.
    colours_.load(path_);
    showValues();
}

void SettingsDialog::saveToFile() {
    // On failure nothing is applied and the file stays as it was. The colours in memory remain as
    // edited.
    if (!colours_.save(path_)) {
        dialogs_.inform(this, unableToWriteText(path_));
        return;
    }
    applyToSettingsSection();
}

void SettingsDialog::applyAndClose() {
    applyToSettingsSection();
    // Forgetting the section leaves settingsSection() empty until the next showFor.
    settingsSection_.reset();
    hide();
}

void SettingsDialog::showValues() {
    for (const ColourSetting& setting : colourSettings())
        boxes_[static_cast<std::size_t>(setting.key)]->setValue(colours_.value(setting.key));
}

void SettingsDialog::applyToSettingsSection() {
    if (settingsSection_)
        applySectionColours(*settingsSection_);
}

} // namespace pelvano::settings
