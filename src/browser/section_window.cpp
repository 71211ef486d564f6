/*
 * Builds and runs one reading window for a section. From the section's profile it lays out the top
 * and search bars, the maintenance and format bars, the tree, the document list and the reading
 * area, fills the menu bar, and wires up search, favourites, search history and hit navigation.
 * The shared WindowState ties these together: fields, list, header and check boxes display its
 * signals, and user edits or ticks write back into it. The constructor's steps run in a fixed
 * order, because each step uses members the earlier ones create; closing saves the search history
 * and emits closed.
 */
#include "browser/section_window.h"

#include "browser/category_tree.h"
#include "browser/hint_settings.h"
#include "browser/hit_navigator.h"
#include "browser/maintenance_tool_bar.h"
#include "browser/reading_area.h"
#include "browser/search_bar.h"
#include "browser/search_history_box.h"
#include "browser/section_commands.h"
#include "browser/section_favourites.h"
#include "browser/section_menus.h"
#include "browser/section_profile.h"
#include "browser/section_window_parts.h"
#include "browser/targeted_search_menu.h"
#include "browser/top_bar.h"
#include "browser/viewer_context_menu.h"
#include "browser/window_search.h"
#include "collections/window/working_files_store.h"
#include "content/archive/content_archive.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/format_bar.h"
#include "reading/window/command_binder.h"
#include "reading/window/document_list.h"
#include "reading/window/navigation_command.h"
#include "reading/window/navigator.h"
#include "reading/window/pane_splitter.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/run_notices.h"
#include "reading/window/status_texts.h"
#include "reading/window/viewer_status_panels.h"
#include "reading/window/window_bars.h"
#include "reading/window/window_placement.h"
#include "reading/window/window_state.h"
#include "search/scan/search_terms.h"

#include <QAction>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace pelvano::browser {
namespace {

constexpr int kSeparatorStripHeight = 4;

} // namespace

// commands_ is built from profile_ and this window, so profile_ must be declared before commands_.
SectionWindow::SectionWindow(content::Section section, const reading::SectionContext& context,
                             QWidget* parent)
    : QMainWindow(parent), section_(section), profile_(sectionProfile(section)), context_(context),
      archive_(std::make_unique<content::ContentArchive>(context.programFolder)),
      state_(new reading::WindowState(this)),
      commands_(std::make_unique<reading::CommandBinder>(sectionCommands(profile_),
                                                         context.commands, *this)) {
    // This is checked only in debug builds; later code dereferences the settings and dialogs, and
    // navigate dereferences the navigator, with no further check.
    Q_ASSERT(context.settings && context.navigator && context.dialogs);
    setObjectName(content::formName(section));
    setWindowTitle(QString::fromUtf8(profile_.caption));
    // Qt deletes the window once it has closed, so no pointer to it should be kept after closed()
    // is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager to maximise it, the window still covers the screen but for
    // room for a frame, and restored it lies on the screen.
    reading::placeOnScreen(*this, screen()->availableGeometry().size(), screen());
    setWindowState(Qt::WindowMaximized);
    // Commands are registered before any widget exists; their lambdas reach readingArea_ and
    // search_ only when triggered, which is after construction.
    addOwnCommands();
    buildWidgets();
    buildSearch();
    installFeatureParts();
    showStateInFields();
    runCreationSteps();
}

SectionWindow::~SectionWindow() = default;

void SectionWindow::addOwnCommands() {
    using reading::WindowCommand;
    commands_->addOwn(WindowCommand::ShowTree, [this] { showPanes(PaneLayout::Tree); });
    commands_->addOwn(WindowCommand::ShowList, [this] { showPanes(PaneLayout::List); });
    commands_->addOwn(WindowCommand::ShowBoth, [this] { showPanes(PaneLayout::Both); });
    commands_->addOwn(WindowCommand::FullPage, [this] { showPanes(PaneLayout::FullPage); });
    commands_->addOwn(WindowCommand::ShowFavourites,
                      [this] { loadCategory(content::favouritesCategory(section_)); });
    // favourites_ is created here, among the commands that call into it; it needs archive_ and the
    // settings.
    favourites_ = std::make_unique<SectionFavourites>(*this, *archive_, *context_.settings);
    commands_->addOwn(WindowCommand::AddFavourite, [this] { favourites_->addOpenDocument(); });
    commands_->addOwn(WindowCommand::RemoveFavourite,
                      [this] { favourites_->removeSelectedFavourite(); });
    commands_->addOwn(WindowCommand::RemoveAllFavourites,
                      [this] { favourites_->removeAllButDescription(); });
    commands_->addOwn(WindowCommand::StoreWorkingFile, [this] {
        // If the reading area has no working-files store, this command does nothing.
        if (collections::WorkingFilesStore* store = readingArea_->workingFilesStore())
            store->storeDocument(*this, context_);
    });
    commands_->addOwn(WindowCommand::ClearSearchHistory, [this] { clearSearchHistory(); });
    commands_->addOwn(WindowCommand::Search, [this] { search_->run(); });
}

void SectionWindow::buildWidgets() {
    // The viewer is created without a parent and is then handed to the read path and the reading
    // area.
    viewer_ = new reading::DocumentViewer(profile_.viewer);
    readPath_ = std::make_unique<reading::ReadPath>(*archive_, *context_.settings, section_,
                                                    *state_, *viewer_);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* topBar = new TopBar(profile_, *commands_, central);
    topBar_ = topBar;
    searchBar_ = topBar->searchBar();
    // The history file lies in the program folder under the profile's file name; the history
    // object is owned by the window and works on the search bar's word box.
    history_ = new SearchHistoryBox(
        *searchBar_->wordBox(),
        QDir(context_.programFolder).filePath(QString::fromUtf8(profile_.searchHistoryFile)), this);
    column->addWidget(topBar);

    maintenance_ = new MaintenanceToolBar(profile_.names, *commands_, central);
    column->addWidget(maintenance_);
    formatBar_ = new reading::FormatBar(viewer_, context_.dialogs, central);
    formatBar_->hide();
    column->addWidget(formatBar_);
    // Without editor marks in the context, the tool bar receives nullptr in their place.
    maintenance_->listenForEditorKeys(searchBar_->wordBox(), profile_.editorKeys,
                                      context_.editorMarks ? &context_.editorMarks->of(section_)
                                                           : nullptr);
    // Entering the editors' mode shows the format bar and makes the viewer editable; nothing in
    // this file reverses that.
    connect(maintenance_, &MaintenanceToolBar::editorModeOpened, this, [this] {
        formatBar_->show();
        viewer_->setReadOnly(false);
    });

    strip_ = new QFrame(central);
    strip_->setObjectName(QString::fromUtf8(profile_.names.separatorStrip));
    strip_->setFixedHeight(kSeparatorStripHeight);
    column->addWidget(strip_);

    tree_ = new CategoryTree(section_, profile_.treeDispatch, central);
    tree_->setFixedWidth(profile_.treeWidth);
    connect(tree_, &CategoryTree::leafChosen, this, &SectionWindow::dispatchNodeKey);
    list_ = new reading::DocumentList(central);
    list_->setFixedWidth(profile_.listWidth);
    connect(list_, &reading::DocumentList::currentItemChosen, this,
            &SectionWindow::openCurrentItem);

    // The pane order decides whether the tree or the list comes first. The splitter follows both,
    // and the reading area, with stretch 1, takes the remaining width because tree and list have
    // fixed widths.
    const bool treeFirst = profile_.paneOrder == PaneOrder::TreeThenList;
    std::vector<QWidget*> panes{treeFirst ? static_cast<QWidget*>(tree_) : list_,
                                treeFirst ? static_cast<QWidget*>(list_) : tree_};
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    for (QWidget* pane : panes)
        body->addWidget(pane);
    auto* splitter = new reading::PaneSplitter(panes, central);
    // The list's viewport is repainted just before the splitter moves.
    connect(splitter, &reading::PaneSplitter::aboutToMove, list_->viewport(),
            qOverload<>(&QWidget::update));
    body->addWidget(splitter);
    readingArea_ = new ReadingArea(profile_, *commands_, viewer_, central);
    // A long category header is cut rather than widening the window past a small screen.
    readingArea_->listHeader()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    body->addWidget(readingArea_, 1);
    column->addLayout(body, 1);
    setCentralWidget(central);

    statusBar_ = reading::installStatusBar(*this, true);
    hits_ = new HitNavigator(*this, *viewer_, *statusBar_);
    // A scan or run takes the document out of sight: its hits are no longer on screen.
    connect(state_, &reading::WindowState::scanningChanged, hits_, [this](bool scanning) {
        // Hits are cleared only when a scan starts, not when it ends.
        if (scanning)
            hits_->clear();
    });
    reading::showViewerMarks(*viewer_, *statusBar_);

    buildSectionMenus(*menuBar(), profile_,
                      {.loadCategory = [this](const auto& row) { loadCategory(row); },
                       .navigate = [this](auto action, auto target) { navigate(action, target); },
                       .commands = commands_.get()});
}

void SectionWindow::buildSearch() {
    // The window search receives every part it reads or changes; the menu bar, top bar and
    // maintenance bar are the ones locked while a scan runs.
    search_ = new WindowSearch({.window = this,
                                .section = section_,
                                .programFolder = context_.programFolder,
                                .settings = context_.settings,
                                .dialogs = context_.dialogs,
                                .state = state_,
                                .wordBox = searchBar_->wordBox(),
                                .history = history_,
                                .list = list_,
                                .tree = tree_,
                                .viewer = viewer_,
                                .statusBar = statusBar_,
                                .lockedDuringScan = {menuBar(), topBar_, maintenance_}},
                               profile_, this);
    readingArea_->addPanelAboveViewer(search_->panel());
    const auto searchIn = [this](const content::CategoryDescriptor& row) {
        // The row is loaded before the search runs, so the search starts with that category on
        // screen.
        loadCategory(row);
        search_->run();
    };
    // The targeted searches go in before addLibrarySearch, which places its own item relative to
    // the items already in the drop-down.
    addTargetedSearches(*searchBar_->searchMenu(), section_, searchIn);
    addLibrarySearch();
    viewer_->setContextMenu(new ViewerContextMenu(section_,
                                                  {.viewer = viewer_,
                                                   .wordBox = searchBar_->wordBox(),
                                                   .dialogs = context_.dialogs,
                                                   .searchHere = [this] { search_->run(); },
                                                   .searchIn = searchIn},
                                                  this));
}

// "Tüm Kütüphanede Ara" second in the search drop-down, and on Ctrl+Shift+F anywhere in the
// window: the whole-library search, starting from the words in the search box.
void SectionWindow::addLibrarySearch() {
    auto* action = new QAction(QStringLiteral("Tüm Kütüphanede Ara"), this);
    action->setObjectName(QStringLiteral("TumKutuphanedeAra"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this] {
        if (context_.navigator)
            context_.navigator->openLibrarySearch(searchBar_->wordBox()->currentText());
    });
    QMenu* menu = searchBar_->searchMenu();
    const QList<QAction*> items = menu->actions();
    // Inserting before the item at index 1 makes the library search second: items [A, B, C] become
    // [A, library, B, C]. With one item or none, nullptr appends it at the end.
    menu->insertAction(items.size() > 1 ? items.at(1) : nullptr, action);
    // Adding the action to the window as well lets Ctrl+Shift+F work while the drop-down is
    // closed.
    addAction(action);
}

// The features' fields, panels and the values they read, through the window's parts.
void SectionWindow::installFeatureParts() {
    parts_ = std::make_unique<SectionWindowParts>(*this, profile_, *maintenance_, *formatBar_,
                                                  *searchBar_);
    // Without a commands context the parts are built but installed nowhere.
    if (context_.commands)
        context_.commands->installParts(*this, *parts_);
}

// The list and fields display the state; an editor typing into the tool bar's fields and the
// user ticking the search bar's boxes change it.
void SectionWindow::showStateInFields() {
    QLineEdit* archiveField = maintenance_->archiveNameField();
    QLineEdit* titleField = maintenance_->titleField();
    connect(state_, &reading::WindowState::archiveNameChanged, archiveField, &QLineEdit::setText);
    connect(state_, &reading::WindowState::currentTitleChanged, titleField, &QLineEdit::setText);
    connect(state_, &reading::WindowState::headerChanged, readingArea_->listHeader(),
            &QLabel::setText);
    // textEdited fires only for user edits, not for setText, so updates from the state do not loop
    // back into it.
    connect(archiveField, &QLineEdit::textEdited, state_, &reading::WindowState::nameArchive);
    connect(titleField, &QLineEdit::textEdited, state_, &reading::WindowState::setCurrentTitle);
    connect(state_, &reading::WindowState::titlesChanged, list_,
            &reading::DocumentList::showTitles);
    showStateInSearchBar();
}

void SectionWindow::showStateInSearchBar() {
    using reading::WindowState;
    QCheckBox* activeBox = searchBar_->activeBox();
    QCheckBox* orBox = searchBar_->orBox();
    // The boxes take the state's values before the connections are made, so they start in step
    // with it.
    activeBox->setChecked(state_->markingTerms());
    orBox->setChecked(state_->matchAny());
    connect(state_, &WindowState::markingTermsChanged, activeBox, &QCheckBox::setChecked);
    connect(state_, &WindowState::matchAnyChanged, orBox, &QCheckBox::setChecked);
    // "Aktif" ticked from the box rather than by the state (as a search does) marks the words
    // in the box at that moment, cut as a search cuts them.
    connect(activeBox, &QCheckBox::toggled, state_, [this](bool checked) {
        if (checked && !state_->markingTerms()) {
            const QString text = searchBar_->wordBox()->currentText();
            state_->setSearch(text, search::splitSearchTerms(text));
        }
        state_->setMarkingTerms(checked);
    });
    connect(orBox, &QCheckBox::toggled, state_, &WindowState::setMatchAny);
}

void SectionWindow::runCreationSteps() {
    // The window starts with only the tree showing.
    showPanes(PaneLayout::Tree);
    if (profile_.appliesHintSettings)
        applyApplicationHintSettings();
    searchBar_->orBox()->setToolTip(
        hintText("Aranacak kelimelerin herbirinin \rayrı olarak sorgulanarak \rsonuçların "
                 "listeye eklenmesi\riçin seçili hale getirin."));
    searchBar_->wordBox()->setToolTip(hintText(
        "Arama yapmak istediğiniz \rkelime sayısı birden fazla ise \r araya + işaretini koyunuz"));

    const QString startArchive = QString::fromUtf8(content::kStartPageArchive);
    const QString startEntry = QString::fromUtf8(content::kStartPageEntry);
    // The start page is read into the viewer whether or not the fields are filled, and a failed
    // read is reported through the dialogs.
    reading::reportReadResult(readPath_->readIntoViewer(startArchive, startEntry),
                              *context_.dialogs, this);
    if (profile_.fillsStartPageFields) {
        state_->showArchive(startArchive, nullptr);
        state_->setCurrentTitle(startEntry);
    }
    // The history is loaded after the start page, and the word box then shows its newest word or
    // the placeholder.
    history_->load();
    // Status panel 1 shows the start text taken from the settings.
    statusBar_->setPanelText(1, reading::windowStartStatusText(*context_.settings));
}

// The bars take the section's bar colour: the top bar, the search bar, the format bar, the
// separator strip or the top bar's end panel (whichever the window names) and the search
// prompt; the viewer's frame, the header bar and the list header its title colour.
reading::ColourTargets SectionWindow::colourTargets() {
    using enum reading::ColourRole;
    std::vector<reading::ColourTarget> coloured{
        {Viewer, viewer_}, {Tree, tree_},     {List, list_},
        {Bar, topBar_},    {Bar, searchBar_}, {Bar, formatBar_},
    };
    // An empty strip name, whose first character is NUL, leaves the strip uncoloured; the name
    // pointer itself must not be null.
    if (*profile_.names.separatorStrip)
        coloured.push_back({Bar, strip_});
    // Only a top bar that returns an end panel has that panel coloured.
    if (QFrame* panel = topBar_->endPanel())
        coloured.push_back({Bar, panel});
    coloured.insert(coloured.end(), {{Bar, searchBar_->prompt()},
                                     {Title, readingArea_},
                                     {Title, readingArea_->headerBar()},
                                     {Title, readingArea_->listHeader()},
                                     {Background, this}});
    return reading::colourTargetsOf(*this, std::move(coloured));
}

void SectionWindow::showPanes(PaneLayout layout) {
    // FullPage hides both the tree and the list, leaving only the reading area; List shows the
    // list alone.
    tree_->setVisible(layout == PaneLayout::Tree || layout == PaneLayout::Both);
    list_->setVisible(layout == PaneLayout::List || layout == PaneLayout::Both);
}

bool SectionWindow::isArchiveBusy() const {
    return readPath_->isArchiveBusy();
}

void SectionWindow::navigate(content::NavigationAction action, content::Section target) {
    reading::performNavigation(*context_.navigator, action, target);
}

void SectionWindow::clearSearchHistory() {
    QString error;
    // The history and the word box are emptied even when the file cannot be removed; only the
    // failed removal is reported.
    if (!history_->clear(&error))
        context_.dialogs->inform(this, QStringLiteral("Arama geçmişi silinemedi: %1").arg(error));
}

// The search history is written first; a history that cannot be written is reported once a
// run (it would fail again at every close) and the window still closes.
void SectionWindow::closeEvent(QCloseEvent* event) {
    QString error;
    // Without a notices object every failure is reported; with one, only the first failure under
    // the key "search-history-save".
    if (!history_->save(&error) &&
        (!context_.notices || context_.notices->firstTime(u"search-history-save")))
        context_.dialogs->inform(this,
                                 QStringLiteral("Arama geçmişi kaydedilemedi: %1").arg(error));
    QMainWindow::closeEvent(event);
    // The base class decides whether the close is accepted, and closed is emitted only when it is;
    // the window is then deleted because of WA_DeleteOnClose.
    if (event->isAccepted())
        emit closed();
}

} // namespace pelvano::browser
