#include "replace_engine.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelvano::maintenance {

namespace {

// A find text searched for by its first and last characters, eight places at a time where
// the processor allows, then checked whole: far fewer steps than a character-by-character
// search in a run that looks for many texts in every document.
class FindText {
public:
    explicit FindText(const QString& text) : text_(text) {}

    // The first match at or after `from`, or -1.
    qsizetype in(QStringView haystack, qsizetype from) const {
        const qsizetype size = text_.size();
        if (size == 0)
            return -1;
        const char16_t* needle = QStringView(text_).utf16();
        const char16_t* data = haystack.utf16();
        const qsizetype end = haystack.size() - size;
        const auto matchesAt = [&](qsizetype at) {
            return size <= 2 || std::equal(needle + 1, needle + size - 1, data + at + 1);
        };
        qsizetype at = from;
#if defined(__SSE2__)
        const __m128i first = _mm_set1_epi16(short(needle[0]));
        const __m128i last = _mm_set1_epi16(short(needle[size - 1]));
        for (; at + 8 <= end + 1; at += 8) {
            const auto* here = reinterpret_cast<const __m128i*>(data + at);
            const auto* there = reinterpret_cast<const __m128i*>(data + at + size - 1);
            // Two mask bits per character.
            unsigned mask = unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(_mm_loadu_si128(here), first),
                                                _mm_cmpeq_epi16(_mm_loadu_si128(there), last))));
            for (; mask != 0; mask &= mask - 1, mask &= mask - 1) {
                const qsizetype candidate = at + std::countr_zero(mask) / 2;
                if (matchesAt(candidate))
                    return candidate;
            }
        }
#endif
        for (; at <= end; ++at) {
            if (data[at] == needle[0] && data[at + size - 1] == needle[size - 1] && matchesAt(at))
                return at;
        }
        return -1;
    }

private:
    QString text_;
};

std::vector<FindText> prepared(const QList<ReplacePair>& pairs) {
    std::vector<FindText> finds;
    finds.reserve(size_t(pairs.size()));
    for (const ReplacePair& pair : pairs)
        finds.emplace_back(pair.find);
    return finds;
}

// Where the left-to-right edit finds its matches: each search resumes after the previous
// match, and since the text a replacement brings in is never searched, these are also the
// places the edit replaces.
QList<qsizetype> matchesIn(QStringView text, const FindText& find, qsizetype findSize) {
    QList<qsizetype> matches;
    for (qsizetype at = find.in(text, 0); at >= 0; at = find.in(text, at + findSize))
        matches.append(at);
    return matches;
}

// A paragraph's text with the document's format index of each character.
struct FormattedText {
    QString text;
    std::vector<int> formats;

    bool operator==(const FormattedText&) const = default;
};

FormattedText formattedText(const QTextBlock& block) {
    FormattedText result;
    result.text.reserve(block.length());
    result.formats.reserve(size_t(block.length()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        result.text += fragment.text();
        result.formats.insert(result.formats.end(), size_t(fragment.length()),
                              fragment.charFormatIndex());
    }
    return result;
}

// The pair's matches replaced, each replacement in the format of its match's first character.
qsizetype replaceAll(FormattedText& current, const FindText& find, const ReplacePair& pair) {
    const QList<qsizetype> matches = matchesIn(current.text, find, pair.find.size());
    if (matches.isEmpty())
        return 0;
    FormattedText result;
    const qsizetype growth = pair.replacement.size() - pair.find.size();
    result.text.reserve(current.text.size() + matches.size() * growth);
    result.formats.reserve(size_t(current.text.size() + matches.size() * growth));
    qsizetype copied = 0;
    for (const qsizetype at : matches) {
        result.text.append(QStringView(current.text).mid(copied, at - copied));
        result.text.append(pair.replacement);
        result.formats.insert(result.formats.end(), current.formats.begin() + copied,
                              current.formats.begin() + at);
        result.formats.insert(result.formats.end(), size_t(pair.replacement.size()),
                              current.formats[size_t(at)]);
        copied = at + pair.find.size();
    }
    result.text.append(QStringView(current.text).mid(copied));
    result.formats.insert(result.formats.end(), current.formats.begin() + copied,
                          current.formats.end());
    current = std::move(result);
    return matches.size();
}

// Puts the edited paragraph in place of the old one, touching only the span between their
// common beginning and end; the characters there are inserted again in the formats they had,
// as runs of one format each.
void rewriteBlock(QTextCursor& cursor, const QTextBlock& block, const FormattedText& old,
                  const FormattedText& edited, const QList<QTextFormat>& formats) {
    const qsizetype oldSize = old.text.size();
    const qsizetype newSize = edited.text.size();
    qsizetype head = 0;
    while (head < oldSize && head < newSize && old.text[head] == edited.text[head] &&
           old.formats[size_t(head)] == edited.formats[size_t(head)])
        ++head;
    qsizetype tail = 0;
    while (tail < oldSize - head && tail < newSize - head &&
           old.text[oldSize - 1 - tail] == edited.text[newSize - 1 - tail] &&
           old.formats[size_t(oldSize - 1 - tail)] == edited.formats[size_t(newSize - 1 - tail)])
        ++tail;
    const int start = block.position() + int(head);
    cursor.setPosition(start);
    cursor.setPosition(start + int(oldSize - head - tail), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (qsizetype run = head; run < newSize - tail;) {
        const int format = edited.formats[size_t(run)];
        qsizetype end = run + 1;
        while (end < newSize - tail && edited.formats[size_t(end)] == format)
            ++end;
        cursor.insertText(edited.text.mid(run, end - run), formats.at(format).toCharFormat());
        run = end;
    }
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

// Paragraphs are edited one at a time: a find text holds no line break, so no match spans
// two of them. Each changed paragraph is rewritten once, whatever number of matches it
// had; a document edit costs far more than searching text.
QList<qint64> replaceInDocument(QTextDocument& document, const QList<ReplacePair>& pairs) {
    QList<qint64> counts(pairs.size(), 0);
    const std::vector<FindText> finds = prepared(pairs);
    const QList<QTextFormat> formats = document.allFormats();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid();) {
        // Taken before the edit: a replacement holding a line break adds paragraphs, which
        // are never searched again.
        const QTextBlock next = block.next();
        const FormattedText old = formattedText(block);
        FormattedText edited = old;
        for (size_t i = 0; i < finds.size(); ++i)
            counts[qsizetype(i)] += replaceAll(edited, finds[i], pairs[qsizetype(i)]);
        if (edited != old)
            rewriteBlock(cursor, block, old, edited, formats);
        block = next;
    }
    cursor.endEditBlock();
    return counts;
}

qint64 replaceInText(QString& text, const ReplacePair& pair) {
    if (pair.find.isEmpty())
        return 0;
    const QList<qsizetype> matches = matchesIn(text, FindText(pair.find), pair.find.size());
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
