#include "browser/profile_texts.h"
#include "browser/section_profile.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;

const SectionProfile kSocialSecurity{
    .section = Section::SocialSecurity,
    .caption = "Nivora Pelvano - Sosyal Güvenlik Hukuku",
    .names =
        {
            .layoutButtons = {{{"SpeedButton3", texts::kShowTreeHint},
                               {"SpeedButton2", "Alt Liste"},
                               {"SpeedButton1", texts::kShowBothHint}}},
            .searchLabel = "StaticText3",
            .searchBox = "Edit4",
            .searchButton = "tfXPButton19",
            .activeBox = "CheckBox3",
            .orBox = "CheckBox1",
            .separatorStrip = "",
            .headerBar = "JvXPContainer5",
            .listHeader = "StaticText1",
            .maintenanceToolBar = "ToolBar4",
            .titleField = "Edit6",
            .deleteButton = "tfXPButton22",
            .removeAllFavourites = "mPoplerKaytlarSil1",
        },
    .menus =
        {
            .otherSections = {{
                {texts::kTaxLegislation, NavigationAction::SwitchSection, Section::Tax},
                {texts::kCompanyLaw, NavigationAction::SwitchSection, Section::CompanyLaw},
                {texts::kAccountancy, NavigationAction::SwitchSection, Section::Accountancy},
                {texts::kWorkingFiles, NavigationAction::SwitchSection, Section::WorkingFiles},
                {texts::kLauncher, NavigationAction::ReturnToLauncher},
            }},
            // The item carries no command of its own; it opens the help like the others.
            .help = "  Yardım     ",
            .helpItems = {},
            .settings = "  Ayarlar   ",
            .close = "  Kapat   ",
            .favourites = "  Popüler İşlemler    ",
            .searchHistory = "  Arama Geçmişi     ",
            .clearSearchHistory = "Arama Geçmişi Sil",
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
    .unticksActiveOnLoad = false,
    .viewer = {.readOnly = true,
               .findWholeWords = false,
               .hasFindCommand = false,
               .hasPasteCommand = true},
};

} // namespace pelvano::browser::profiles
