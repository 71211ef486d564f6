/*
 * Steps through a viewer's search hits with F4 and Shift+F4, selecting each hit's span and showing
 * the count in a status panel. show replaces the hits and resets the position to none. Any change
 * of the viewer's text clears the hits, so show must be called after the text the hits refer to is
 * loaded.
 */
#include "browser/hit_navigator.h"

#include "reading/viewer/document_viewer.h"
#include "reading/window/panel_status_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QTextCursor>

namespace pelvano::browser {

HitNavigator::HitNavigator(QMainWindow& window, reading::DocumentViewer& viewer,
                           reading::PanelStatusBar& statusBar)
    : QObject(&window), viewer_(viewer), statusBar_(statusBar) {
    auto* nextHit = new QAction(&window);
    nextHit->setShortcut(Qt::Key_F4);
    connect(nextHit, &QAction::triggered, this, &HitNavigator::next);
    auto* previousHit = new QAction(&window);
    previousHit->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    connect(previousHit, &QAction::triggered, this, &HitNavigator::previous);
    window.addAction(nextHit);
    window.addAction(previousHit);
    // Hits are positions in the text they were counted in; any other text on screen (a
    // search's summary, an emptied viewer, an edit) makes them stale.
    connect(&viewer, &QTextEdit::textChanged, this, &HitNavigator::clear);
}

void HitNavigator::show(const QList<search::HighlightHit>& hits) {
    hits_ = hits;
    // -1 means no hit is chosen yet, so the first F4 goes to hit 0 and the first Shift+F4 goes to
    // the last hit.
    current_ = -1;
    statusBar_.setPanelText(
        kHitPanel, hits_.isEmpty() ? QString() : QStringLiteral("%1 eşleşme").arg(hits_.size()));
}

void HitNavigator::clear() {
    show({});
}

void HitNavigator::next() {
    if (!hits_.isEmpty())
        select((current_ + 1) % hits_.size());
}

void HitNavigator::previous() {
    if (!hits_.isEmpty())
        select(current_ <= 0 ? hits_.size() - 1 : current_ - 1);
}

void HitNavigator::select(qsizetype index) {
    current_ = index;
    const search::HighlightHit& hit = hits_[index];
    QTextCursor cursor(viewer_.document());
    cursor.setPosition(hit.position);
    cursor.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
    viewer_.setTextCursor(cursor);
    viewer_.ensureCursorVisible();
    statusBar_.setPanelText(kHitPanel,
                            QStringLiteral("%1 / %2 eşleşme").arg(current_ + 1).arg(hits_.size()));
}

} // namespace pelvano::browser
