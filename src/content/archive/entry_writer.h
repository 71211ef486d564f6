#pragma once

#include "archive_directory.h"
#include "archive_password.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

#include <optional>

namespace pelvano::content {

// Whether a title can become an entry name: it must survive the trip through code page 1254
// unchanged and hold no control character, which no list could show.
bool checkEntryName(const QString& name, QString* error = nullptr);

// Stages the entry among the changes of `zip`, whose entries `directory` lists: it takes the
// place of the first entry of the same title (further ones of that title go), or is added at
// the end. The name is stored as code page 1254 bytes from a Unix host, the data compressed by
// the name's suffix and encrypted with traditional PKWARE encryption. `data` must stay alive
// until the archive is written. Returns the raw name, or nothing with the reason in *error.
std::optional<QByteArray> stageEntry(zip_t* zip, const ArchiveDirectory& directory,
                                     const QString& name, const QByteArray& data,
                                     const ArchivePassword& password, QString* error = nullptr);

} // namespace pelvano::content
