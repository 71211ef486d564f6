#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QString>

namespace pelvano::content {

// Reads back a new version of an archive before it may replace the old one: its directory
// must parse and list exactly the stored names it was written with, in any order. Fails with
// the reason otherwise.
bool checkWrittenArchive(QFile& written, QByteArrayList expectedRawNames, QString* error = nullptr);

} // namespace pelvano::content
