#pragma once

#include "browser/pane_layout.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/section.h"
#include "reading/window/read_path.h"
#include "reading/window/section_context.h"
#include "reading/window/window_access.h"

#include <QMainWindow>

#include <memory>

class QFrame;

namespace pelvano::reading {
class CommandBinder;
class DocumentList;
class DocumentViewer;
class FormatBar;
class PanelStatusBar;
class WindowState;
} // namespace pelvano::reading

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::search {
struct FoundDocument;
}

namespace pelvano::browser {

class CategoryTree;
class MaintenanceToolBar;
class ReadingArea;
class SearchBar;
class SectionFavourites;
class SectionWindowParts;
class HitNavigator;
class SearchHistoryBox;
class TopBar;
class WindowSearch;
struct SectionProfile;

// A reading window (tax TForm1, company law TForm3, social security TForm4, accountancy
// TForm9): category tree, document list and viewer, built from the section's profile.
// Its commands come from its command table, their handlers from the features in the
// context. It deletes itself when closed.
class SectionWindow final : public QMainWindow, public reading::WindowAccess {
    Q_OBJECT
public:
    SectionWindow(content::Section section, const reading::SectionContext& context,
                  QWidget* parent = nullptr);
    ~SectionWindow() override;
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;

    // Fills the document list from a row of this window's catalogue and opens its first
    // document; an unreadable archive is reported and leaves the list empty.
    void loadCategory(const content::CategoryDescriptor& row);
    // Shows a document the whole-library search found: its category listing the titles found
    // there, the document open with the terms marked, F4 / Shift+F4 through them.
    void showFound(const search::FoundDocument& document);
    // What a tree node's key does: load its category, navigate, or nothing.
    void dispatchNodeKey(int nodeKey);
    void showPanes(PaneLayout layout);
    // A document is being read into the viewer.
    bool isArchiveBusy() const;

    content::Section section() const override { return section_; }
    reading::WindowState& state() override { return *state_; }
    reading::DocumentViewer& viewer() override { return *viewer_; }
    reading::DocumentList& documentList() override { return *list_; }
    dialogs::UserDialogs& dialogs() override { return *context_.dialogs; }
    // Opens the list's current item into the viewer, its search terms marked when "Aktif".
    void openCurrentItem() override;
    QWidget* widget() override { return this; }
    reading::ColourTargets colourTargets() override;

signals:
    // The window has left the screen (its closing work is done); it is deleted later.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void addOwnCommands();
    void showStateInFields();
    // "Aktif" and "Veya" show the state's marking and match mode; ticking them changes it.
    void showStateInSearchBar();
    void buildSearch();
    void addLibrarySearch();
    void installFeatureParts();
    void runCreationSteps();
    void navigate(content::NavigationAction action, content::Section target);
    void clearSearchHistory();

    content::Section section_;
    const SectionProfile& profile_;
    reading::SectionContext context_;
    std::unique_ptr<content::ContentArchive> archive_;
    reading::WindowState* state_;
    std::unique_ptr<reading::CommandBinder> commands_;
    reading::DocumentViewer* viewer_ = nullptr;
    std::unique_ptr<reading::ReadPath> readPath_;
    CategoryTree* tree_ = nullptr;
    reading::DocumentList* list_ = nullptr;
    SearchBar* searchBar_ = nullptr;
    SearchHistoryBox* history_ = nullptr;
    TopBar* topBar_ = nullptr;
    WindowSearch* search_ = nullptr;
    HitNavigator* hits_ = nullptr;
    MaintenanceToolBar* maintenance_ = nullptr;
    reading::FormatBar* formatBar_ = nullptr;
    QFrame* strip_ = nullptr;
    ReadingArea* readingArea_ = nullptr;
    reading::PanelStatusBar* statusBar_ = nullptr;
    std::unique_ptr<SectionFavourites> favourites_;
    std::unique_ptr<SectionWindowParts> parts_;
};

} // namespace pelvano::browser
