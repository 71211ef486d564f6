#pragma once

#include "dialogs/file_type_names.h"
#include "dialogs/user_dialogs.h"

namespace pelvano::dialogs {

// QMessageBox and QFileDialog with the system's own texts; the title is the application's.
class QtUserDialogs final : public UserDialogs {
public:
    void inform(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    Answer askYesNo(QWidget* parent, const QString& text) override;
    SaveTarget chooseSaveTarget(QWidget* parent, const QString& caption, const QString& folder,
                                const QStringList& filters) override;
    QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) override;

private:
    // Outlives every file chooser, whose model reads it from a thread of its own.
    FileTypeNames fileTypes_;
};

} // namespace pelvano::dialogs
