#include "maintenance/replace_engine.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace pelvano::maintenance {

// A find text never holds a line break, so a match never leaves its block and the blocks
// can be searched one at a time.
qint64 replaceInDocument(QTextDocument& document, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    qint64 count = 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = block.text().indexOf(pair.find, from, Qt::CaseSensitive);
            if (at < 0)
                break;
            const int start = block.position() + int(at);
            cursor.setPosition(start + 1);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(start);
            cursor.setPosition(start + int(pair.find.size()), QTextCursor::KeepAnchor);
            cursor.insertText(pair.replacement, format);
            from = at + pair.replacement.size();
            ++count;
        }
    }
    cursor.endEditBlock();
    return count;
}

qint64 replaceInText(QString& text, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    qint64 count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(pair.find, from, Qt::CaseSensitive);
        if (at < 0)
            return count;
        text.replace(at, pair.find.size(), pair.replacement);
        from = at + pair.replacement.size();
        ++count;
    }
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
