#pragma once

#include "content/archive/archive_password.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Archives made from the synthetic-RTF library's seeded legislation: the entries
// `pelvano-dan corpus` writes, at any size, the same for the same seed.
namespace pelvano::testing {

// The entries of `pelvano-dan corpus --entries count --size size --seed seed`, in order.
std::vector<std::pair<QString, QByteArray>> syntheticEntries(int count, qint64 size, quint64 seed);

// Adds those entries, encrypted with the password, to the archive at path in one rewrite,
// creating it when missing. False when the archive could not be opened or written.
bool writeSyntheticArchive(const QString& path, int count, qint64 size,
                           const content::ArchivePassword& password, quint64 seed = 1);

} // namespace pelvano::testing
