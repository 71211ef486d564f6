#pragma once

#include <QList>
#include <QString>

class QTextDocument;

namespace pelvano::maintenance {

// One word pair: every occurrence of `find` becomes `replacement`.
struct ReplacePair {
    QString find;
    QString replacement;
};

// The font every run-opened document is given when a run reformats.
struct ReformatValues {
    QString fontName;
    int pointSize = 0;
};

// Replaces the occurrences of each pair's find text in the document, left to right: exact,
// case-sensitive, inside words too; the search resumes after each inserted replacement, so
// what a replacement brings in is never matched again and the edit always ends. The inserted
// text takes the format of the match's first character. The pairs go in order, each on the
// result of the ones before. No match spans two paragraphs (a find text holds no line break).
// Returns the number of replacements of each pair; an empty find text replaces nothing.
QList<qint64> replaceInDocument(QTextDocument& document, const QList<ReplacePair>& pairs);

// The same edit on plain text: the count it makes is the count replaceInDocument makes on
// the document of that text.
qint64 replaceInText(QString& text, const ReplacePair& pair);

// Gives the whole document the font name and size and black text, keeping every other
// character and paragraph format.
void reformatDocument(QTextDocument& document, const ReformatValues& values);

} // namespace pelvano::maintenance
