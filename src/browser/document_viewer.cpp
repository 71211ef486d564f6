/*
 * Wraps a text edit whose document is read from and written to RTF through the rtf module, with
 * editing allowed or not according to the options.
 */
#include "browser/document_viewer.h"

#include "rtf/rtf_document.h"

namespace pelvano::browser {

DocumentViewer::DocumentViewer(const ViewerOptions& options, QWidget* parent)
    : QTextEdit(parent), options_(options) {
    setObjectName(QStringLiteral("RichEdit1"));
    setReadOnly(options.readOnly);
}

bool DocumentViewer::loadEntryData(const QByteArray& data) {
    return rtf::readDocument(data, *document());
}

QByteArray DocumentViewer::documentRtf() const {
    return rtf::writeDocument(*document());
}

} // namespace pelvano::browser
