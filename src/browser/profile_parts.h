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
        .listHeader = own.listHeader,
        .maintenanceToolBar = "ToolBar4",
        .titleField = own.titleField,
        .deleteButton = "tfXPButton22",
        .removeAllFavourites = "mPoplerKaytlarSil1",
    };
}

} // namespace pelvano::browser::parts
