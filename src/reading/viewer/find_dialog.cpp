/*
 * Searches a QTextDocument paragraph by paragraph for a string, case-folded or exact and
 * optionally as whole words, and drives that search from a small dialog tied to a text edit.
 * findInDocument starts in the block holding `from` at that offset, then scans each following
 * block from its start, and returns the first hit as a selection. The dialog reads its words and
 * check boxes anew on each findNext, searches from the end of the viewer's selection, and tries
 * once more from position 0 when nothing lies below.
 */
#include "find_dialog.h"

#include "content/codepage/text_folding.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace pelvano::reading {

namespace {

// An index outside the text counts as no word character, so the paragraph's edges act as word
// boundaries.
bool isWordCharacter(const QString& text, qsizetype index) {
    return index >= 0 && index < text.size() && text.at(index).isLetterOrNumber();
}

// The first match in the paragraph's text at or after `start`, or -1.
qsizetype findInParagraph(const QString& text, const QString& words, qsizetype start,
                          bool wholeWords) {
    // Each candidate steps one character on, so overlapping ones are tried: whole-word "ana" in
    // "banana ana" rejects offsets 1 and 3 (letters beside them) and returns 7.
    for (qsizetype found = text.indexOf(words, start); found >= 0;
         found = text.indexOf(words, found + 1)) {
        if (!wholeWords ||
            (!isWordCharacter(text, found - 1) && !isWordCharacter(text, found + words.size())))
            return found;
    }
    return -1;
}

} // namespace

QTextCursor findInDocument(const QTextDocument& document, const QString& words, int from,
                           FindOptions options) {
    if (words.isEmpty())
        return {};
    // Offsets found in the folded text serve directly as document positions and words.size() as
    // the match length, so folding must keep every character at its index.
    const QString wanted = options.matchCase ? words : content::foldText(words);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        QString text = block.text();
        if (!options.matchCase)
            content::foldInPlace(text);
        // Only the first block can start mid-paragraph: with from 25 and a block at 20 the search
        // starts at 5; the next block at 40 gives max(0, -15), so 0.
        const qsizetype start = std::max(0, from - block.position());
        const qsizetype found = findInParagraph(text, wanted, start, options.wholeWords);
        if (found < 0)
            continue;
        // The anchor stays at the match start and the position moves to its end, selecting the
        // match.
        QTextCursor match(block);
        match.setPosition(block.position() + static_cast<int>(found));
        match.setPosition(match.position() + static_cast<int>(words.size()),
                          QTextCursor::KeepAnchor);
        return match;
    }
    return {};
}

FindDialog::FindDialog(QTextEdit* viewer, bool wholeWords)
    : QDialog(viewer), viewer_(viewer), text_(new QLineEdit(this)),
      wholeWords_(new QCheckBox(QStringLiteral("Yalnızca tam kelimeler"), this)),
      matchCase_(new QCheckBox(QStringLiteral("Büyük/küçük harf duyarlı"), this)),
      result_(new QLabel(this)) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Bul"));
    text_->setObjectName(QStringLiteral("FindText"));
    wholeWords_->setObjectName(QStringLiteral("WholeWords"));
    wholeWords_->setChecked(wholeWords);
    matchCase_->setObjectName(QStringLiteral("MatchCase"));
    result_->setObjectName(QStringLiteral("FindResult"));

    auto* buttons = new QDialogButtonBox(this);
    auto* next = buttons->addButton(QStringLiteral("Sonrakini Bul"), QDialogButtonBox::AcceptRole);
    next->setObjectName(QStringLiteral("FindNextButton"));
    next->setDefault(true);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    // Find Next does not close the dialog, so it can be pressed again and again.
    connect(buttons, &QDialogButtonBox::accepted, this, &FindDialog::findNext);
    // Cancel only hides the dialog; the viewer keeps it, so the words stay for the next find.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Aranan:"), text_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(wholeWords_);
    layout->addWidget(matchCase_);
    layout->addWidget(result_);
    layout->addWidget(buttons);
}

void FindDialog::present() {
    // A selection across paragraphs carries Qt's paragraph separator and so can never match, since
    // matches lie within one paragraph.
    const QString selection = viewer_->textCursor().selectedText();
    if (!selection.isEmpty())
        text_->setText(selection);
    result_->clear();
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

bool FindDialog::findNext() {
    if (text_->text().isEmpty()) {
        present();
        return false;
    }
    const FindOptions options{.wholeWords = wholeWords_->isChecked(),
                              .matchCase = matchCase_->isChecked()};
    const QTextDocument& document = *viewer_->document();
    // Starting at the selection's end skips the match selected last time, so repeated finds move
    // on.
    const int from = viewer_->textCursor().selectionEnd();
    QTextCursor match = findInDocument(document, text_->text(), from, options);
    // Past the last match the search goes on from the top, and says so.
    const bool wrapped = match.isNull() && from > 0;
    if (wrapped)
        match = findInDocument(document, text_->text(), 0, options);
    if (match.isNull()) {
        result_->setText(QStringLiteral("\"%1\" bulunamadı.").arg(text_->text()));
        return false;
    }
    viewer_->setTextCursor(match);
    viewer_->ensureCursorVisible();
    // A plain hit clears any earlier wrap or not-found message.
    result_->setText(wrapped ? QStringLiteral("Belgenin sonuna gelindi, baştan arandı.")
                             : QString());
    return true;
}

} // namespace pelvano::reading
