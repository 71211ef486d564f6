/*
 * Builds the viewer's context menu from the section's ContextMenuTable: the search-here command,
 * an optional separator, the category commands from contextMenuSearches, then the table's
 * remaining entries. Every search command first passes the viewer's selection through
 * takeSelection, which may refuse a short one via refuseShortSelection and the injected dialogs,
 * then fills the word box; only when it succeeds does the command call the parts' searchHere or
 * searchIn callback. Copy, paste and select-all forward to the viewer's own actions, while the
 * word-adding entry is also added to the viewer so its shortcut works with the menu closed.
 */
#include "browser/viewer_context_menu.h"

#include "browser/search_history_box.h"
#include "browser/targeted_search_menu.h"
#include "browser/targeted_search_tables.h"
#include "content/codepage/text_folding.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"

#include <QComboBox>

namespace pelvano::browser {
namespace {

// The selection as one line for the one-line search box: a selection over several paragraphs
// carries paragraph and line separators, which become blanks.
QString selectedLine(const reading::DocumentViewer& viewer) {
    // QTextCursor::selectedText marks paragraph breaks with U+2029 rather than a newline, so that
    // separator is replaced too; a selection of "ab", a break, then "cd" comes back as "ab cd".
    QString text = viewer.textCursor().selectedText();
    for (QChar& unit : text) {
        if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator || unit == u'\n' ||
            unit == u'\r')
            unit = u' ';
    }
    return text;
}

// The length is counted before trimming, so a one-character selection is refused but " a" passes.
constexpr int kShortestSelection = 2;

// Separators and word adding never reach this call from addRest, so only Find takes the
// fall-through.
reading::ViewerCommand viewerCommand(ContextCommand command) {
    switch (command) {
    case ContextCommand::Copy:
        return reading::ViewerCommand::Copy;
    case ContextCommand::SelectAll:
        return reading::ViewerCommand::SelectAll;
    case ContextCommand::Paste:
        return reading::ViewerCommand::Paste;
    case ContextCommand::Find:
    case ContextCommand::Separator: // separators and word adding have no viewer command
    case ContextCommand::AddWord:
        break;
    }
    return reading::ViewerCommand::Find;
}

} // namespace

// The table is dereferenced at once, so a section without a context menu table must never get
// here; the reference is kept, so the table must outlive the menu.
ViewerContextMenu::ViewerContextMenu(content::Section section, ViewerContextMenuParts parts,
                                     QWidget* parent)
    : QMenu(parent), table_(*contextMenuTable(section)), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("PopupMenu1"));
    const ContextCommandSpec& first = table_.firstCommand;
    QAction* searchHere = addAction(QString::fromUtf8(first.caption));
    searchHere->setObjectName(QString::fromUtf8(first.objectName));
    // Menu tooltips show only once setToolTipsVisible is on, so it is switched on whenever an
    // entry carries a hint.
    if (first.hint) {
        searchHere->setToolTip(QString::fromUtf8(first.hint));
        setToolTipsVisible(true);
    }
    // The search-here command checks length under both FirstCommand and EveryCommand, and always
    // lets the table decide folding.
    connect(searchHere, &QAction::triggered, this, [this] {
        if (takeSelection(table_.selectionCheck != SelectionCheck::None, false))
            parts_.searchHere();
    });
    if (table_.separatorAfterFirst)
        addSeparator();
    // Category commands check length only under EveryCommand; one marked takesSelectionAsIs keeps
    // the selection untouched even where the table folds.
    addCategoryCommands(
        *this, section, contextMenuSearches(section),
        [this](const TargetedSearch& search, const content::CategoryDescriptor& row) {
            if (!takeSelection(table_.selectionCheck == SelectionCheck::EveryCommand,
                               search.takesSelectionAsIs))
                return;
            parts_.searchIn(row);
        });
    addRest();
}

void ViewerContextMenu::addRest() {
    reading::DocumentViewer* viewer = parts_.viewer;
    for (const ContextEntry& entry : table_.rest) {
        if (entry.command == ContextCommand::Separator) {
            addSeparator();
            continue;
        }
        QAction* action = addAction(QString::fromUtf8(entry.caption));
        if (entry.objectName)
            action->setObjectName(QString::fromUtf8(entry.objectName));
        if (entry.hint) {
            action->setToolTip(QString::fromUtf8(entry.hint));
            setToolTipsVisible(true);
        }
        // Added to the viewer as well, Ctrl+E fires with the menu closed;
        // WidgetWithChildrenShortcut limits it to the viewer and its children.
        if (entry.command == ContextCommand::AddWord) {
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            viewer->addAction(action);
            connect(action, &QAction::triggered, this, &ViewerContextMenu::addWord);
            continue;
        }
        // The menu entry only triggers the viewer's action, so what it does comes from the viewer.
        QAction* own = viewer->commandAction(viewerCommand(entry.command));
        Q_ASSERT(own);
        connect(action, &QAction::triggered, own, &QAction::trigger);
        // The viewer enables its paste command by its read-only state when the menu opens.
        connect(this, &QMenu::aboutToShow, action,
                [action, own] { action->setEnabled(own->isEnabled()); });
    }
}

bool ViewerContextMenu::takeSelection(bool checked, bool asIs) {
    const QString selection = selectedLine(*parts_.viewer);
    if (checked && refuseShortSelection(selection))
        return false;
    // Nothing selected: the search takes the words already in the box rather than emptying it
    // for a search that cannot find anything.
    if (selection.trimmed().isEmpty())
        return true;
    // Folding works on the trimmed text, while an unfolded selection keeps its blanks: " Abc "
    // enters as foldText("Abc") when folding, " Abc " otherwise.
    const bool folds = table_.foldsSelection && !asIs;
    parts_.wordBox->setEditText(folds ? content::foldText(selection.trimmed()) : selection);
    return true;
}

// Appends the trimmed selection, case kept, as one more search term; the untouched
// placeholder and an empty box are replaced instead.
void ViewerContextMenu::addWord() {
    // Example: box "alpha" and selection " beta " give "alpha+beta"; an empty box or the
    // placeholder gives "beta".
    const QString selection = selectedLine(*parts_.viewer);
    if (table_.addWordChecksSelection && refuseShortSelection(selection))
        return;
    const QString word = selection.trimmed();
    const QString text = parts_.wordBox->currentText();
    const bool replaces = text.isEmpty() || text == QLatin1String(SearchHistoryBox::kPlaceholder);
    parts_.wordBox->setEditText(replaces ? word : text + QLatin1Char('+') + word);
}

bool ViewerContextMenu::refuseShortSelection(const QString& selection) {
    if (selection.size() >= kShortestSelection)
        return false;
    // The message is parented to the menu's parent widget; returning true tells the caller to drop
    // its command.
    parts_.dialogs->inform(parentWidget(), QString::fromUtf8(table_.shortSelectionMessage));
    return true;
}

} // namespace pelvano::browser
