#pragma once

#include "content/archive_password.h"

#include <QString>

namespace pelvano::bench {

// Writes an archive of `entries` rich-text documents of about `size` bytes each, with
// Turkish titles, encrypted with the password as content archives are. False on failure.
bool writeCorpus(const QString& path, int entries, int size,
                 const content::ArchivePassword& password);

} // namespace pelvano::bench
