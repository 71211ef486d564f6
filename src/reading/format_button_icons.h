#pragma once

#include "reading/format_button_table.h"

#include <QIcon>

namespace pelvano::reading {

// The 16 × 16 picture of a formatting button, drawn in code.
QIcon formatButtonIcon(FormatPicture picture);

} // namespace pelvano::reading
