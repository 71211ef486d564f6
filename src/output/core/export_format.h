#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::output {

enum class ExportFormat { Rtf, Pdf };

// The save dialog's filters, RTF first.
QStringList exportFilters();
// The format of a filter from exportFilters(); RTF for any other.
ExportFormat formatOfFilter(const QString& filter);
// The format a file name's suffix asks for (".rtf", ".pdf", case-insensitive); nothing for
// another suffix.
std::optional<ExportFormat> formatOfSuffix(const QString& path);

// The path written for a chosen one: the format's suffix is appended unless the file name
// (not its folders) already contains it anywhere, compared with case: belge.RTF becomes
// belge.RTF.rtf, a.rtf.txt stays as it is.
QString exportPath(const QString& chosen, ExportFormat format);

} // namespace pelvano::output
