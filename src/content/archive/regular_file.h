#pragma once

#include <QFile>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <optional>

namespace pelvano::content {

// Opens the file at `path` for reading if it is a regular file (a symbolic link is followed to
// its target). The opening never waits on a FIFO or a device, and the kind is taken from the
// opened descriptor, so a file swapped after a check cannot slip in. Nothing, with the reason
// in *error ("Is a FIFO, not a regular file"), when the file exists but cannot be opened or is
// of another kind; a null file when nothing exists at `path`, which each caller judges itself.
// "Is a FIFO, not a regular file" and the like, for a file of kind `mode`.
QString notRegularReason(mode_t mode);

std::optional<std::unique_ptr<QFile>> openRegularFile(const QString& path,
                                                      QString* error = nullptr);

} // namespace pelvano::content
