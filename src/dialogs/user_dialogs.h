#pragma once

#include <QString>

class QWidget;

namespace pelvano::dialogs {

// Every message box, question and file choice of the program goes through this interface,
// so that logic never opens a window itself and tests can answer and read the exact texts.
class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;
    virtual void inform(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
    // Empty when the user cancels.
    virtual QString chooseFileToSave(QWidget* parent, const QString& caption,
                                     const QString& suggestedPath, const QString& filter) = 0;
    virtual QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter) = 0;
};

} // namespace pelvano::dialogs
