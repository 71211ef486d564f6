/*
 * Defines kAccountancy, the accountancy window's SectionProfile, as one constant built from
 * designated initializers. Its own control names go through parts::sideWindowNames, which adds the
 * names it shares with the company-law and social-security windows. Its menus switch to the tax,
 * company-law and social-security windows, the working files and the launcher. Unlike those
 * windows, it fills its help menu with commands of its own and spells out its viewer options.
 */
#include "browser/profile_parts.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;
using parts::switchTo;

namespace {
// Each entry pairs a caption with the NavigationAction it runs. The array outlives the profile
// because it has static storage in this file, so helpItems can refer to it.
constexpr MenuCommand kHelpItems[] = {
    {"Yardım", NavigationAction::OpenHelp},
    {"Hakkında", NavigationAction::ShowAbout},
};
} // namespace

// The viewer options match parts::kReadOnlyViewer except that hasPasteCommand is false here. Both
// the tree pane and the list pane are set up with ListThenTree order, and the tree dispatches on
// SelectionChange rather than on a click. parts::editorKeys("A21") changes only the second arming
// item's name; the key chords are the same in every window.
const SectionProfile kAccountancy{
    .section = Section::Accountancy,
    .caption = "Nivora Pelvano - Mali Müşavir",
    .names = parts::sideWindowNames({
        .layoutButtons = {{{"SpeedButton3", parts::kShowTreeHint},
                           {"SpeedButton2", parts::kShowListHint},
                           {"SpeedButton1", parts::kShowBothHint}}},
        .searchLabel = "StaticText1",
        .searchButton = "JvSpeedButton1",
        .listHeader = "StaticText3",
        .titleField = "Edit3",
    }),
    .menus =
        {
            .otherSections = {{switchTo("Vergi Mevzuatı", Section::Tax),
                               switchTo("Şirketler Hukuku", Section::CompanyLaw),
                               switchTo("Sosyal Güvenlik", Section::SocialSecurity),
                               parts::kWorkingFilesItem, parts::kLauncherItem}},
            .help = "  Yardım   ",
            .helpItems = kHelpItems,
            .settings = "  Ayarlar   ",
            .close = "  Kapat   ",
            .favourites = "  Popüler İşlemler     ",
            .searchHistory = "  Arama Geçmişi     ",
            .clearSearchHistory = parts::kClearSearchHistory,
            .addFavouriteShortcut = "",
            .searchHere = {"BuBlmdeAra1", "Bu Bölümde Ara"},
            .categoryMenuEndsWithExit = false,
        },
    .paneOrder = PaneOrder::ListThenTree,
    .treeWidth = 225,
    .listWidth = 209,
    .hasWorkingFilesStore = true,
    .appliesHintSettings = true,
    .fillsStartPageFields = false,
    .searchHistoryFile = "aramalisteM",
    .treeDispatch = TreeDispatchMode::SelectionChange,
    .searchProgressText = "Arıyor... (%1 kayıt bulundu)",
    .searchCompletionText = "Arama bitti (%1 kayıt bulundu).",
    .searchStoppedText = "Arama durduruldu (%1 kayıt bulundu, liste eksik).",
    .unticksActiveOnLoad = false,
    .viewer = {.readOnly = true,
               .findWholeWords = false,
               .hasFindCommand = true,
               .hasPasteCommand = false},
    .editorKeys = parts::editorKeys("A21"),
};

} // namespace pelvano::browser::profiles
