#pragma once

#include "export_format.h"
#include "report_template.h"

class QTextDocument;

namespace pelvano::output {

// What the pages of an exported PDF carry besides the document.
struct ReportFrame {
    ReportTemplate which = ReportTemplate::Full;
    ReportTexts texts;
};

// Writes the document to path as RTF (the archives' dialect) or as the report's PDF pages,
// replacing the file whole or, on failure, leaving it as it was with *reason saying why.
// The document is not changed.
bool exportDocument(const QTextDocument& document, ExportFormat format, const QString& path,
                    const ReportFrame& frame, QString* reason);

} // namespace pelvano::output
