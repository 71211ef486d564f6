/*
 * Reads and rewrites one INI section as raw bytes. Both functions split the text with splitLines,
 * which keeps each line's own ending, so writeIniSection can join untouched lines back unchanged.
 * sectionName and keyOf classify each line. Each header line decides whether the lines after it
 * belong to the wanted section, so a section that appears more than once is read and written in
 * every occurrence.
 */
#include "settings/ini_section.h"

#include <optional>

namespace pelvano::settings {
namespace {

// The lines of the text, each with its own line end (the last may have none).
QList<QByteArray> splitLines(QByteArrayView text) {
    // An empty text gives no lines. A text without a final newline leaves its last line
    // unterminated.
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines << text.sliced(start, next - start).toByteArray();
        start = next;
    }
    return lines;
}

std::optional<QByteArray> sectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    // Example: "  [ AYARV ] x" trims to "[ AYARV ] x" and gives the name "AYARV". Text after the
    // closing bracket is ignored.
    const qsizetype close = trimmed.indexOf(']');
    if (!trimmed.startsWith('[') || close < 0)
        return std::nullopt;
    return trimmed.sliced(1, close - 1).trimmed();
}

// The key of a "key=value" line, in lower case; empty for any other line.
QByteArray keyOf(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    // Lines starting with ; or # are never keys. An equals sign in the first position gives no
    // key, so "=x" is skipped.
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return {};
    const qsizetype equals = trimmed.indexOf('=');
    return equals <= 0 ? QByteArray() : trimmed.first(equals).trimmed().toLower();
}

bool sameName(const QByteArray& name, QByteArrayView wanted) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

QByteArray lineEnd(const QByteArray& line) {
    if (line.endsWith("\r\n"))
        return "\r\n";
    return line.endsWith('\n') ? "\n" : "";
}

} // namespace

QHash<QByteArray, QByteArray> readIniSection(QByteArrayView text, QByteArrayView section) {
    QHash<QByteArray, QByteArray> values;
    bool inSection = false;
    for (const QByteArray& line : splitLines(text)) {
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        const QByteArray key = keyOf(line);
        // Only the first value of a key is kept. The value is everything after the line's first
        // equals sign, trimmed, so it may itself contain '='.
        if (inSection && !key.isEmpty() && !values.contains(key))
            values.insert(key, line.sliced(line.indexOf('=') + 1).trimmed());
    }
    return values;
}

QByteArray writeIniSection(QByteArrayView text, QByteArrayView section,
                           const QList<QPair<QByteArray, QByteArray>>& values) {
    QList<QByteArray> lines = splitLines(text);
    // Added lines end in CRLF when the text already has any CRLF or has no LF at all, and in LF
    // otherwise.
    const QByteArray newline =
        text.contains("\r\n") || !text.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    QList<bool> written(values.size(), false);
    bool inSection = false;
    qsizetype insertAt = -1; // after the last line of the first matching section
    bool firstSectionOpen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            // firstSectionOpen is true only inside the first header that matches `section`. Any
            // later header closes it, and because insertAt is then set, no later match reopens it.
            firstSectionOpen = firstSectionOpen ? false : insertAt < 0 && sameName(*name, section);
            inSection = sameName(*name, section);
            if (firstSectionOpen)
                insertAt = i + 1;
            continue;
        }
        // Blank lines do not move insertAt. New keys therefore follow the section's last non-blank
        // line (comments included), ahead of any blank lines before the next header.
        if (firstSectionOpen && !lines[i].trimmed().isEmpty())
            insertAt = i + 1;
        const QByteArray key = keyOf(lines[i]);
        if (!inSection || key.isEmpty())
            continue;
        for (qsizetype v = 0; v < values.size(); ++v) {
            // A key that appears on several lines is replaced only on its first line, and later
            // duplicates stay. The key's spelling from `values` replaces the file's spelling.
            if (!written[v] && values[v].first.toLower() == key) {
                // The replaced line keeps its own line ending.
                lines[i] = values[v].first + '=' + values[v].second + lineEnd(lines[i]);
                written[v] = true;
            }
        }
    }

    QList<QByteArray> added;
    // When no matching section exists, a header is queued first. It is inserted only if at least
    // one key follows it.
    if (insertAt < 0)
        added << '[' + section.toByteArray() + ']' + newline;
    for (qsizetype v = 0; v < values.size(); ++v) {
        if (!written[v])
            added << values[v].first + '=' + values[v].second + newline;
    }
    // Nothing is inserted when every key was replaced in place. The header alone never counts as
    // enough.
    if (added.size() > (insertAt < 0 ? 1 : 0)) {
        if (insertAt < 0)
            insertAt = lines.size();
        // If the line before the insertion point has no ending, one is added so the new line does
        // not join onto it.
        if (insertAt > 0 && lineEnd(lines[insertAt - 1]).isEmpty())
            lines[insertAt - 1] += newline;
        for (const QByteArray& line : added)
            lines.insert(insertAt++, line);
    }
    return lines.join();
}

} // namespace pelvano::settings
