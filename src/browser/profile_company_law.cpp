/*
 * Defines kCompanyLaw, the company-law window's SectionProfile, as one constant built from
 * designated initializers. Its control names pass through parts::sideWindowNames, which supplies
 * the names it shares with the social-security and accountancy windows. The menus switch to the
 * three other sections, the working files and the launcher, and the help menu has no items. The
 * viewer uses the shared parts::kReadOnlyViewer options.
 */
#include "browser/profile_parts.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;
using parts::switchTo;

namespace {} // namespace

// The launcher item is built here with the caption "Anamenü" instead of taking
// parts::kLauncherItem, whose caption is "Ana Menü". The search-here entry also carries a third
// string besides its name and caption. Among the shown profiles, only this one sets
// unticksActiveOnLoad. Along with tax, it sets fillsStartPageFields, and its tree dispatches on
// Click.
const SectionProfile kCompanyLaw{
    .section = Section::CompanyLaw,
    .caption = "Nivora Pelvano - Şirketler Hukuku",
    .names = parts::sideWindowNames({
        .layoutButtons = {{{"tfXPButton5", parts::kShowTreeHint},
                           {"tfXPButton6", parts::kShowListHint},
                           {"SpeedButton1", parts::kShowBothHint}}},
        .searchLabel = "StaticText3",
        .searchButton = "tfXPButton19",
        .listHeader = "StaticText1",
        .titleField = "Edit6",
    }),
    .menus =
        {
            .otherSections = {{switchTo("Vergi Mevzuatı", Section::Tax),
                               switchTo("Sosyal Güvenlik", Section::SocialSecurity),
                               switchTo("Mali Müşavir", Section::Accountancy),
                               parts::kWorkingFilesItem,
                               {"Anamenü", NavigationAction::ReturnToLauncher}}},
            .help = "Yardım    ",
            .helpItems = {},
            .settings = "Ayarlar    ",
            .close = "Kapat    ",
            .favourites = "Popüler İşlemler    ",
            .searchHistory = "Arama Geçmişi     ",
            .clearSearchHistory = parts::kClearSearchHistory,
            .addFavouriteShortcut = "",
            .searchHere = {"araara", "Bu Bölümde Ara",
                           "Seçilen Kelimeyi Bu Konu İçinde Arama Yapmak için "},
            .categoryMenuEndsWithExit = false,
        },
    .paneOrder = PaneOrder::TreeThenList,
    .treeWidth = 225,
    .listWidth = 209,
    .hasWorkingFilesStore = true,
    .appliesHintSettings = true,
    .fillsStartPageFields = true,
    .searchHistoryFile = "aramalisteS",
    .treeDispatch = TreeDispatchMode::Click,
    .searchProgressText = "Arıyor... (%1 kayıt bulundu)",
    .searchCompletionText = "Arama bitti (%1 kayıt bulundu).",
    .searchStoppedText = "Arama durduruldu (%1 kayıt bulundu, liste eksik).",
    .unticksActiveOnLoad = true,
    .viewer = parts::kReadOnlyViewer,
    .editorKeys = parts::editorKeys("A21"),
};

} // namespace pelvano::browser::profiles
