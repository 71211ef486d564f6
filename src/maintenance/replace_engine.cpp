#include "maintenance/replace_engine.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pelvano::maintenance {

namespace {

// Where the left-to-right edit finds its matches: each search resumes after the previous
// match, and since the text a replacement brings in is never searched, these are also the
// places the edit replaces.
QList<qsizetype> matchesIn(const QString& text, const QString& find) {
    QList<qsizetype> matches;
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.size()))
        matches.append(at);
    return matches;
}

// The text with each match replaced.
QString replacedAt(const QString& text, const QList<qsizetype>& matches, const ReplacePair& pair) {
    QString result;
    result.reserve(text.size() + matches.size() * (pair.replacement.size() - pair.find.size()));
    qsizetype copied = 0;
    for (const qsizetype at : matches) {
        result.append(QStringView(text).mid(copied, at - copied)).append(pair.replacement);
        copied = at + pair.find.size();
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

} // namespace

// The document's raw text is searched once per pair and kept in step with the edits; its
// positions are the document's. Matches are replaced from the last, so the positions found
// before stay valid.
QList<qint64> replaceInDocument(QTextDocument& document, const QList<ReplacePair>& pairs) {
    QList<qint64> counts;
    QString text = document.toRawText();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const ReplacePair& pair : pairs) {
        const QList<qsizetype> matches =
            pair.find.isEmpty() ? QList<qsizetype>() : matchesIn(text, pair.find);
        for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
            const int start = int(*match);
            cursor.setPosition(start + 1);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(start);
            cursor.setPosition(start + int(pair.find.size()), QTextCursor::KeepAnchor);
            cursor.insertText(pair.replacement, format);
        }
        if (!matches.isEmpty())
            text = replacedAt(text, matches, pair);
        counts.append(matches.size());
    }
    cursor.endEditBlock();
    return counts;
}

qint64 replaceInText(QString& text, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    const QList<qsizetype> matches = matchesIn(text, pair.find);
    if (!matches.isEmpty())
        text = replacedAt(text, matches, pair);
    return matches.size();
}

void reformatDocument(QTextDocument& document, const ReformatValues& values) {
    QTextCharFormat format;
    format.setFontFamilies({values.fontName});
    format.setFontPointSize(values.pointSize);
    format.setForeground(Qt::black);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
}

} // namespace pelvano::maintenance
