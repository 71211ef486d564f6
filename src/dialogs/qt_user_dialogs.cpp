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
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

UserDialogs::Answer QtUserDialogs::askYesNo(QWidget* parent, const QString& text) {
    const auto button = QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

UserDialogs::SaveTarget QtUserDialogs::chooseSaveTarget(QWidget* parent, const QString& caption,
                                                        const QString& folder,
                                                        const QStringList& filters) {
    SaveTarget target;
    target.path = QFileDialog::getSaveFileName(parent, caption, folder, filters.join(u";;"),
                                               &target.filter, QFileDialog::DontConfirmOverwrite);
    return target;
}

QString QtUserDialogs::chooseFileToOpen(QWidget* parent, const QString& caption,
                                        const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace pelvano::dialogs
