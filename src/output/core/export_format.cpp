/*
 * Maps the export formats to the save dialog's filter texts and to file suffixes, and back again.
 */
#include "export_format.h"

namespace pelvano::output {

namespace {

// Kept as statics so that formatOfFilter compares against exactly the text that exportFilters
// handed to the dialog.
const QString& rtfFilter() {
    static const QString filter = QStringLiteral("Word Dosyası (.rtf) (*.rtf)");
    return filter;
}

const QString& pdfFilter() {
    static const QString filter = QStringLiteral("PDF Dosyası (.pdf) (*.pdf)");
    return filter;
}

// Every format but Pdf gets .rtf.
QString suffix(ExportFormat format) {
    return format == ExportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".rtf");
}

} // namespace

QStringList exportFilters() {
    return {rtfFilter(), pdfFilter()};
}

ExportFormat formatOfFilter(const QString& filter) {
    return filter == pdfFilter() ? ExportFormat::Pdf : ExportFormat::Rtf;
}

std::optional<ExportFormat> formatOfSuffix(const QString& path) {
    for (const ExportFormat format : {ExportFormat::Rtf, ExportFormat::Pdf}) {
        if (path.endsWith(suffix(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

QString exportPath(const QString& chosen, ExportFormat format) {
    // Only the part after the last '/' is checked: for Pdf, /ev/rapor.pdf/belge still becomes
    // /ev/rapor.pdf/belge.pdf.
    const QString fileName = chosen.section(QLatin1Char('/'), -1);
    return fileName.contains(suffix(format)) ? chosen : chosen + suffix(format);
}

} // namespace pelvano::output
