#include "browser/profile_texts.h"
#include "browser/section_profile.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;

const SectionProfile kCompanyLaw{
    .section = Section::CompanyLaw,
    .caption = "Nivora Pelvano - Şirketler Hukuku",
    .names =
        {
            .layoutButtons = {{{"tfXPButton5", texts::kShowTreeHint},
                               {"tfXPButton6", texts::kShowListHint},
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
                {texts::kSocialSecurity, NavigationAction::SwitchSection, Section::SocialSecurity},
                {texts::kAccountancy, NavigationAction::SwitchSection, Section::Accountancy},
                {texts::kWorkingFiles, NavigationAction::SwitchSection, Section::WorkingFiles},
                {"Anamenü", NavigationAction::ReturnToLauncher},
            }},
            .help = "Yardım    ",
            .helpItems = {},
            .settings = "Ayarlar    ",
            .close = "Kapat    ",
            .favourites = "Popüler İşlemler    ",
            .searchHistory = "Arama Geçmişi     ",
            .clearSearchHistory = texts::kClearSearchHistory,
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
    .unticksActiveOnLoad = true,
    .viewer = {.readOnly = true,
               .findWholeWords = false,
               .hasFindCommand = true,
               .hasPasteCommand = true},
};

} // namespace pelvano::browser::profiles
