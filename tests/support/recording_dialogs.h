#pragma once

#include "dialogs/user_dialogs.h"

#include <QList>
#include <QStringList>

namespace pelvano::testing {

// Records every message instead of showing it, with the names of the windows on the screen
// when it came; questions are recorded too and answered with `answer`.
class RecordingDialogs final : public dialogs::UserDialogs {
public:
    QStringList messages;
    QList<QStringList> windowsAtMessage;
    Answer answer = Answer::No;

    void inform(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    QString chooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// The objectNames of the visible top-level windows, sorted.
QStringList visibleWindows();

} // namespace pelvano::testing
