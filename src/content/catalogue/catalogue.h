#pragma once

#include "section.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The fixed table that turns every category command of every reading section into an
// archive and its texts, the four category trees, the navigation keys of the trees, and
// the archive lists of the update and of the section-wide replacement.
//
// Texts are written exactly as shown, blanks included; the tables are UTF-8 literals.
namespace pelvano::content {

enum class ListOrder {
    Sorted,                  // ascending, as the sorted list keeps itself
    Descending,              // reordered before the first entry is opened
    OpenFirstThenDescending, // the first (smallest) entry is opened, then the list reordered
};

// What a category load does to the accountancy window's "Dosyayı Sakla" button.
enum class SaveButtonEffect { Unchanged, Enable, Disable };

inline constexpr int kNoNodeKey = -1000;

struct CategoryDescriptor {
    Section section;
    const char* handler;
    // Captions from the category menu down to the command; empty for a row that is only
    // in the favourites menu. At most three levels.
    const char* menuPath[3];
    // The favourites row: also reached by "Göster" of the favourites menu.
    bool favourites;
    const char* treeNode; // nullptr when no tree node leads to the row
    int nodeKey;          // kNoNodeKey when no tree node leads to the row
    const char* archive;
    const char* header;
    const char* status;
    ListOrder order;
    SaveButtonEffect saveButton; // accountancy window only
    bool readOnly;               // company-law window only

    QStringList menuCaptions() const;
    QString headerText() const { return QString::fromUtf8(header); }
    QString statusText() const { return QString::fromUtf8(status); }
    QString archiveName() const { return QString::fromUtf8(archive); }
};

// Every row of a section in table order (favourites row last).
std::span<const CategoryDescriptor> categories(Section section);
const CategoryDescriptor* categoryByHandler(Section section, QStringView handler);
// The row a tree node's key loads; nullptr for group nodes, navigation and unknown keys.
const CategoryDescriptor* categoryByNodeKey(Section section, int nodeKey);
const CategoryDescriptor* categoryByArchive(Section section, QStringView archive);
// One of the four reading sections: the working files have no favourites.
const CategoryDescriptor& favouritesCategory(Section section);

// Caption of the section's category menu ("&Tüm Mevzuat         " …); empty for the working
// files.
QString categoryMenuCaption(Section section);

// One node of a category tree, depth first; a node is a group when the next node is deeper.
struct TreeNodeSpec {
    int depth; // 0 = top level
    const char* text;
    int nodeKey;
};
std::span<const TreeNodeSpec> treeNodes(Section section);

enum class NavigationAction { SwitchSection, ReturnToLauncher, ExitProgram, OpenHelp, ShowAbout };
struct NavigationKey {
    int nodeKey;
    NavigationAction action;
    Section target; // for SwitchSection; the window's own section otherwise
};
// The navigation command of a tree key, if the key is one.
std::optional<NavigationKey> navigationByNodeKey(Section section, int nodeKey);

// The 129 archive names the online update refreshes, in download order.
std::span<const char* const> updateFileList();

// The archives the section-wide replacement visits, in order, and the archive the window
// loads afterwards (none for social security).
std::span<const char* const> sectionWalkList(Section section);
std::optional<QString> sectionWalkClosingArchive(Section section);

} // namespace pelvano::content
