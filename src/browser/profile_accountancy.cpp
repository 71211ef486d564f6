#include "browser/profile_texts.h"
#include "browser/section_profile.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;

namespace {
constexpr MenuCommand kHelpItems[] = {
    {"Yardım", NavigationAction::OpenHelp},
    {"Hakkında", NavigationAction::ShowAbout},
};
} // namespace

const SectionProfile kAccountancy{
    .section = Section::Accountancy,
    .caption = "Nivora Pelvano - Mali Müşavir",
    .names =
        {
            .layoutButtons = {{{"SpeedButton3", texts::kShowTreeHint},
                               {"SpeedButton2", texts::kShowListHint},
                               {"SpeedButton1", texts::kShowBothHint}}},
            .searchLabel = "StaticText1",
            .searchBox = "Edit4",
            .searchButton = "JvSpeedButton1",
            .activeBox = "CheckBox3",
            .orBox = "CheckBox1",
            .separatorStrip = "",
            .headerBar = "JvXPContainer5",
            .listHeader = "StaticText3",
            .maintenanceToolBar = "ToolBar4",
            .titleField = "Edit3",
            .deleteButton = "tfXPButton22",
            .removeAllFavourites = "mPoplerKaytlarSil1",
        },
    .menus =
        {
            .otherSections = {{
                {texts::kTaxLegislation, NavigationAction::SwitchSection, Section::Tax},
                {texts::kCompanyLaw, NavigationAction::SwitchSection, Section::CompanyLaw},
                {texts::kSocialSecurity, NavigationAction::SwitchSection, Section::SocialSecurity},
                {texts::kWorkingFiles, NavigationAction::SwitchSection, Section::WorkingFiles},
                {texts::kLauncher, NavigationAction::ReturnToLauncher},
            }},
            .help = "  Yardım   ",
            .helpItems = kHelpItems,
            .settings = "  Ayarlar   ",
            .close = "  Kapat   ",
            .favourites = "  Popüler İşlemler     ",
            .searchHistory = "  Arama Geçmişi     ",
            .clearSearchHistory = texts::kClearSearchHistory,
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
    .unticksActiveOnLoad = false,
    .viewer = {.readOnly = true,
               .findWholeWords = false,
               .hasFindCommand = true,
               .hasPasteCommand = false},
};

} // namespace pelvano::browser::profiles
