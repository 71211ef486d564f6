#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPainter;

namespace pelvano::output {

// Draws page `index` (from 0) with the painter's origin at the sheet's top left corner.
using PagePainter = std::function<void(QPainter& painter, int index)>;

// Each write goes to a temporary file beside the target, is synced and renamed over it: the
// target is replaced whole or left as it was. The path the user chose is the file written: a
// symbolic link there is replaced by the file, never followed, and a FIFO, a device or a
// folder there is refused. On failure *reason holds the system's words.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason);
// A4 portrait pages without margins.
bool writePdfFile(const QString& path, int pageCount, const PagePainter& paint, QString* reason);

// Asked before an existing file is replaced.
inline constexpr const char* kOverwriteQuestion = "Dosya mevcut Üzerine kayıt edilsinmi?";

// "Cannot create file "PATH". REASON"
QString cannotCreateText(const QString& path, const QString& reason);

} // namespace pelvano::output
