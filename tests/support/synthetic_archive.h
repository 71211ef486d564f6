#pragma once

#include "content/archive/archive_password.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Fixtures made from the synthetic-RTF library's seeded legislation: the documents and
// archives `pelvano-dan corpus` writes, at any size, the same for the same seed.
namespace pelvano::testing {

// One document in the rich-edit dialect of about size bytes (and less than a sentence past
// it), titled "Belge 1 - ...".
QByteArray syntheticDocument(qint64 size, quint64 seed);

// The entries of `pelvano-dan corpus --entries count --size size --seed seed`, in order.
std::vector<std::pair<QString, QByteArray>> syntheticEntries(int count, qint64 size, quint64 seed);

// Adds those entries, encrypted with the password, to the archive at path in one rewrite,
// creating it when missing. False when the archive could not be opened or written.
bool writeSyntheticArchive(const QString& path, int count, qint64 size,
                           const content::ArchivePassword& password, quint64 seed = 1);

} // namespace pelvano::testing
