#pragma once

// The demo library's pages and documents are written with the synthetic-RTF library's
// rich-edit writer, under the names the tool's code uses.
#include "synthetic/rich_edit_rtf.h"

namespace pelvano::tool {

using synthetic::kBodyStyle;
using synthetic::kHeadingStyle;
using synthetic::kNoteStyle;
using synthetic::kTitleStyle;
using synthetic::RichEditRtf;
using synthetic::RtfColour;
using synthetic::RtfStyle;

} // namespace pelvano::tool
