/*
 * A formatting toolbar bound to one DocumentViewer: font family and size boxes plus tool buttons
 * built from the formatButtons() table. Clicks and box choices merge character or block formats
 * into the viewer's current text; in the other direction every caret move, selection change and
 * document load runs showCurrentFormat, which sets the widgets to the format at the caret. The
 * updating_ flag is raised for the length of that refresh, and buttonClicked, applyFontName and
 * applyFontSizeText change no text while it is set. The undo and redo buttons follow the
 * document's availability.
 */
#include "format_bar.h"

#include "dialogs/user_dialogs.h"
#include "document_viewer.h"
#include "format_button_icons.h"
#include "text_formatting.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>

namespace pelvano::reading {

namespace {

// Typed sizes are clamped to this range: 200 becomes 144 and 0 becomes 1.
constexpr int kMinimumSize = 1;
constexpr int kMaximumSize = 144;
constexpr int kInitialSize = 12;
// Only shown in the box at start; the viewer's text is not given this font.
const char* const kInitialFont = "Times New Roman";

} // namespace

FormatBar::FormatBar(DocumentViewer* viewer, dialogs::UserDialogs* dialogs, QWidget* parent)
    : QToolBar(QStringLiteral("Format"), parent), viewer_(viewer), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormatBar"));
    setFixedHeight(28);
    setMovable(false);
    setFloatable(false);
    addFontBoxes();
    addButtons();

    connect(viewer_, &QTextEdit::cursorPositionChanged, this, &FormatBar::showCurrentFormat);
    connect(viewer_, &QTextEdit::selectionChanged, this, &FormatBar::showCurrentFormat);
    connect(viewer_, &QTextEdit::textChanged, this, &FormatBar::enableUndoRedo);
    connect(viewer_, &QTextEdit::undoAvailable, this, &FormatBar::enableUndoRedo);
    connect(viewer_, &QTextEdit::redoAvailable, this, &FormatBar::enableUndoRedo);
    // A load swaps in a new document, so both the undo buttons and the shown format are read from
    // it afresh.
    connect(viewer_, &DocumentViewer::documentLoaded, this, [this] {
        enableUndoRedo();
        showCurrentFormat();
    });
    enableUndoRedo();
}

QString FormatBar::fontNameText() const {
    return fontName_->currentText();
}

QString FormatBar::fontSizeText() const {
    return fontSize_->currentText();
}

void FormatBar::addFontBoxes() {
    fontName_ = new QFontComboBox(this);
    fontName_->setObjectName(QStringLiteral("FontName"));
    // Only scalable fonts are offered; a document's non-scalable family still appears by name
    // through showFontName.
    fontName_->setFontFilters(QFontComboBox::ScalableFonts);
    fontName_->setFixedWidth(175);
    fontName_->setInsertPolicy(QComboBox::NoInsert);
    showFontName(QString::fromLatin1(kInitialFont));
    connect(fontName_, &QComboBox::textActivated, this, &FormatBar::applyFontName);
    addWidget(fontName_);

    fontSize_ = new QComboBox(this);
    fontSize_->setObjectName(QStringLiteral("FontSize"));
    fontSize_->setEditable(true);
    fontSize_->setInsertPolicy(QComboBox::NoInsert);
    fontSize_->setFixedWidth(42);
    // The list only offers presets; any whole number can be typed into the box.
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        fontSize_->addItem(QString::number(size));
    showFontSize(kInitialSize);
    connect(fontSize_, &QComboBox::textActivated, this, &FormatBar::applyFontSizeText);
    // Editing ends on Enter and on focus loss; the modified check limits this to text the user
    // typed, since showFontSize and applyFontSizeText both clear the flag.
    connect(fontSize_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (fontSize_->lineEdit()->isModified())
            applyFontSizeText(fontSize_->currentText());
    });
    addWidget(fontSize_);
}

void FormatBar::addButtons() {
    for (const FormatButtonSpec& row : formatButtons()) {
        auto* widget = new QToolButton(this);
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setText(QString::fromUtf8(row.caption));
        widget->setAccessibleName(widget->text());
        widget->setToolTip(QString::fromUtf8(row.hint));
        widget->setIcon(formatButtonIcon(row.picture));
        widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
        widget->setAutoRaise(true);
        widget->setFixedSize(24, 23);
        // Only buttons with a group above 0 can stay down; group 0 buttons just run their command.
        widget->setCheckable(row.group > 0);
        widget->setProperty("group", row.group);
        widget->setProperty("allUpAllowed", row.allUpAllowed);
        widget->setProperty("tag", row.tag);
        addWidget(widget);
        // The bar keeps pointers into the table's rows, so the table returned by formatButtons()
        // must outlive the bar.
        buttons_.push_back({&row, widget});
    }
    for (const Button& button : buttons_)
        connect(button.widget, &QToolButton::clicked, this,
                [this, button] { buttonClicked(button); });
    // Left alignment starts down, matching a paragraph with no alignment set.
    button(FormatPicture::AlignLeft)->setChecked(true);
}

void FormatBar::buttonClicked(const Button& button) {
    // The group rule runs even during a refresh; only the command is skipped then.
    keepGroupRule(button);
    if (!updating_)
        runCommand(button);
}

// At most one button of a group is down; the last one stays down unless all up is allowed.
void FormatBar::keepGroupRule(const Button& clicked) {
    const int group = clicked.row->group;
    if (group == 0)
        return;
    if (!clicked.widget->isChecked()) {
        // Clicking the down button of a group that forbids all up puts it back down, so the
        // command then reapplies its state.
        if (!clicked.row->allUpAllowed)
            clicked.widget->setChecked(true);
        return;
    }
    for (const Button& other : buttons_) {
        if (other.widget != clicked.widget && other.row->group == group)
            other.widget->setChecked(false);
    }
}

void FormatBar::runCommand(const Button& button) {
    // Read after the group rule, so a button forced back down reports down.
    const bool down = button.widget->isChecked();
    QTextCharFormat format;
    switch (button.row->command) {
    case FormatCommand::Bold:
        format.setFontWeight(down ? QFont::Bold : QFont::Normal);
        return mergeIntoCurrentText(*viewer_, format);
    case FormatCommand::Italic:
        format.setFontItalic(down);
        return mergeIntoCurrentText(*viewer_, format);
    case FormatCommand::Underline:
        format.setFontUnderline(down);
        return mergeIntoCurrentText(*viewer_, format);
    case FormatCommand::Undo:
    case FormatCommand::Redo:
        if (button.row->command == FormatCommand::Undo)
            viewer_->undo();
        else
            viewer_->redo();
        enableUndoRedo();
        // Undo and redo can change the format at the caret, so the buttons and boxes are
        // refreshed.
        return showCurrentFormat();
    case FormatCommand::Align:
        return viewer_->setAlignment(alignmentForTag(button.row->tag));
    case FormatCommand::Script:
        return applyScript();
    case FormatCommand::Bullets:
        return setBulleted(*viewer_, down);
    }
}

void FormatBar::applyScript() {
    QTextCharFormat format;
    // Superscript is checked first; with neither down the text returns to the normal baseline.
    if (button(FormatPicture::Superscript)->isChecked())
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (button(FormatPicture::Subscript)->isChecked())
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
    mergeIntoCurrentText(*viewer_, format);
}

void FormatBar::applyFontName(const QString& family) {
    // An empty family is never applied.
    if (updating_ || family.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeIntoCurrentText(*viewer_, format);
}

void FormatBar::applyFontSizeText(const QString& text) {
    if (updating_)
        return;
    // Cleared first, so the editingFinished that follows the same entry does not apply it twice.
    fontSize_->lineEdit()->setModified(false);
    bool whole = false;
    const int typed = text.trimmed().toInt(&whole);
    // "12.5" or "abc" are not whole numbers: the box goes back to the caret's size and the user is
    // told.
    if (!whole) {
        showFontSize(currentTextFormat(*viewer_).fontPointSize());
        dialogs_->inform(this, QStringLiteral("\"%1\" geçerli bir tam sayı değil.").arg(text));
        return;
    }
    const int size = std::clamp(typed, kMinimumSize, kMaximumSize);
    showFontSize(size);
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeIntoCurrentText(*viewer_, format);
}

void FormatBar::showCurrentFormat() {
    updating_ = true;
    // The guard lowers the flag on every way out of the refresh.
    const auto cleared = qScopeGuard([this] { updating_ = false; });
    const QTextCharFormat format = currentTextFormat(*viewer_);
    button(FormatPicture::Bold)->setChecked(format.fontWeight() >= QFont::Bold);
    button(FormatPicture::Italic)->setChecked(format.fontItalic());
    button(FormatPicture::Underline)->setChecked(format.fontUnderline());
    button(FormatPicture::Bullets)->setChecked(isBulleted(*viewer_));
    const auto script = format.verticalAlignment();
    button(FormatPicture::Superscript)->setChecked(script == QTextCharFormat::AlignSuperScript);
    button(FormatPicture::Subscript)->setChecked(script == QTextCharFormat::AlignSubScript);
    showFontSize(format.fontPointSize());
    // value(0) gives an empty name when the format lists no families.
    showFontName(format.fontFamilies().toStringList().value(0));
    const int alignment = alignmentTag(viewer_->alignment());
    // Alignment buttons are set directly from the paragraph, bypassing the group rule.
    for (const Button& candidate : buttons_) {
        if (candidate.row->command == FormatCommand::Align)
            candidate.widget->setChecked(candidate.row->tag == alignment);
    }
    // Every refresh of the bar also rewrites the viewer's caret text.
    viewer_->writeCaretPosition();
}

void FormatBar::enableUndoRedo() {
    button(FormatPicture::Undo)->setEnabled(viewer_->document()->isUndoAvailable());
    button(FormatPicture::Redo)->setEnabled(viewer_->document()->isRedoAvailable());
}

// A family the box does not list (a document's font missing here) is shown by name.
void FormatBar::showFontName(const QString& family) {
    // MatchFixedString compares case-insensitively, so "arial" selects "Arial".
    const int index = fontName_->findText(family, Qt::MatchFixedString);
    if (index >= 0)
        fontName_->setCurrentIndex(index);
    fontName_->setEditText(family);
}

void FormatBar::showFontSize(qreal pointSize) {
    // Fractional sizes are rounded for display: 10.5 shows as 11.
    fontSize_->setEditText(QString::number(qRound(pointSize)));
    fontSize_->lineEdit()->setModified(false);
}

QToolButton* FormatBar::button(FormatPicture picture) const {
    // Every picture asked for must have a row in the table; the search result is used without an
    // end check.
    const auto found = std::find_if(buttons_.begin(), buttons_.end(), [picture](const Button& b) {
        return b.row->picture == picture;
    });
    return found->widget;
}

} // namespace pelvano::reading
