#pragma once

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

namespace pelvano::content {

// libzip marks any new name that happens to be valid UTF-8 as UTF-8. Our names are code
// page 1254 bytes, so this clears that flag again, in the central directory and in the
// local header, for the entries named; other entries keep their flags. Fails when the
// written archive is not as expected.
bool clearUtf8NameFlags(QFile& written, const QSet<QByteArray>& rawNames, QString* error = nullptr);

} // namespace pelvano::content
