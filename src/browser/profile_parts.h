#pragma once

#include "browser/section_profile.h"

// Pieces that several window profiles share.
namespace pelvano::browser::parts {

inline constexpr const char* kShowTreeHint = "Ana Menü Seçeneklerini  Gösterir";
inline constexpr const char* kShowListHint = "Alt Listelerin Dosyalarının Gösterir";
inline constexpr const char* kShowBothHint = "Alt ve Üst Menüyü Birlikte Görüntüle";

inline constexpr const char* kClearSearchHistory = "Arama Geçmişini Sil";

constexpr MenuCommand switchTo(const char* caption, content::Section section) {
    return {caption, content::NavigationAction::SwitchSection, section};
}
inline constexpr MenuCommand kWorkingFilesItem =
    switchTo("Çalışma Dosyaları", content::Section::WorkingFiles);
inline constexpr MenuCommand kLauncherItem = {"Ana Menü",
                                              content::NavigationAction::ReturnToLauncher};

inline constexpr reading::ViewerOptions kReadOnlyViewer = {
    .readOnly = true, .findWholeWords = false, .hasFindCommand = true, .hasPasteCommand = true};

// The editors' key sequence, the same chords in every window: two Ctrl+Alt chords arm, a Ctrl
// chord opens. None is used elsewhere in a reading window, nor by the word box's line edit.
constexpr EditorKeys editorKeys(const char* armBName) {
    return {.armA = {"A1", "Aç", "Ctrl+Alt+K"},
            .armB = {armBName, "Aç2", "Ctrl+Alt+P"},
            .open = {"AA1", "Aç Aç", "Ctrl+J"}};
}

// The control names of the company-law, social-security and accountancy windows, which
// differ only in these.
struct SideWindowNames {
    std::array<NamedHint, 3> layoutButtons;
    const char* searchLabel;
    const char* searchButton;
    const char* listHeader;
    const char* titleField;
};

constexpr ControlNames sideWindowNames(const SideWindowNames& own) {
    return {
        .layoutButtons = own.layoutButtons,
        .searchLabel = own.searchLabel,
        .searchBox = "Edit4",
        .searchButton = own.searchButton,
        .activeBox = "CheckBox3",
        .orBox = "CheckBox1",
        .separatorStrip = "",
        .headerBar = "JvXPContainer5",
        .viewerFrame = "JvXPContainer2",
        .topBarPanel = "JvXPContainer3",
        .listHeader = own.listHeader,
        .maintenanceToolBar = "ToolBar4",
        .titleField = own.titleField,
        .deleteButton = "tfXPButton22",
        .removeAllFavourites = "mPoplerKaytlarSil1",
    };
}

} // namespace pelvano::browser::parts
