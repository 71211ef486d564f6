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
    // What the file choosers return; the captions and filters they were shown are recorded.
    SaveTarget saveTarget;
    QString openPath;
    QStringList chooserCaptions;
    QList<QStringList> chooserFilters;

    void inform(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    // Records the question; Cancel in `answer` counts as No, as closing the box does.
    Answer askYesNo(QWidget* parent, const QString& text) override;
    SaveTarget chooseSaveTarget(QWidget*, const QString& caption, const QString&,
                                const QStringList& filters) override;
    QString chooseFileToOpen(QWidget*, const QString& caption, const QString&,
                             const QString& filter) override;
};

// The objectNames of the visible top-level windows, sorted.
QStringList visibleWindows();

} // namespace pelvano::testing
