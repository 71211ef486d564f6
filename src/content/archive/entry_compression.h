#pragma once

#include <QStringView>

namespace pelvano::content {

enum class EntryCompression { Deflated, Stored };

// Names ending in the suffix of an already-compressed format are stored as they are.
EntryCompression compressionFor(QStringView entryName);

} // namespace pelvano::content
