/*
 * Reads and edits INI text as raw bytes. IniValues parses the text once into section, then key,
 * then value, with names case-folded and the first occurrence of a key kept. writeIniSection
 * rewrites key lines in place, keeping each line's own end and any byte-order mark. Keys it did
 * not find go after the last non-blank line of the first matching section, or into a new section
 * appended at the end.
 */
#include "ini_file.h"

namespace pelvano::content {
namespace {

// The UTF-8 byte-order mark.
constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

// The text without a byte-order mark in front.
QByteArrayView withoutBom(QByteArrayView text) {
    return text.startsWith(kUtf8Bom) ? text.sliced(kUtf8Bom.size()) : text;
}

// Names compare by their ASCII letters' case folded, in reading and writing alike.
QByteArray folded(QByteArrayView name) {
    return name.toByteArray().toLower();
}

// The lines of the text, each with its own line end (the last may have none).
QList<QByteArray> splitLines(QByteArrayView text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        // Splits only on '\n'; a '\r' stays on the line and is removed later by trimming.
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines << text.sliced(start, next - start).toByteArray();
        start = next;
    }
    return lines;
}

std::optional<QByteArray> sectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(']');
    // A header is any trimmed line starting with '[' that holds a ']'; text after the bracket is
    // ignored, so "[ Main ] ; x" gives "Main".
    if (!trimmed.startsWith('[') || close < 0)
        return std::nullopt;
    return trimmed.sliced(1, close - 1).trimmed();
}

// The key of a "key=value" line, in lower case; empty for any other line.
QByteArray keyOf(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return {};
    const qsizetype equals = trimmed.indexOf('=');
    // No '=' or an empty key, as in "=x", makes the line no key line.
    return equals <= 0 ? QByteArray() : folded(trimmed.first(equals).trimmed());
}

QByteArray valueOf(const QByteArray& line) {
    // Meant for key lines only; the value is everything after the first '=', trimmed, so "a = b =
    // c" gives "b = c".
    return line.sliced(line.indexOf('=') + 1).trimmed();
}

bool sameName(const QByteArray& name, QByteArrayView wanted) {
    return folded(name) == folded(wanted);
}

QByteArray lineEnd(const QByteArray& line) {
    if (line.endsWith("\r\n"))
        return "\r\n";
    return line.endsWith('\n') ? "\n" : "";
}

} // namespace

IniValues::IniValues(QByteArrayView text) {
    QByteArray section;
    for (const QByteArray& line : splitLines(withoutBom(text))) {
        if (const auto name = sectionName(line)) {
            section = folded(*name);
            continue;
        }
        const QByteArray key = keyOf(line);
        if (key.isEmpty())
            continue;
        QHash<QByteArray, QByteArray>& keys = sections_[section];
        // The first line of a duplicate key wins.
        if (!keys.contains(key))
            keys.insert(key, valueOf(line));
    }
}

std::optional<QByteArray> IniValues::value(QByteArrayView section, QByteArrayView key) const {
    // Keys before any header sit under the empty section name.
    const auto keys = sections_.constFind(folded(section));
    if (keys == sections_.constEnd())
        return std::nullopt;
    const auto found = keys->constFind(folded(key));
    return found == keys->constEnd() ? std::nullopt : std::optional(*found);
}

bool IniValues::hasKeys(QByteArrayView section) const {
    // True only for a section with at least one key line, since a section entry is created only
    // when a key is stored.
    return sections_.contains(folded(section));
}

QByteArray writeIniSection(QByteArrayView text, QByteArrayView section,
                           const QList<QPair<QByteArray, QByteArray>>& values) {
    const QByteArrayView bom = text.startsWith(kUtf8Bom) ? kUtf8Bom : QByteArrayView();
    QList<QByteArray> lines = splitLines(text.sliced(bom.size()));
    // Added lines use CRLF when the text has any CRLF or no LF at all, empty text included;
    // otherwise they use LF.
    const QByteArray newline =
        text.contains("\r\n") || !text.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    QList<bool> written(values.size(), false);
    bool inSection = false;
    qsizetype insertAt = -1; // after the last line of the first matching section
    bool firstSectionOpen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            // Stays true only inside the first matching section: any later header closes it, and
            // it can open only while insertAt is unset.
            firstSectionOpen = firstSectionOpen ? false : insertAt < 0 && sameName(*name, section);
            inSection = sameName(*name, section);
            if (firstSectionOpen)
                insertAt = i + 1;
            continue;
        }
        // Moves past each non-blank line, so new keys go before the section's trailing blank
        // lines.
        if (firstSectionOpen && !lines[i].trimmed().isEmpty())
            insertAt = i + 1;
        const QByteArray key = keyOf(lines[i]);
        // Keys are replaced in every matching section, not only in the first.
        if (!inSection || key.isEmpty())
            continue;
        for (qsizetype v = 0; v < values.size(); ++v) {
            // A pair replaces only the first line that matches it; later duplicates keep their old
            // values.
            if (!written[v] && folded(values[v].first) == key) {
                lines[i] = values[v].first + '=' + values[v].second + lineEnd(lines[i]);
                written[v] = true;
            }
        }
    }

    QList<QByteArray> added;
    // No matching section, so a header is queued ahead of the missing keys.
    if (insertAt < 0)
        added << '[' + section.toByteArray() + ']' + newline;
    for (qsizetype v = 0; v < values.size(); ++v) {
        if (!written[v])
            added << values[v].first + '=' + values[v].second + newline;
    }
    // A lone header with nothing under it is not written, and the text stays unchanged when every
    // key was replaced in place.
    if (added.size() > (insertAt < 0 ? 1 : 0)) {
        if (insertAt < 0)
            insertAt = lines.size();
        // A last line without a line end gets one, so the inserted line does not join it.
        if (insertAt > 0 && lineEnd(lines[insertAt - 1]).isEmpty())
            lines[insertAt - 1] += newline;
        for (const QByteArray& line : added)
            lines.insert(insertAt++, line);
    }
    // Each line keeps its own end, so a plain join rebuilds the text and the byte-order mark goes
    // back in front.
    return bom.toByteArray() + lines.join();
}

} // namespace pelvano::content
