#pragma once

#include "format_button_table.h"
#include "window_command.h"

#include <QIcon>
#include <QList>

#include <span>

namespace pelvano::reading {

// The 16 × 16 picture of a formatting button, drawn in code.
QIcon formatButtonIcon(FormatPicture picture);

// The picture of a top-bar command whose standard style picture says something else (print
// preview, mail, favourites): the desktop theme's icon of that name, else one drawn here.
// Null for the other commands, whose standard picture fits their hint.
QIcon commandIcon(WindowCommand command);
// Gives the top-bar buttons made from the table (in its order) their command's picture.
void giveCommandIcons(const QList<QObject*>& buttons, std::span<const CommandLook> looks);

} // namespace pelvano::reading
