/*
 * Implements UserDialogs with modal Qt boxes and file dialogs. Message boxes use the application's
 * display name as title. Both file choosers share fileTypes_ for their type column.
 */
#include "dialogs/qt_user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace pelvano::dialogs {

void QtUserDialogs::inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

UserDialogs::Answer QtUserDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
    const auto button = QMessageBox::question(
        parent, QApplication::applicationDisplayName(), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // Any other result, including the one a closed box gives, counts as Cancel.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

UserDialogs::Answer QtUserDialogs::askYesNo(QWidget* parent, const QString& text) {
    const auto button = QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Every result but Yes, closing the box among them, is No.
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

UserDialogs::SaveTarget QtUserDialogs::chooseSaveTarget(QWidget* parent, const QString& caption,
                                                        const QString& folder,
                                                        const QStringList& filters) {
    QFileDialog dialog(parent, caption, folder);
    dialog.setIconProvider(&fileTypes_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Overwrite confirmation is left to callers, as the interface promises.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    // A rejected dialog or one with no selection gives an empty SaveTarget, whose empty path tells
    // callers the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The selected filter is returned as well, so callers know which of the offered types was
    // picked.
    return {.path = dialog.selectedFiles().constFirst(), .filter = dialog.selectedNameFilter()};
}

QString QtUserDialogs::chooseFileToOpen(QWidget* parent, const QString& caption,
                                        const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setIconProvider(&fileTypes_);
    // Only a file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace pelvano::dialogs
