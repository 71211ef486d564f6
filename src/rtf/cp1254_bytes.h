#pragma once

#include <QChar>
#include <optional>

namespace pelvano::rtf {

// The code-page-1254 byte of a character, when the code page has one.
std::optional<uchar> cp1254Byte(QChar character);

} // namespace pelvano::rtf
