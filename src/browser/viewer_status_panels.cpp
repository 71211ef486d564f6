/*
 * Forwards two viewer signals to fixed status bar panels: cursor position text to
 * kCursorPositionPanel and the modified mark to kModifiedMarkPanel. Because the status bar is each
 * connection's context, both links end when it is destroyed.
 */
#include "browser/viewer_status_panels.h"

#include "browser/document_viewer.h"
#include "browser/panel_status_bar.h"

namespace pelvano::browser {

void showViewerMarks(DocumentViewer& viewer, PanelStatusBar& statusBar) {
    QObject::connect(
        &viewer, &DocumentViewer::cursorPositionTextChanged, &statusBar,
        [&statusBar](const QString& text) { statusBar.setPanelText(kCursorPositionPanel, text); });
    QObject::connect(
        &viewer, &DocumentViewer::modifiedMarkChanged, &statusBar,
        [&statusBar](const QString& text) { statusBar.setPanelText(kModifiedMarkPanel, text); });
}

} // namespace pelvano::browser
