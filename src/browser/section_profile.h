#pragma once

#include "content/catalogue/catalogue.h"
#include "content/catalogue/section.h"
#include "reading/viewer/document_viewer.h"

#include <array>
#include <span>

// Everything in which the four reading windows differ, as data: one profile per window.
namespace pelvano::browser {

enum class PaneOrder { TreeThenList, ListThenTree };

// Whether the tree loads on every change of the selected node (mouse or keyboard) or on a
// click, using the node that is selected after it.
enum class TreeDispatchMode { SelectionChange, Click };

struct NamedHint {
    const char* name;
    const char* hint;
};

// A menu command that leads elsewhere: a navigation action and, for a switch, its target.
struct MenuCommand {
    const char* caption;
    content::NavigationAction action;
    content::Section target = content::Section::Tax;
};

// Names of the controls that differ between windows; an empty name leaves the control
// without one.
struct ControlNames {
    std::array<NamedHint, 3> layoutButtons; // show the tree, show the list, show both
    const char* searchLabel;
    const char* searchBox;
    const char* searchButton;
    const char* activeBox; // "Aktif"
    const char* orBox;     // "Veya"
    const char* separatorStrip;
    const char* headerBar;
    const char* viewerFrame; // around the header bar and the viewer
    const char* topBarPanel; // an empty panel ending the top bar; empty for none
    const char* listHeader;
    const char* maintenanceToolBar;
    const char* titleField;
    const char* deleteButton;
    const char* removeAllFavourites;
};

// A menu item named after its handler, with its caption and, where it has one, its hint.
struct MenuItemLook {
    const char* name;
    const char* caption;
    const char* hint = "";
};

struct MenuCaptions {
    std::array<MenuCommand, 5> otherSections; // items of "Diğer Bölümler"
    const char* help;
    // Items under the help caption; with none the caption itself opens the help.
    std::span<const MenuCommand> helpItems;
    const char* settings;
    const char* close;
    const char* favourites;
    const char* searchHistory;
    const char* clearSearchHistory;
    const char* addFavouriteShortcut; // of "Ekle"; empty for none
    // The search button's drop-down: its first command searches the category on screen.
    MenuItemLook searchHere;
    bool categoryMenuEndsWithExit; // separator and "Çıkış"
};

// An item of the search-word box's context menu that no menu shows: its shortcut runs it
// while the box has the focus.
struct HiddenItem {
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The key sequence of the editors' mode: two arming items in either order, then the opening
// one.
struct EditorKeys {
    HiddenItem armA;
    HiddenItem armB;
    HiddenItem open;
};

struct SectionProfile {
    content::Section section;
    const char* caption;
    ControlNames names;
    MenuCaptions menus;
    PaneOrder paneOrder;
    int treeWidth;
    int listWidth;
    // The header bar also carries the name field and "Dosyayı Sakla" of the working files.
    bool hasWorkingFilesStore;
    // Creation sets the long aqua hints for the whole application.
    bool appliesHintSettings;
    // Creation writes "basla.dan" and "basla" into the archive-name and title fields.
    bool fillsStartPageFields;
    const char* searchHistoryFile;
    TreeDispatchMode treeDispatch;
    // The archive search's status texts; %1 stands for the number of titles found.
    const char* searchProgressText;
    const char* searchCompletionText;
    // A search stopped with "Durdur" ends with this text: its list holds only the titles
    // found before the stop.
    const char* searchStoppedText;
    // Category loads and tree clicks untick "Aktif" first.
    bool unticksActiveOnLoad;
    reading::ViewerOptions viewer;
    EditorKeys editorKeys;
};

const SectionProfile& sectionProfile(content::Section section);

// The profiles of the four reading windows, each in a file of its own.
namespace profiles {
extern const SectionProfile kTax;
extern const SectionProfile kCompanyLaw;
extern const SectionProfile kSocialSecurity;
extern const SectionProfile kAccountancy;
} // namespace profiles

} // namespace pelvano::browser
