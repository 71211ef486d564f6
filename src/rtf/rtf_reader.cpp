/*
 * Reads archive entry data into a QTextDocument or into plain text. isRtf() picks the path: RTF
 * goes through the Interpreter into a DocumentSink or a TextSink, and other data is decoded
 * through code page 1254.
 */
#include "rtf/rtf_document.h"

#include "rtf/code_page.h"
#include "rtf/document_sink.h"
#include "rtf/interpreter.h"
#include "rtf/text_sink.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pelvano::rtf {
namespace {

// Code-page-1254 text with CR LF, CR or LF as line ends, each one block break.
QString plainTextContent(QByteArrayView data) {
    const CodePage& page = codePage(kDefaultCodePage);
    QString text;
    text.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if (byte == '\r' || byte == '\n') {
            // CR LF is one line end: the LF is skipped so it does not make a second, empty block.
            if (byte == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            text.append(u'\n');
        } else if (const char16_t c = page.characters[byte]) {
            text.append(QChar(c));
        }
    }
    return text;
}

} // namespace

bool isRtf(QByteArrayView data) {
    return data.size() >= 5 && qstrnicmp(data.data(), 5, "{\\rtf", 5) == 0;
}

bool readDocument(QByteArrayView data, QTextDocument& document) {
    // Undo is off while loading so the load leaves no undo history; the caller's setting is
    // restored at the end.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    bool loaded = true;
    if (isRtf(data)) {
        QTextCursor block(&document);
        block.beginEditBlock();
        DocumentTables tables;
        DocumentSink sink(document, tables);
        loaded = Interpreter(sink, tables).read(data);
        block.endEditBlock();
    } else {
        document.setPlainText(plainTextContent(data));
    }
    document.setUndoRedoEnabled(undo);
    // Loading marks the document modified; clearing the flag leaves a freshly read document
    // unmodified.
    document.setModified(false);
    return loaded;
}

QString plainText(QByteArrayView data) {
    if (!isRtf(data))
        return plainTextContent(data).replace(QChar::Nbsp, u' ');
    DocumentTables tables;
    TextSink sink;
    if (!Interpreter(sink, tables).read(data))
        return {};
    return sink.takeText();
}

} // namespace pelvano::rtf
