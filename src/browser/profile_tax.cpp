/*
 * Defines kTax, the tax window's SectionProfile. Unlike the three side windows, it writes out the
 * whole ControlNames itself instead of going through parts::sideWindowNames. As a result it has
 * its own search box, check boxes, frames, tool bar and delete button, names a separator strip and
 * leaves the top-bar panel empty.
 */
#include "browser/profile_parts.h"

namespace pelvano::browser::profiles {

using content::Section;
using parts::switchTo;

// Among the shown profiles, tax alone sets an addFavouriteShortcut ("Ctrl+S"), ends the category
// menu with exit, has no working-files store and finds whole words in the viewer. Because it has
// no store, ReadingArea builds none and workingFilesStore() returns null. The tree and list are
// both 225 wide. The search texts start in lower case, unlike the other windows' texts.
// parts::editorKeys("Ac2") changes only the second arming item's name, not its chord.
const SectionProfile kTax{
    .section = Section::Tax,
    .caption = "Nivora Pelvano - Vergi Mevzuatı",
    .names =
        {
            .layoutButtons = {{{"tfXPButton1", parts::kShowTreeHint},
                               {"tfXPButton2", parts::kShowListHint},
                               {"tfXPButton3", parts::kShowBothHint}}},
            .searchLabel = "StaticText2",
            .searchBox = "Edit1",
            .searchButton = "JvSpeedButton1",
            .activeBox = "CheckBox2",
            .orBox = "CheckBox3",
            .separatorStrip = "JvXPContainer5",
            .headerBar = "JvXPContainer2",
            .viewerFrame = "JvXPContainer6",
            .topBarPanel = "",
            .listHeader = "StaticText1",
            .maintenanceToolBar = "ToolBar3",
            .titleField = "Edit4",
            .deleteButton = "JvgBitBtn2",
            .removeAllFavourites = "amamnSil1",
        },
    .menus =
        {
            .otherSections = {{switchTo("Şirketler Hukuku", Section::CompanyLaw),
                               switchTo("Sosyal Güvenlik Mevzuatı", Section::SocialSecurity),
                               switchTo("Mali Müşavir Mevzuatı", Section::Accountancy),
                               parts::kWorkingFilesItem, parts::kLauncherItem}},
            .help = "Yardım      ",
            .helpItems = {},
            .settings = "Ayarlar     ",
            .close = "Kapat     ",
            .favourites = "Popüler İşlemler       ",
            .searchHistory = "Arama Geçmişi     ",
            .clearSearchHistory = parts::kClearSearchHistory,
            .addFavouriteShortcut = "Ctrl+S",
            .searchHere = {"MenuItem1", "Kelimeyi Bu Bölümde Ara"},
            .categoryMenuEndsWithExit = true,
        },
    .paneOrder = PaneOrder::TreeThenList,
    .treeWidth = 225,
    .listWidth = 225,
    .hasWorkingFilesStore = false,
    .appliesHintSettings = true,
    .fillsStartPageFields = true,
    .searchHistoryFile = "aramaliste",
    .treeDispatch = TreeDispatchMode::SelectionChange,
    .searchProgressText = "arıyor... (%1 kayıt bulundu)",
    .searchCompletionText = "araması bitti (%1 kayıt bulundu).",
    .searchStoppedText = "araması durduruldu (%1 kayıt bulundu, liste eksik).",
    .unticksActiveOnLoad = false,
    .viewer = {.readOnly = true,
               .findWholeWords = true,
               .hasFindCommand = true,
               .hasPasteCommand = true},
    .editorKeys = parts::editorKeys("Ac2"),
};

} // namespace pelvano::browser::profiles
