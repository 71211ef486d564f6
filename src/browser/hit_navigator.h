#pragma once

#include "search/scan/highlight.h"

#include <QList>
#include <QObject>

class QMainWindow;

namespace pelvano::reading {
class DocumentViewer;
class PanelStatusBar;
} // namespace pelvano::reading

namespace pelvano::browser {

// The search hits of the document on screen: the status bar's last panel counts them
// («17 eşleşme»), F4 and Shift+F4 select the next and previous one in document order,
// wrapping at the ends («3 / 17 eşleşme»).
class HitNavigator final : public QObject {
    Q_OBJECT
public:
    static constexpr int kHitPanel = 4;

    HitNavigator(QMainWindow& window, reading::DocumentViewer& viewer,
                 reading::PanelStatusBar& statusBar);
    HitNavigator(const HitNavigator&) = delete;
    HitNavigator& operator=(const HitNavigator&) = delete;

    // The hits of a newly highlighted document; none empties the panel.
    void show(const QList<search::HighlightHit>& hits);
    void clear();
    void next();
    void previous();

private:
    void select(qsizetype index);

    reading::DocumentViewer& viewer_;
    reading::PanelStatusBar& statusBar_;
    QList<search::HighlightHit> hits_;
    qsizetype current_ = -1;
};

} // namespace pelvano::browser
