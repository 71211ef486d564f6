#pragma once

#include "rtf/flat_document.h"

#include <QByteArray>

namespace pelvano::rtf::test {

// The text of a LibreOffice flat ODF document (.fodt) as LibreOffice sees it: paragraphs
// with their resolved paragraph and character properties, list membership, links, tables
// and pictures (one object character each).
FlatDocument readFodt(const QByteArray& xml);

} // namespace pelvano::rtf::test
