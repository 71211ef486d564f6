#pragma once

#include "archive_password.h"
#include "central_directory.h"
#include "entry_reader.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

namespace pelvano::content {

// The entry's bytes read straight from the open file at the place the directory gives: one
// read of its stored bytes, the traditional PKWARE encryption undone by table, the data
// inflated whole by libdeflate and its CRC-32 checked. Nothing when the entry is not one it
// reads (another method or encryption, an encrypted entry without a password) or when
// anything is amiss (the bounds of readEntry, a wrong password, damaged or lying data): the
// caller then reads the entry through readEntry, which refuses it in its own words. Only
// whole, correct entries come from here.
std::optional<QByteArray> readEntryDirect(int fd, const EntryPlace& place,
                                          const ArchivePassword& password,
                                          zip_uint64_t maxSize = kMaxEntrySize);

// The same for several entries of one archive, decrypted together (decryptTogether): what
// readEntryDirect gives for each, in order, for less processor time.
std::vector<std::optional<QByteArray>> readEntriesDirect(int fd, std::span<const EntryPlace> places,
                                                         const ArchivePassword& password,
                                                         zip_uint64_t maxSize = kMaxEntrySize);

} // namespace pelvano::content
