/*
 * Defines kSocialSecurity, the social-security window's SectionProfile, as one constant built from
 * designated initializers. Its control names pass through parts::sideWindowNames, and its viewer
 * uses the shared parts::kReadOnlyViewer options. The menus switch to the tax, company-law and
 * accountancy windows, the working files and the launcher. The help menu has no items.
 */
#include "browser/profile_parts.h"

namespace pelvano::browser::profiles {

using content::Section;
using parts::switchTo;

namespace {} // namespace

// Two texts are written here rather than taken from parts. The second layout button's hint is "Alt
// Liste" instead of parts::kShowListHint. The clear-history item reads "Arama Geçmişi Sil", which
// differs from parts::kClearSearchHistory's "Arama Geçmişini Sil". This is also the only shown
// profile with appliesHintSettings false. The panes use ListThenTree order, and the tree
// dispatches on Click.
const SectionProfile kSocialSecurity{
    .section = Section::SocialSecurity,
    .caption = "Nivora Pelvano - Sosyal Güvenlik Hukuku",
    .names = parts::sideWindowNames({
        .layoutButtons = {{{"SpeedButton3", parts::kShowTreeHint},
                           {"SpeedButton2", "Alt Liste"},
                           {"SpeedButton1", parts::kShowBothHint}}},
        .searchLabel = "StaticText3",
        .searchButton = "tfXPButton19",
        .listHeader = "StaticText1",
        .titleField = "Edit6",
    }),
    .menus =
        {
            .otherSections = {{switchTo("Vergi Mevzuatı", Section::Tax),
                               switchTo("Şirketler Hukuku", Section::CompanyLaw),
                               switchTo("Mali Müşavir", Section::Accountancy),
                               parts::kWorkingFilesItem, parts::kLauncherItem}},
            // The item carries no command of its own; it opens the help like the others.
            .help = "  Yardım     ",
            .helpItems = {},
            .settings = "  Ayarlar   ",
            .close = "  Kapat   ",
            .favourites = "  Popüler İşlemler    ",
            .searchHistory = "  Arama Geçmişi     ",
            .clearSearchHistory = "Arama Geçmişi Sil",
            .addFavouriteShortcut = "",
            .searchHere = {"BuBlmdeAra1", "Bu Bölümde Ara"},
            .categoryMenuEndsWithExit = false,
        },
    .paneOrder = PaneOrder::ListThenTree,
    .treeWidth = 225,
    .listWidth = 209,
    .hasWorkingFilesStore = true,
    .appliesHintSettings = false,
    .fillsStartPageFields = false,
    .searchHistoryFile = "aramalisteSs",
    .treeDispatch = TreeDispatchMode::Click,
    .searchProgressText = "Arıyor... (%1 kayıt bulundu)",
    .searchCompletionText = "Arama bitti (%1 kayıt bulundu).",
    .searchStoppedText = "Arama durduruldu (%1 kayıt bulundu, liste eksik).",
    .unticksActiveOnLoad = false,
    .viewer = parts::kReadOnlyViewer,
    .editorKeys = parts::editorKeys("A21"),
};

} // namespace pelvano::browser::profiles
