#pragma once

#include <QString>

namespace pelvano::testing {

// Makes a folder refuse new files (writable = false) or accept them again. Root ignores
// folder permissions, so for root the folder is made immutable instead. False when the
// change could not be made.
bool setFolderWritable(const QString& folder, bool writable);

} // namespace pelvano::testing
