/*
 * Builds RTF bytes for tests: one seeded corpus document, or one code-page-1254 paragraph around
 * raw RTF or converted text.
 */
#include "support/rtf_fixtures.h"

#include "content/codepage/codepage.h"
#include "synthetic/corpus_entries.h"

namespace pelvano::testing {

QByteArray syntheticDocument(qint64 size, quint64 seed) {
    // A one-entry corpus; next() yields a title and document pair, and only the document is kept.
    return synthetic::CorpusEntries(seed, 1, size).next().second;
}

QByteArray rtfParagraph(QByteArrayView body) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 "
                             "Arial;}}\\f0\\fs20 ") +
           body.toByteArray() + QByteArrayLiteral("\\par}");
}

QByteArray rtfText(const QString& text) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 ") + content::toCp1254(text) +
           QByteArrayLiteral("\\par}");
}

} // namespace pelvano::testing
