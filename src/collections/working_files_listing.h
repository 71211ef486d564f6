#pragma once

#include <QStringList>

#include <optional>

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::collections {

// The names of the working files in "aa.dan", in list order; nothing when the archive
// cannot be read (a missing archive has no working files yet).
std::optional<QStringList> listWorkingFiles(content::ContentArchive& archive);

} // namespace pelvano::collections
