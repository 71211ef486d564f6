/*
 * Builds, for each of the four reading-window profiles, a fixed table of command looks that says
 * where each window command appears (top bar, search drop-down, header bar, menus, maintenance
 * bar) and under which name, caption, hint, shortcut or picture. The tables mix each profile's
 * control names and menu captions with literals that every window shares. They are made once, at
 * the first call of sectionCommands, and kept in static storage, so the span it returns stays
 * valid for the rest of the program.
 */
#include "browser/section_commands.h"

#include <QStyle>

#include <algorithm>
#include <array>

namespace pelvano::browser {
namespace {

using reading::CommandLook;
using reading::CommandPlace;
using reading::WindowCommand;

// Must equal the number of initialisers in makeTable: 8 top-bar buttons, the search command, the
// working-files store and 12 menu and maintenance items make 22. One more would not compile, and
// one fewer would leave the last entry as a default CommandLook.
constexpr std::size_t kCommandCount = 22;
using CommandTable = std::array<CommandLook, kCommandCount>;

// A top-bar button has a name, a hint and a QStyle standard-pixmap number as its picture; its
// caption and shortcut keep CommandLook's defaults.
CommandLook button(WindowCommand command, const char* name, const char* hint, int picture) {
    return {.command = command,
            .place = CommandPlace::TopBar,
            .name = name,
            .hint = hint,
            .picture = picture};
}

// A menu or tool-bar entry at the given place, with a caption and an optional shortcut but no hint
// or picture.
CommandLook item(WindowCommand command, CommandPlace place, const char* name, const char* caption,
                 const char* shortcut = "") {
    return {
        .command = command, .place = place, .name = name, .caption = caption, .shortcut = shortcut};
}

// AddFavourite appears twice, as a top-bar button and as the favourites menu's "Ekle", so both
// places run the same command.
CommandTable makeTable(const SectionProfile& profile) {
    const ControlNames& names = profile.names;
    const MenuCaptions& menus = profile.menus;
    return {{
        button(WindowCommand::ShowTree, names.layoutButtons[0].name, names.layoutButtons[0].hint,
               QStyle::SP_DirIcon),
        button(WindowCommand::ShowList, names.layoutButtons[1].name, names.layoutButtons[1].hint,
               QStyle::SP_FileDialogListView),
        button(WindowCommand::ShowBoth, names.layoutButtons[2].name, names.layoutButtons[2].hint,
               QStyle::SP_FileDialogDetailedView),
        button(WindowCommand::PrintPreview, "JvgBitBtn6", "Yazıcı Önizlemeyi Göster",
               QStyle::SP_FileDialogInfoView),
        button(WindowCommand::FullPage, "tfXPButton34", "Tam Sayfa Göster",
               QStyle::SP_TitleBarMaxButton),
        button(WindowCommand::Export, "wordaktar", "Word dosyasına aktar",
               QStyle::SP_DialogSaveButton),
        button(WindowCommand::AddFavourite, "dosyayasakla", "Popüler Dosyasına Ekle",
               QStyle::SP_DialogYesButton),
        button(WindowCommand::Mail, "mailgonder", "Outlook'tan Mail Olarak Gönder",
               QStyle::SP_ArrowForward),
        {.command = WindowCommand::Search,
         .place = CommandPlace::SearchBar,
         .name = menus.searchHere.name,
         .caption = menus.searchHere.caption,
         .hint = menus.searchHere.hint},
        {.command = WindowCommand::StoreWorkingFile,
         .place = CommandPlace::HeaderBar,
         .name = "tfXPButton20",
         .hint = "Dosyayı Sakla"},
        item(WindowCommand::ShowFavourites, CommandPlace::FavouritesMenu, "Gster1", "Göster"),
        item(WindowCommand::AddFavourite, CommandPlace::FavouritesMenu, "Ekle1", "Ekle",
             menus.addFavouriteShortcut),
        item(WindowCommand::RemoveFavourite, CommandPlace::FavouritesMenu, "Sil1", "Sil"),
        item(WindowCommand::RemoveAllFavourites, CommandPlace::FavouritesMenu,
             names.removeAllFavourites, "Tüm Popüler Kayıtları Sil"),
        item(WindowCommand::ClearSearchHistory, CommandPlace::SearchHistoryMenu, "",
             menus.clearSearchHistory),
        item(WindowCommand::Settings, CommandPlace::MenuBar, "", menus.settings),
        item(WindowCommand::StoreEntry, CommandPlace::MaintenanceBar, "JvgBitBtn1", "Sakla"),
        item(WindowCommand::DeleteEntry, CommandPlace::MaintenanceBar, names.deleteButton, "Sil"),
        item(WindowCommand::Replace, CommandPlace::MaintenanceBar, "JvgBitBtn3", "Değiştir"),
        item(WindowCommand::ReplaceAll, CommandPlace::MaintenanceBar, "JvgBitBtn4",
             "Hepsini Değiştir"),
        item(WindowCommand::ReplaceList, CommandPlace::MaintenanceBar, "JvgBitBtn5",
             "Listeden Değiştir"),
        item(WindowCommand::InsertPicture, CommandPlace::MaintenanceBar, "BitBtn1",
             "Dış Veri Ekle"),
    }};
}

} // namespace

// The profile is looked up by its address, so only the four profile objects themselves are found;
// a copy of one would not match.
std::span<const CommandLook> sectionCommands(const SectionProfile& profile) {
    static const std::array<const SectionProfile*, 4> known = {
        &profiles::kTax, &profiles::kCompanyLaw, &profiles::kSocialSecurity,
        &profiles::kAccountancy};
    // The lambda runs once, on the first call, and only after known has been set, because known is
    // declared first.
    static const std::array<CommandTable, 4> tables = [] {
        std::array<CommandTable, 4> made;
        for (std::size_t i = 0; i < known.size(); ++i)
            made[i] = makeTable(*known[i]);
        return made;
    }();
    const auto found = std::ranges::find(known, &profile);
    Q_ASSERT_X(found != known.end(), "sectionCommands", "not a reading-window profile");
    // A profile that is not found trips the assertion in debug builds; other builds get the first
    // table, the tax window's.
    return tables[found == known.end() ? 0 : std::size_t(found - known.begin())];
}

} // namespace pelvano::browser
