#include "browser/profile_texts.h"
#include "browser/section_profile.h"

namespace pelvano::browser::profiles {

using content::NavigationAction;
using content::Section;

const SectionProfile kTax{
    .section = Section::Tax,
    .caption = "Nivora Pelvano - Vergi Mevzuatı",
    .names =
        {
            .layoutButtons = {{{"tfXPButton1", texts::kShowTreeHint},
                               {"tfXPButton2", texts::kShowListHint},
                               {"tfXPButton3", texts::kShowBothHint}}},
            .searchLabel = "StaticText2",
            .searchBox = "Edit1",
            .searchButton = "JvSpeedButton1",
            .activeBox = "CheckBox2",
            .orBox = "CheckBox3",
            .separatorStrip = "JvXPContainer5",
            .headerBar = "JvXPContainer2",
            .listHeader = "StaticText1",
            .maintenanceToolBar = "ToolBar3",
            .titleField = "Edit4",
            .deleteButton = "JvgBitBtn2",
            .removeAllFavourites = "amamnSil1",
        },
    .menus =
        {
            .otherSections = {{
                {"Şirketler Hukuku", NavigationAction::SwitchSection, Section::CompanyLaw},
                {"Sosyal Güvenlik Mevzuatı", NavigationAction::SwitchSection,
                 Section::SocialSecurity},
                {"Mali Müşavir Mevzuatı", NavigationAction::SwitchSection, Section::Accountancy},
                {texts::kWorkingFiles, NavigationAction::SwitchSection, Section::WorkingFiles},
                {texts::kLauncher, NavigationAction::ReturnToLauncher},
            }},
            .help = "Yardım      ",
            .helpItems = {},
            .settings = "Ayarlar     ",
            .close = "Kapat     ",
            .favourites = "Popüler İşlemler       ",
            .searchHistory = "Arama Geçmişi     ",
            .clearSearchHistory = texts::kClearSearchHistory,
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
    .unticksActiveOnLoad = false,
    .viewer = {.readOnly = true,
               .findWholeWords = true,
               .hasFindCommand = true,
               .hasPasteCommand = true},
};

} // namespace pelvano::browser::profiles
