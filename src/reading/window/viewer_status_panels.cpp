/*
 * Forwards the viewer's caret-position and modified-mark texts to their status panels whenever
 * they change. The status bar is each connection's context object, so both links end when it is
 * destroyed, and the captured reference is never used after that.
 */
#include "viewer_status_panels.h"

#include "panel_status_bar.h"
#include "reading/viewer/document_viewer.h"

namespace pelvano::reading {

void showViewerMarks(DocumentViewer& viewer, PanelStatusBar& statusBar) {
    QObject::connect(
        &viewer, &DocumentViewer::cursorPositionTextChanged, &statusBar,
        [&statusBar](const QString& text) { statusBar.setPanelText(kCursorPositionPanel, text); });
    QObject::connect(
        &viewer, &DocumentViewer::modifiedMarkChanged, &statusBar,
        [&statusBar](const QString& text) { statusBar.setPanelText(kModifiedMarkPanel, text); });
}

} // namespace pelvano::reading
