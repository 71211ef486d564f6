/*
 * Turns the web and mail addresses in a document's text into anchor formats, maps an href to the
 * URL to open, and reads the href at the caret. applyLinkFormats runs in one edit block. It passes
 * over each paragraph that mayHoldAddress rejects, runs the pattern on the rest, cuts trailing
 * punctuation off each match and merges a link format over what remains. linkTarget and
 * anchorAtCaret read the anchors it writes.
 */
#include "link_detection.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace pelvano::reading {

namespace {

const QRegularExpression& addressPattern() {
    // Compiled once, on the first call. The lookbehind stops a match from starting after a word
    // character, dot, @ or slash, that is, inside a word, name, address or path.
    static const QRegularExpression pattern(
        QStringLiteral(
            R"((?<![\w.@/])(?:(?:https?://|www\.)[^\s<>"]+|[\w.%+-]+@[\w-]+(?:\.[\w-]+)+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Sentence punctuation after an address belongs to the sentence.
qsizetype trimmedLength(QStringView address) {
    static const QString trailing = QStringLiteral(".,;:!?)]}'\"");
    qsizetype length = address.size();
    while (length > 0 && trailing.contains(address[length - 1]))
        --length;
    return length;
}

// Most paragraphs hold no address; they are passed over without running the pattern.
bool mayHoldAddress(const QString& text) {
    // Every match of the pattern contains one of these three pieces, so a paragraph that fails
    // this test could yield no match.
    return text.contains(QLatin1Char('@')) || text.contains(QLatin1String("://")) ||
           text.contains(QLatin1String("www."), Qt::CaseInsensitive);
}

QTextCharFormat linkFormat(const QString& href) {
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(href);
    format.setForeground(QColor(Qt::blue));
    format.setFontUnderline(true);
    return format;
}

} // namespace

void applyLinkFormats(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!mayHoldAddress(text))
            continue;
        auto matches = addressPattern().globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            const qsizetype length = trimmedLength(match.capturedView());
            // Turns the offset within the paragraph into a document position.
            const int start = block.position() + static_cast<int>(match.capturedStart());
            // charFormat reads the character before the cursor, so start + 1 reads the match's
            // first character. Text that is already a link is left alone, and so is a match made
            // only of punctuation.
            cursor.setPosition(start + 1);
            if (length == 0 || cursor.charFormat().isAnchor())
                continue;
            cursor.setPosition(start);
            cursor.setPosition(start + static_cast<int>(length), QTextCursor::KeepAnchor);
            // Merging keeps the text's other properties, such as bold or size. The href is the
            // text as written, without an added scheme.
            cursor.mergeCharFormat(linkFormat(text.mid(match.capturedStart(), length)));
        }
    }
    cursor.endEditBlock();
}

QUrl linkTarget(const QString& href) {
    if (href.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + href, QUrl::TolerantMode);
    const bool hasScheme = href.contains(QLatin1String("://")) ||
                           href.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    if (!hasScheme && href.contains(QLatin1Char('@')))
        return QUrl(QStringLiteral("mailto:") + href, QUrl::TolerantMode);
    return QUrl(href, QUrl::TolerantMode);
}

QString anchorAtCaret(const QTextEdit& viewer) {
    QTextCursor cursor = viewer.textCursor();
    const int first = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
    // characterCount includes the final paragraph separator, so from count − 1 onward there is no
    // real character to read.
    if (first >= viewer.document()->characterCount() - 1)
        return {};
    // The format at first + 1 is the format of the character at first.
    cursor.setPosition(first + 1);
    const QTextCharFormat format = cursor.charFormat();
    return format.isAnchor() ? format.anchorHref() : QString();
}

} // namespace pelvano::reading
