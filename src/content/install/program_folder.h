#pragma once

#include <QString>
#include <QStringList>

namespace pelvano::content {

// The folder every file of the installation lives in: "--library DIR" among the
// arguments, else the environment variable PELVANO_LIBRARY, else the executable's folder.
QString resolveProgramFolder(const QStringList& arguments, const QString& executableFolder);

} // namespace pelvano::content
