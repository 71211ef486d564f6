/*
 * Splits the text into lines, skips blanks and comments, tracks the current "[section]" and stores
 * each "key=value" under "section/key", so keys before any section line land under "/key".
 */
#include "ini_text.h"

namespace pelvano::content {

QHash<QString, QString> parseIniText(QStringView text) {
    QHash<QString, QString> values;
    QString section;
    for (QStringView line : text.tokenize(u'\n')) {
        // Trimming also drops the '\r' of a CRLF line end.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=', or whose '=' comes first, has no key and is skipped.
        if (equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        values.insert(section + u'/' + key, line.sliced(equals + 1).trimmed().toString());
    }
    return values;
}

} // namespace pelvano::content
