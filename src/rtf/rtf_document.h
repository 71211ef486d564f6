#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

// Documents as the archives hold them: RTF as the Windows rich-edit control writes it, or
// plain code-page-1254 text when the data does not start with "{\rtf".
namespace pelvano::rtf {

// True when the first five bytes are "{\rtf", compared without regard to case.
bool isRtf(QByteArrayView data);

// Replaces the document's content with the entry data (rich or plain text). Returns false
// when rich text could not be loaded; the document is then empty.
bool readDocument(QByteArrayView data, QTextDocument& document);

// The document's plain text without building a QTextDocument: equal to
// readDocument(...).toPlainText() except that pictures (U+FFFC) are left out.
QString plainText(QByteArrayView data);

// What reading the data puts into a document, counted without building it.
struct DocumentSize {
    qsizetype characters = 0;
    // Text blocks: paragraphs, and every cell of a table's grid.
    qsizetype paragraphs = 0;
    // An upper estimate of the pages of US Letter the document fills.
    qsizetype pages = 0;
};

// The document's size as readDocument() would build it, counted until a count passes its
// limit: a count above its limit says only that the document passes that limit.
DocumentSize measureDocument(QByteArrayView data, const DocumentSize& limits);

// The document as RTF in the rich-edit control's dialect (\ansicpg1254, \fcharset162).
QByteArray writeDocument(const QTextDocument& document);

} // namespace pelvano::rtf
