#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFlags>
#include <QString>

class QTextDocument;

// Documents as the archives hold them: RTF as the Windows rich-edit control writes it, or
// plain code-page-1254 text when the data does not start with "{\rtf".
namespace pelvano::rtf {

// Visible content that RTF data holds and a document read from it does not, so that writing
// the document back would lose it.
enum class Dropped : unsigned {
    Footnotes = 1 << 0,      // footnotes and endnotes
    HeadersFooters = 1 << 1, // page headers and footers
    Comments = 1 << 2,       // annotations
    Shapes = 1 << 3,         // drawing shapes and drawing objects (their shown result is read)
    Fields = 1 << 4,         // fields other than hyperlinks (their result is read as text)
    Objects = 1 << 5,        // objects whose result is more than one picture
    DeepGroups = 1 << 6,     // groups nested past the reader's depth limit
};
Q_DECLARE_FLAGS(DroppedContent, Dropped)
Q_DECLARE_OPERATORS_FOR_FLAGS(DroppedContent)

// True when the first five bytes are "{\rtf", compared without regard to case.
bool isRtf(QByteArrayView data);

// Replaces the document's content with the entry data (rich or plain text). Returns false
// when rich text could not be loaded; the document is then empty.
//
// Objects (\object) whose result is one picture or none, and pictures that cannot be shown
// (metafiles, device-independent bitmaps, undecodable data), are each one image in the
// document: the result's picture or a grey box. The image's format keeps the original group,
// which writeDocument() writes back unchanged; text edited around it leaves it intact.
bool readDocument(QByteArrayView data, QTextDocument& document);

// What the data the document was last read from by readDocument() held and the document
// does not; nothing for a document not read that way.
DroppedContent droppedContent(const QTextDocument& document);

// The same without building a document; quick for data that holds none of it.
DroppedContent droppedContent(QByteArrayView data);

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
