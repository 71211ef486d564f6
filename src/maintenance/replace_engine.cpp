#include "maintenance/replace_engine.h"

#include <QTextBlock>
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

} // namespace

// A find text never holds a line break, so a match never leaves its block. Each block's
// matches are replaced from its end, so the positions found before stay valid.
qint64 replaceInDocument(QTextDocument& document, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    qint64 count = 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QList<qsizetype> matches = matchesIn(block.text(), pair.find);
        for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
            const int start = block.position() + int(*match);
            cursor.setPosition(start + 1);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(start);
            cursor.setPosition(start + int(pair.find.size()), QTextCursor::KeepAnchor);
            cursor.insertText(pair.replacement, format);
        }
        count += matches.size();
    }
    cursor.endEditBlock();
    return count;
}

qint64 replaceInText(QString& text, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    const QList<qsizetype> matches = matchesIn(text, pair.find);
    if (matches.isEmpty())
        return 0;
    QString result;
    result.reserve(text.size() + matches.size() * (pair.replacement.size() - pair.find.size()));
    qsizetype copied = 0;
    for (const qsizetype at : matches) {
        result.append(QStringView(text).mid(copied, at - copied)).append(pair.replacement);
        copied = at + pair.find.size();
    }
    result.append(QStringView(text).mid(copied));
    text = std::move(result);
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
