#pragma once

#include "archive_password.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

#include <optional>

namespace pelvano::content {

// The most any reader takes from one entry: 256 MiB, far above any legislation document (a few
// MB of rich text) and low enough that each reader, the command line's included, can hold an
// entry in memory. An entry declaring more counts as damaged and is not inflated; a reader may
// ask for a lower limit.
inline constexpr zip_uint64_t kMaxEntrySize = zip_uint64_t(256) << 20;
// An entry of more than one MiB may hold at most 1,000 times the bytes it stores. Documents
// compress a few to some tens to one; a ratio past this is a bomb (a run of one byte deflates
// to about 1,030:1, bzip2 far beyond) and counts as damaged.
inline constexpr zip_uint64_t kRatioFreeSize = zip_uint64_t(1) << 20;
inline constexpr zip_uint64_t kMaxCompressionRatio = 1000;

// The entry's bytes, read to the end so that libzip compares the CRC; nothing, with the
// reason in *error, on a wrong password, damaged data, data that runs past or stops short of
// the declared size, or a declared size above maxSize, above kMaxEntrySize or beyond the
// compression ratio (then nothing is inflated). Inflating never goes past the declared size
// plus one byte, so a size that lies gets no further than an honest one. The one extraction of
// the library: every reader of entries goes through it.
std::optional<QByteArray> readEntry(zip_t* zip, zip_uint64_t index, const ArchivePassword& password,
                                    QString* error = nullptr, zip_uint64_t maxSize = kMaxEntrySize);

} // namespace pelvano::content
