#pragma once

#include "content/archive_password.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

#include <optional>

namespace pelvano::content {

// Entries declaring more than this are refused rather than read into memory, unless a reader
// asks for a lower limit.
inline constexpr zip_uint64_t kMaxEntrySize = zip_uint64_t(1) << 30;

// The entry's bytes, read to the end so that libzip compares the CRC; nothing, with the
// reason in *error, on a wrong password, damaged data, data that runs past or stops short of
// the declared size, or a declared size above maxSize (then nothing is inflated). Never holds
// more than the declared size plus one byte. The one extraction of the library: every reader
// of entries goes through it.
std::optional<QByteArray> readEntry(zip_t* zip, zip_uint64_t index, const ArchivePassword& password,
                                    QString* error = nullptr, zip_uint64_t maxSize = kMaxEntrySize);

} // namespace pelvano::content
