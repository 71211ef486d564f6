/*
 * Describes each working-files window command in one static table: the bar or menu that holds it,
 * its object name, its hint or caption and its standard style icon. workingFilesCommands hands out
 * a span over that table, so callers see the entries in table order and the data outlives every
 * caller.
 */
#include "working_files_commands.h"

#include <QStyle>

namespace pelvano::collections {
namespace {

using reading::CommandLook;
using reading::CommandPlace;
using reading::WindowCommand;

// clang-format off
const CommandLook kCommands[] = {
    {.command = WindowCommand::ShowBoth, .place = CommandPlace::TopBar, .name = "SpeedButton1",
     .hint = "Alt ve Üst Menüyü Birlikte Görüntüle", .picture = QStyle::SP_FileDialogDetailedView},
    {.command = WindowCommand::PrintPreview, .place = CommandPlace::TopBar,
     .name = "JvgBitBtn6", .hint = "Yazıcı Önizlemeyi Göster",
     .picture = QStyle::SP_FileDialogInfoView},
    {.command = WindowCommand::FullPage, .place = CommandPlace::TopBar, .name = "tfXPButton34",
     .hint = "Tam Sayfa Göster", .picture = QStyle::SP_TitleBarMaxButton},
    {.command = WindowCommand::Export, .place = CommandPlace::TopBar, .name = "wordaktar",
     .hint = "Word dosyasına aktar", .picture = QStyle::SP_DialogSaveButton},
    {.command = WindowCommand::Mail, .place = CommandPlace::TopBar, .name = "mailgonder",
     .picture = QStyle::SP_CommandLink},
    {.command = WindowCommand::StoreWorkingFile, .place = CommandPlace::HeaderBar,
     .name = "ToolButton3", .hint = "Dosyayı Sakla"},
    {.command = WindowCommand::DeleteWorkingFile, .place = CommandPlace::FileMenu,
     .caption = "  Dosya Sil   "},
};
// clang-format on

} // namespace

// The array converts to a span over its seven entries without copying them.
std::span<const CommandLook> workingFilesCommands() {
    return kCommands;
}

} // namespace pelvano::collections
