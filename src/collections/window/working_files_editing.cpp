#include "collections/stores/working_files_archive.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/read_path.h"
#include "reading/window/window_state.h"
#include "working_files_window.h"

#include <QLineEdit>

namespace pelvano::collections {

using Answer = dialogs::UserDialogs::Answer;

void WorkingFilesWindow::openCurrentItem() {
    if (list_->currentRow() < 0)
        return;
    const QString title = list_->currentTitle();
    const bool edited = viewer_->document()->isModified();
    if (!mayLeaveDocument()) {
        selectTitle(state_->currentTitle());
        return;
    }
    // A Yes to the question stored the text, perhaps under a new name: list it.
    if (edited && !viewer_->document()->isModified())
        listWorkingFiles();
    openWorkingFile(title);
}

void WorkingFilesWindow::openWorkingFile(const QString& title) {
    if (!state_->titles().contains(title))
        return;
    selectTitle(title);
    viewer_->clear();
    reading::reportReadResult(readPath_->readIntoViewer(state_->archiveName(), title),
                              *context_.dialogs, this);
    state_->setCurrentTitle(title);
    nameField_->setText(title);
    setFileName(title);
}

void WorkingFilesWindow::selectTitle(const QString& title) {
    list_->setCurrentRow(title.isEmpty() ? -1 : int(list_->titles().indexOf(title)));
}

// The name asked about and stored under is the file opened or stored last; before either,
// the name field's text.
bool WorkingFilesWindow::mayLeaveDocument() {
    if (!viewer_->document()->isModified())
        return true;
    const QString name = fileName_.isEmpty() ? nameField_->text() : fileName_;
    switch (context_.dialogs->askYesNoCancel(
        this, QStringLiteral("Değişiklikleri kayıt edecekmisiniz %1?").arg(name))) {
    case Answer::Yes:
        return storeViewerDocument(name);
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

bool WorkingFilesWindow::storeViewerDocument(const QString& name) {
    QString error;
    if (!files_->store(name, viewer_->documentRtf(), &error)) {
        context_.dialogs->inform(this, cannotCreateFileText(name, error));
        return false;
    }
    setFileName(name);
    viewer_->document()->setModified(false);
    return true;
}

void WorkingFilesWindow::storeWorkingFile() {
    const QString name = nameField_->text();
    if (const std::optional<QString> problem = workingFileNameProblem(name)) {
        context_.dialogs->inform(this, cannotCreateFileText(name, *problem));
        return;
    }
    if (context_.dialogs->askYesNoCancel(
            this, name + QStringLiteral("  Dosyası saklanacak eminmisiniz ?")) != Answer::Yes)
        return;
    if (!storeViewerDocument(name))
        return;
    setWindowTitle(QStringLiteral("PELVANO - ÇALIŞMA DOSYALARI"));
    listWorkingFiles();
    openWorkingFile(name);
}

// The question names the entry that is deleted: the list's current item.
void WorkingFilesWindow::deleteWorkingFile() {
    if (list_->currentRow() < 0)
        return;
    const QString name = list_->currentTitle();
    if (!mayLeaveDocument())
        return;
    if (context_.dialogs->askYesNoCancel(
            this, name + QStringLiteral("  Dosyası silinecek eminmisiniz ?")) != Answer::Yes)
        return;
    QString error;
    if (!files_->remove(name, &error)) {
        context_.dialogs->inform(this, QStringLiteral("Dosya Silinemedi\n%1: %2").arg(name, error));
        return;
    }
    listWorkingFiles();
    // The field tells of the deletion without offering it as a name to store under: the
    // next store needs a name the user typed or a file opened.
    nameField_->clear();
    nameField_->setPlaceholderText(QStringLiteral("Dosya silindi"));
}

} // namespace pelvano::collections
