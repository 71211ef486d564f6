#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The documents tests and benchmarks store and read: every RTF fixture made in code comes
// from here.
namespace pelvano::testing {

// One document in the rich-edit dialect of about size bytes (and less than a sentence past
// it), titled "Belge 1 - ...": the seeded legislation of `pelvano-dan corpus`, with Turkish
// letters as code-page-1254 escapes. Each seed gives a document of its own, the same on every
// run.
QByteArray syntheticDocument(qint64 size, quint64 seed);

// A document of one paragraph in Arial at 10 points, code page 1254, holding body (RTF as it
// is written).
QByteArray rtfParagraph(QByteArrayView body);

// A document of one paragraph holding the text, in code page 1254 without a font table.
QByteArray rtfText(const QString& text);

} // namespace pelvano::testing
