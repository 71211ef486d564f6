#pragma once

#include "arguments.h"

#include "content/archive/archive_password.h"

#include <optional>

namespace pelvano::tool {

// The library folder: --library, else PELVANO_LIBRARY, else the current folder.
QString libraryFolder(const Invocation& invocation);

// The password of the chosen role from the library's settings or, without a role, from
// PELVANO_PASSWORD. Nothing, with *problem saying what is missing, when neither gives one.
std::optional<content::ArchivePassword> resolvePassword(const Invocation& invocation,
                                                        QString* problem);

} // namespace pelvano::tool
