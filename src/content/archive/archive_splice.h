#pragma once

#include "archive_password.h"
#include "archive_snapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pelvano::content {

// A change to an archive's entries. Each added entry takes the place of the first entry of
// its title (further ones of that title go) or comes after the others; every entry of a
// removed title goes.
struct ArchiveEdit {
    using Regenerate =
        std::function<std::optional<QByteArray>(const QString& title, QString* error)>;

    std::vector<std::pair<QString, QByteArray>> added;
    QStringList removed;
    // Titles whose new data `regenerate` makes when the writer reaches them, one at a time in
    // this order, so that only one is in memory; each replaces its title's entries as an added
    // one would. A title not in the archive, or given again, is passed over. A failure of
    // `regenerate` fails the write with its reason.
    QStringList regenerated;
    Regenerate regenerate;
};

enum class SpliceOutcome {
    Written,
    // Nothing was changed: there was nothing to change.
    Unchanged,
    // The old file stays as it was, with the reason given.
    Failed,
    // The archive needs what only a full rewrite handles (ZIP64 records, a layout whose
    // entries cannot be told apart by their places, no file yet, no entry left); nothing was
    // touched.
    NeedsRewrite,
};

// Writes the edited archive by copying the bytes of every entry it keeps from the old file in
// bulk (their data is neither read nor recompressed) and writing only the new entries and a new
// directory, whose kept records are the old ones with their offsets moved. The new version is
// read back and renamed over the old one like any other write. The caller holds the archive's
// lock; the snapshot is the version the edit starts from.
SpliceOutcome spliceArchive(const ArchiveSnapshot& old, const ArchiveEdit& edit,
                            const ArchivePassword& password, QString* error = nullptr);

} // namespace pelvano::content
