/*
 * Sends a document to export_file's writers: as RTF bytes written in one piece, or as PDF pages
 * that a PageRenderer draws.
 */
#include "document_export.h"

#include "export_file.h"
#include "page_renderer.h"
#include "rtf/rtf_document.h"
#include "rtf/writer/view_marks.h"

#include <QPainter>
#include <QTextDocument>

namespace pelvano::output {

bool exportDocument(const QTextDocument& document, ExportFormat format, const QString& path,
                    const ReportFrame& frame, QString* reason) {
    if (format == ExportFormat::Rtf)
        return writeFileAtomically(path, rtf::writeDocument(document), reason);
    // Cloned so that removing the view marks leaves the caller's const document untouched; the
    // renderer then owns the copy.
    auto copy = std::unique_ptr<QTextDocument>(document.clone());
    rtf::removeViewMarks(*copy);
    const PageRenderer pages(std::move(copy), frame.which, frame.texts);
    return writePdfFile(
        path, pages.pageCount(),
        [&pages](QPainter& painter, int index) { pages.paintPage(painter, index); }, reason);
}

} // namespace pelvano::output
