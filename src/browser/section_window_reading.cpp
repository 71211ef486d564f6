/*
 * Loads and shows documents in a section window. A catalogue row fills the list from the window's
 * archive, and the list's current title is read into the viewer, with its terms marked when
 * marking is on. Search results and tree node keys reach the same path: showFound and
 * dispatchNodeKey both go through loadCategory, and openCurrentItem ends every path that selects a
 * row.
 */
#include "browser/section_window.h"

#include "browser/category_listing.h"
#include "browser/category_tree.h"
#include "browser/hit_navigator.h"
#include "browser/reading_area.h"
#include "browser/search_bar.h"
#include "browser/section_profile.h"
#include "browser/window_search.h"
#include "collections/window/working_files_store.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/status_texts.h"
#include "reading/window/window_state.h"
#include "search/scan/highlight.h"
#include "search/window/found_document.h"

#include <QComboBox>

#include <QTextCursor>

namespace pelvano::browser {

void SectionWindow::loadCategory(const content::CategoryDescriptor& row) {
    // Profiles that ask for it drop term marking on each category load, so a fresh category opens
    // unmarked.
    if (profile_.unticksActiveOnLoad)
        state_->setMarkingTerms(false);
    showPanes(PaneLayout::List);
    // The keyboard follows the list, not the tree that has just hidden.
    list_->setFocus(Qt::OtherFocusReason);
    viewer_->clear();
    const std::optional<CategoryListing> listing = listCategory(*archive_, row);

    // The archive, the tree mark and the header change before the listing result is checked, so a
    // failed listing still shows the row it was asked for.
    state_->showArchive(row.archiveName(), &row);
    tree_->markNodeKey(row.nodeKey);
    state_->setHeader(row.headerText());
    // This only ever switches read-only on; a later writable row does not switch it back here.
    if (row.readOnly)
        viewer_->setReadOnly(true);
    // Unchanged leaves the store's permission as it was; any other effect allows storing only when
    // it is Enable.
    if (auto* store = readingArea_->workingFilesStore();
        store && row.saveButton != content::SaveButtonEffect::Unchanged)
        store->setStoreAllowed(row.saveButton == content::SaveButtonEffect::Enable);
    if (!listing) {
        context_.dialogs->inform(this, reading::couldNotOpenText(row.archiveName()));
        return;
    }

    state_->setTitles(listing->titles);
    list_->setCurrentRow(listing->openedRow);
    openCurrentItem();
    // Panel 1 is updated only after a successful listing.
    statusBar_->setPanelText(1, reading::categoryStatusText(*context_.settings, row));
}

void SectionWindow::showFound(const search::FoundDocument& document) {
    const content::CategoryDescriptor* row = content::categoryByArchive(section_, document.archive);
    // The jump is ignored when the archive has no catalogue row or while a window search is still
    // running.
    if (!row || search_->isRunning())
        return;
    loadCategory(*row);
    // Empty titles mean the category could not be listed, so the found document is not shown.
    if (state_->titles().isEmpty())
        return;
    searchBar_->wordBox()->setCurrentText(document.searchText);
    state_->setSearch(document.searchText, document.terms);
    // The found titles replace the full listing. Marking is switched on after loadCategory because
    // that call may have just turned it off.
    state_->setTitles(document.found);
    state_->setMarkingTerms(true);
    // A title missing from the found list gives row -1, and openCurrentItem then stops after
    // clearing the viewer.
    list_->setCurrentRow(int(document.found.indexOf(document.title)));
    openCurrentItem();
}

void SectionWindow::openCurrentItem() {
    viewer_->clear();
    hits_->clear();
    if (list_->currentRow() < 0)
        return;
    const QString title = list_->currentTitle();
    // Marked before the viewer lays the document out: one layout instead of two.
    QList<search::HighlightHit> hits;
    reading::DocumentPreparer mark;
    // With marking off, mark stays empty and the hit navigator is left cleared.
    if (state_->markingTerms())
        mark = [&hits, terms = state_->searchTerms()](QTextDocument& document) {
            hits = search::highlightTerms(document, terms);
        };
    reading::reportReadResult(readPath_->readIntoViewer(state_->archiveName(), title, mark),
                              *context_.dialogs, this);
    // The title is recorded even when the read reported a failure.
    state_->setCurrentTitle(title);
    if (mark)
        hits_->show(hits);
}

void SectionWindow::dispatchNodeKey(int nodeKey) {
    if (profile_.unticksActiveOnLoad)
        state_->setMarkingTerms(false);
    // A node key that names a catalogue row wins over any navigation with the same key; a key that
    // matches neither does nothing.
    if (const content::CategoryDescriptor* row = content::categoryByNodeKey(section_, nodeKey)) {
        loadCategory(*row);
        return;
    }
    if (const auto command = content::navigationByNodeKey(section_, nodeKey))
        navigate(command->action, command->target);
}

} // namespace pelvano::browser
