/*
 * Find dialog bound to a QTextEdit viewer. present fills it from the viewer's selection and brings
 * it forward. findNext searches forward from the viewer's cursor with the chosen whole-word and
 * case flags, leaving any match selected in the viewer. It shows a not-found message in the result
 * label. Cancel only hides the dialog, so its text and choices remain for the next find.
 */
#include "reading/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pelvano::reading {

// Parented to the viewer, so the dialog stays above it and is destroyed with it.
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
    // Being the default button, Enter in the text box runs Find Next.
    next->setDefault(true);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    // findNext does not hide the dialog, so repeated presses step through the matches.
    connect(buttons, &QDialogButtonBox::accepted, this, &FindDialog::findNext);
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
    // selectedText marks paragraph breaks with U+2029, so a multi-paragraph selection carries that
    // separator into the box.
    const QString selection = viewer_->textCursor().selectedText();
    if (!selection.isEmpty())
        text_->setText(selection);
    // A not-found message from an earlier search is cleared.
    result_->clear();
    show();
    raise();
    activateWindow();
    text_->setFocus();
    // All text is selected, so typing replaces the previous search text.
    text_->selectAll();
}

bool FindDialog::findNext() {
    // With nothing to search for, the dialog opens to ask for a text instead.
    if (text_->text().isEmpty()) {
        present();
        return false;
    }
    QTextDocument::FindFlags flags;
    if (wholeWords_->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (matchCase_->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    // QTextEdit::find starts at the cursor and does not wrap. Past the last match it returns false
    // and leaves the cursor where it was.
    const bool found = viewer_->find(text_->text(), flags);
    result_->setText(found ? QString() : QStringLiteral("\"%1\" bulunamadı.").arg(text_->text()));
    return found;
}

} // namespace pelvano::reading
