/*
 * Implements UserDialogs without showing anything. Every message and question goes through inform,
 * which stores the text with the sorted names of the visible top-level windows at that moment;
 * questions then return the preset answer. The file choosers record their caption and filters and
 * return the preset saveTarget or openPath.
 */
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QWidget>

namespace pelvano::testing {

void RecordingDialogs::inform(QWidget*, const QString& text) {
    messages << text;
    windowsAtMessage << visibleWindows();
}

dialogs::UserDialogs::Answer RecordingDialogs::askYesNoCancel(QWidget* parent,
                                                              const QString& text) {
    // Questions are logged like messages, so `messages` holds both in call order.
    inform(parent, text);
    return answer;
}

dialogs::UserDialogs::Answer RecordingDialogs::askYesNo(QWidget* parent, const QString& text) {
    inform(parent, text);
    return answer == Answer::Yes ? Answer::Yes : Answer::No;
}

dialogs::UserDialogs::SaveTarget RecordingDialogs::chooseSaveTarget(QWidget*,
                                                                    const QString& caption,
                                                                    const QString&,
                                                                    const QStringList& filters) {
    chooserCaptions << caption;
    chooserFilters << filters;
    return saveTarget;
}

QString RecordingDialogs::chooseFileToOpen(QWidget*, const QString& caption, const QString&,
                                           const QString& filter) {
    chooserCaptions << caption;
    // The single filter is wrapped in a list, so both choosers share chooserFilters.
    chooserFilters << QStringList{filter};
    return openPath;
}

QStringList visibleWindows() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << widget->objectName();
    }
    // Sorted so that comparisons do not depend on the order topLevelWidgets returns.
    names.sort();
    return names;
}

} // namespace pelvano::testing
