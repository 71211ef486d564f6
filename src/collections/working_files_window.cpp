/*
 * Builds the working-files main window and fills it from the working-files archive. The
 * constructor creates an editable viewer, a ReadPath that joins the archive and settings to that
 * viewer, the top bar, a fixed-width list with a splitter, and two hidden fields that carry the
 * archive name and the open title. FormCreate then lists the archive and loads the start page.
 * Choosing a list item reads that entry into the viewer from the archive named in the hidden
 * field. The window deletes itself when closed and emits closed only for an accepted close.
 */
#include "collections/working_files_window.h"

#include "collections/working_files_listing.h"
#include "collections/working_files_menus.h"
#include "collections/working_files_top_bar.h"
#include "content/content_archive.h"
#include "content/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/document_list.h"
#include "reading/document_viewer.h"
#include "reading/navigation_command.h"
#include "reading/pane_splitter.h"
#include "reading/panel_status_bar.h"
#include "reading/read_path.h"
#include "reading/status_texts.h"
#include "reading/viewer_status_panels.h"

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

// Viewer options with readOnly cleared, so the user can type into a working file.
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

WorkingFilesWindow::WorkingFilesWindow(const reading::SectionContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context),
      archive_(std::make_unique<content::ContentArchive>(context.programFolder)) {
    // The settings, navigator and dialogs pointers are dereferenced below without checks, so they
    // must be set; the assert fires only in debug builds.
    Q_ASSERT(context.settings && context.navigator && context.dialogs);
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Nivora Pelvano - Çalışma Dosyaları"));
    // Qt deletes the window once a close is accepted, so holders must drop their pointer when
    // closed() arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets must exist before FormCreate, which fills the list, the viewer and the status
    // bar.
    buildWidgets();
    FormCreate();
}

WorkingFilesWindow::~WorkingFilesWindow() = default;

void WorkingFilesWindow::buildWidgets() {
    // The viewer is made first because ReadPath and the top bar both take it; it gets its parent
    // when buildReadingColumn puts it into a layout.
    viewer_ = new reading::DocumentViewer(editableViewer());
    readPath_ = std::make_unique<reading::ReadPath>(*archive_, *context_.settings,
                                                    content::Section::WorkingFiles, *viewer_);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new WorkingFilesTopBar(viewer_, context_.dialogs, central);
    connect(topBar_, &WorkingFilesTopBar::listShown, this, &WorkingFilesWindow::showList);
    column->addWidget(topBar_);
    // Edit2 holds the archive name that ListBox1Click reads from, and Edit6 holds the title opened
    // last.
    archiveNameField_ = hiddenField("Edit2", central);
    titleField_ = hiddenField("Edit6", central);

    list_ = new reading::DocumentList(central);
    list_->setFixedWidth(kListWidth);
    // Each currentItemChosen from the list opens that entry through ListBox1Click.
    connect(list_, &reading::DocumentList::currentItemChosen, this,
            &WorkingFilesWindow::ListBox1Click);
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

    statusBar_ = new reading::PanelStatusBar({20, 650, 150, 50}, this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(statusBar_);
    reading::showViewerMarks(*viewer_, *statusBar_);

    buildWorkingFilesMenus(*menuBar(),
                           {.navigate =
                                [this](content::NavigationAction action, content::Section target) {
                                    reading::performNavigation(*context_.navigator, action, target);
                                },
                            .closeWindow = [this] { close(); }});
}

// The name field with "Dosyayı Sakla" at its right end, above the viewer. Storing is not
// offered yet: both stay disabled.
QWidget* WorkingFilesWindow::buildReadingColumn(QWidget* parent) {
    auto* area = new QWidget(parent);
    nameField_ = new QLineEdit(QString::fromUtf8(kNameFieldText), area);
    nameField_->setObjectName(QStringLiteral("Edit1"));
    nameField_->setToolTip(QString::fromUtf8(kNameFieldText));
    nameField_->setEnabled(false);
    storeButton_ = new QToolButton(area);
    storeButton_->setObjectName(QStringLiteral("ToolButton3"));
    storeButton_->setToolTip(QStringLiteral("Dosyayı Sakla"));
    storeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    storeButton_->setEnabled(false);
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

// The working files are listed first, then the start page is shown; no working file is open.
void WorkingFilesWindow::FormCreate() {
    // Listing comes first because it clears the viewer; loading the start page before it would
    // wipe that page.
    Anonimirketler1Click();
    reading::reportReadResult(
        readPath_->UnzipToRichEditG(QString::fromLatin1(content::kStartPageArchive),
                                    QString::fromLatin1(content::kStartPageEntry)),
        *context_.dialogs, this);
    statusBar_->setPanelText(1, reading::windowStartStatusText(*context_.settings));
}

void WorkingFilesWindow::Anonimirketler1Click() {
    const QString archiveName = QString::fromLatin1(content::kWorkingFilesArchive);
    // Everything is cleared before the archive is read, so a failed read leaves an empty list and
    // an empty viewer.
    viewer_->clear();
    list_->clearTitles();
    archiveNameField_->setText(archiveName);
    viewer_->setReadOnly(false);
    topBar_->listHeader()->setText(QStringLiteral("ÇALIŞMA DOSYALARI "));
    const std::optional<QStringList> names = listWorkingFiles(*archive_);
    if (!names) {
        context_.dialogs->inform(this, QStringLiteral("Could not open \"%1\"!").arg(archiveName));
        return;
    }
    list_->showTitles(*names);
    // With names present, row 0 becomes current; an empty archive gives row -1, meaning nothing is
    // current.
    list_->setCurrentRow(names->isEmpty() ? -1 : 0);
}

void WorkingFilesWindow::ListBox1Click() {
    // Row -1 (for example after an empty listing) means there is nothing to open.
    if (list_->currentRow() < 0)
        return;
    viewer_->clear();
    const QString title = list_->currentTitle();
    // The archive name comes from the Edit2 field that Anonimirketler1Click filled, not from a
    // constant.
    reading::reportReadResult(readPath_->UnzipToRichEdit(archiveNameField_->text(), title),
                              *context_.dialogs, this);
    titleField_->setText(title);
    // The opened title is shown in the visible name field as well as kept in Edit6.
    nameField_->setText(title);
}

void WorkingFilesWindow::showList(bool shown) {
    list_->setVisible(shown);
}

void WorkingFilesWindow::closeEvent(QCloseEvent* event) {
    // The base handler decides whether the close is accepted; only an accepted close emits
    // closed().
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace pelvano::collections
