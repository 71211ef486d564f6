#pragma once

#include "browser/format_button_table.h"

#include <QIcon>

namespace pelvano::browser {

// The 16 × 16 picture of a formatting button, drawn in code.
QIcon formatButtonIcon(FormatPicture picture);

} // namespace pelvano::browser
