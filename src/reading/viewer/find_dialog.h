#pragma once

#include <QDialog>
#include <QTextCursor>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextDocument;
class QTextEdit;

namespace pelvano::reading {

struct FindOptions {
    bool wholeWords = false;
    bool matchCase = false;
};

// The first match of the words at or after position `from`, selected; a null cursor when there
// is none. Without matchCase, text and words are compared through the one Turkish-aware case
// folding (I, İ, ı and i alike). A match lies within one paragraph; whole words have no
// letter or digit on either side.
QTextCursor findInDocument(const QTextDocument& document, const QString& words, int from,
                           FindOptions options);

// The viewer's find dialog: searches the viewer downwards from the caret, on from the top
// past the last match, and selects the match. It stays alive when closed, so the next find
// continues with the same words.
class FindDialog final : public QDialog {
    Q_OBJECT
public:
    FindDialog(QTextEdit* viewer, bool wholeWords);
    FindDialog(const FindDialog&) = delete;
    FindDialog& operator=(const FindDialog&) = delete;

    // Shows the dialog with the viewer's selection (when there is one) as the words.
    void present();
    // Finds the next match of the words; opens the dialog when there are no words yet.
    bool findNext();

private:
    QTextEdit* viewer_;
    QLineEdit* text_;
    QCheckBox* wholeWords_;
    QCheckBox* matchCase_;
    QLabel* result_;
};

} // namespace pelvano::reading
