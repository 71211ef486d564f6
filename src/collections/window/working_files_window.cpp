/*
 * Implements the working-files window: a list of working files beside an editable viewer, with a
 * name field and store button above the viewer. The constructor registers the window's own
 * handlers for its four commands, builds the widgets, wires the shared WindowState to the display
 * widgets and shows the start page. Documents are read through ReadPath and written through
 * WorkingFilesArchive, both on the one ContentArchive the window owns. State changes flow from
 * WindowState to the list, the hidden fields and the header label, never back. Closing asks about
 * unsaved changes before emitting closed.
 */
#include "working_files_window.h"

#include "collections/stores/working_files_archive.h"
#include "content/archive/content_archive.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_binder.h"
#include "reading/window/document_list.h"
#include "reading/window/navigation_command.h"
#include "reading/window/pane_splitter.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/read_path.h"
#include "reading/window/status_texts.h"
#include "reading/window/viewer_status_panels.h"
#include "reading/window/window_bars.h"
#include "reading/window/window_state.h"
#include "working_files_commands.h"
#include "working_files_context_menu.h"
#include "working_files_menus.h"
#include "working_files_top_bar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvano::collections {
namespace {

constexpr int kListWidth = 209;
const char* const kNameFieldText = "Saklanacak dosya adını buraya giriniz";

reading::ViewerOptions editableViewer() {
    reading::ViewerOptions options;
    options.readOnly = false;
    return options;
}

QLineEdit* hiddenField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->hide();
    return field;
}

} // namespace

// files_, and later readPath_, keep references to *archive_, so the window owns the archive for as
// long as they live.
WorkingFilesWindow::WorkingFilesWindow(const reading::SectionContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context),
      archive_(std::make_unique<content::ContentArchive>(context.programFolder)),
      files_(std::make_unique<WorkingFilesArchive>(
          *archive_, context.settings->password(content::PasswordRole::SectionArchive))),
      state_(new reading::WindowState(this)),
      commands_(std::make_unique<reading::CommandBinder>(workingFilesCommands(), context.commands,
                                                         *this)) {
    // This is checked only in debug builds, and settings is already dereferenced in the
    // initializer list above.
    Q_ASSERT(context.settings && context.navigator && context.dialogs);
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Nivora Pelvano - Çalışma Dosyaları"));
    // The window is deleted once a close is accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    // The handlers are added before buildWidgets because the name field's enabled state depends on
    // the binder already handling StoreWorkingFile.
    commands_->addOwn(reading::WindowCommand::ShowBoth, [this] { showList(true); });
    commands_->addOwn(reading::WindowCommand::FullPage, [this] { showList(false); });
    commands_->addOwn(reading::WindowCommand::StoreWorkingFile, [this] { storeWorkingFile(); });
    commands_->addOwn(reading::WindowCommand::DeleteWorkingFile, [this] { deleteWorkingFile(); });
    buildWidgets();
    // The wiring comes before showStartPage so that the titles it sets reach the list.
    showStateInFields();
    showStartPage();
}

WorkingFilesWindow::~WorkingFilesWindow() = default;

void WorkingFilesWindow::buildWidgets() {
    viewer_ = new reading::DocumentViewer(editableViewer());
    // ReadPath shares the window's state and viewer and reads under the WorkingFiles section.
    readPath_ = std::make_unique<reading::ReadPath>(
        *archive_, *context_.settings, content::Section::WorkingFiles, *state_, *viewer_);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new WorkingFilesTopBar(*commands_, viewer_, context_.dialogs, central);
    column->addWidget(topBar_);
    archiveNameField_ = hiddenField("Edit2", central);
    titleField_ = hiddenField("Edit6", central);

    list_ = new reading::DocumentList(central);
    list_->setFixedWidth(kListWidth);
    connect(list_, &reading::DocumentList::currentItemChosen, this,
            &WorkingFilesWindow::openCurrentItem);
    auto* splitter = new reading::PaneSplitter({list_}, central);
    connect(splitter, &reading::PaneSplitter::aboutToMove, list_->viewport(),
            qOverload<>(&QWidget::update));
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(list_);
    body->addWidget(splitter);
    body->addWidget(buildReadingColumn(central), 1);
    column->addLayout(body, 1);
    setCentralWidget(central);

    viewer_->setContextMenu(new WorkingFilesContextMenu(*viewer_, this));
    statusBar_ = reading::installStatusBar(*this);
    reading::showViewerMarks(*viewer_, *statusBar_);

    // Section and launcher entries go through the shared navigator. "Programdan Çık" calls close,
    // which still passes through closeEvent's question about unsaved changes.
    buildWorkingFilesMenus(*menuBar(),
                           {.navigate =
                                [this](content::NavigationAction action, content::Section target) {
                                    reading::performNavigation(*context_.navigator, action, target);
                                },
                            .closeWindow = [this] { close(); },
                            .commands = commands_.get()});
}

// The name field with "Dosyayı Sakla" at its right end, above the viewer.
QWidget* WorkingFilesWindow::buildReadingColumn(QWidget* parent) {
    auto* area = new QWidget(parent);
    nameField_ = new QLineEdit(QString::fromUtf8(kNameFieldText), area);
    nameField_->setObjectName(QStringLiteral("Edit1"));
    nameField_->setToolTip(QString::fromUtf8(kNameFieldText));
    nameField_->setEnabled(commands_->handles(reading::WindowCommand::StoreWorkingFile));
    // The deletion notice lasts until the field holds a name again.
    connect(nameField_, &QLineEdit::textChanged, nameField_, [this](const QString& text) {
        if (!text.isEmpty())
            nameField_->setPlaceholderText({});
    });
    storeButton_ = new QToolButton(area);
    storeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    commands_->bind(storeButton_, reading::WindowCommand::StoreWorkingFile,
                    reading::CommandPlace::HeaderBar);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(2, 1, 2, 1);
    nameRow->addWidget(nameField_, 1);
    nameRow->addWidget(storeButton_);

    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(nameRow);
    column->addWidget(viewer_, 1);
    return area;
}

// The list and fields display the state; nothing reads them back.
void WorkingFilesWindow::showStateInFields() {
    connect(state_, &reading::WindowState::titlesChanged, list_,
            &reading::DocumentList::showTitles);
    connect(state_, &reading::WindowState::archiveNameChanged, archiveNameField_,
            &QLineEdit::setText);
    connect(state_, &reading::WindowState::currentTitleChanged, titleField_, &QLineEdit::setText);
    connect(state_, &reading::WindowState::headerChanged, topBar_->listHeader(), &QLabel::setText);
}

// The working files are listed first, then the start page is shown; no working file is open.
void WorkingFilesWindow::showStartPage() {
    // listWorkingFiles clears the viewer, so the start page must be read after it or the page
    // would be wiped.
    listWorkingFiles();
    reading::reportReadResult(
        readPath_->readIntoViewer(QString::fromLatin1(content::kStartPageArchive),
                                  QString::fromLatin1(content::kStartPageEntry)),
        *context_.dialogs, this);
    statusBar_->setPanelText(1, reading::windowStartStatusText(*context_.settings));
}

void WorkingFilesWindow::listWorkingFiles() {
    const QString archiveName = QString::fromLatin1(content::kWorkingFilesArchive);
    viewer_->clear();
    state_->showArchive(archiveName, nullptr);
    // Working files are edited in place, so each refresh of the list makes the viewer writable.
    viewer_->setReadOnly(false);
    state_->setHeader(QStringLiteral("ÇALIŞMA DOSYALARI "));
    const std::optional<QStringList> names = files_->list();
    // On a read failure the user is told and the titles keep their previous value, although the
    // header has already changed.
    if (!names) {
        context_.dialogs->inform(this, reading::couldNotOpenText(archiveName));
        return;
    }
    state_->setTitles(*names);
    // The first title becomes current, so three files select row 0 and an empty archive selects
    // -1.
    list_->setCurrentRow(names->isEmpty() ? -1 : 0);
}

void WorkingFilesWindow::showList(bool shown) {
    list_->setVisible(shown);
}

void WorkingFilesWindow::closeEvent(QCloseEvent* event) {
    // A Cancel to the save question, or a store that fails, keeps the window open.
    if (!mayLeaveDocument()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // closed is emitted only when the base class has left the event accepted.
    if (event->isAccepted())
        emit closed();
}

reading::ColourTargets WorkingFilesWindow::colourTargets() {
    // Pairs the viewer and the list with their colour roles.
    return reading::colourTargetsOf(
        *this, {{reading::ColourRole::Viewer, viewer_}, {reading::ColourRole::List, list_}});
}

} // namespace pelvano::collections
