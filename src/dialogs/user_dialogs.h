#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace pelvano::dialogs {

// Every message box, question and file choice of the program goes through this interface,
// so that logic never opens a window itself and tests can answer and read the exact texts.
class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    // Where the user chose to save and which of the offered filters was selected.
    struct SaveTarget {
        QString path;
        QString filter;
    };

    virtual ~UserDialogs() = default;
    virtual void inform(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
    // Yes or No; closing the box counts as No.
    virtual Answer askYesNo(QWidget* parent, const QString& text) = 0;
    // An empty path when the user cancels. Asks nothing about an existing file: callers
    // that must not overwrite unasked ask themselves, with their own text.
    virtual SaveTarget chooseSaveTarget(QWidget* parent, const QString& caption,
                                        const QString& folder, const QStringList& filters) = 0;
    // Empty when the user cancels.
    virtual QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter) = 0;
};

} // namespace pelvano::dialogs
