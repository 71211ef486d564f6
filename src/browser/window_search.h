#pragma once

#include "search/scan/search_terms.h"

#include <QObject>
#include <QString>

#include "content/catalogue/section.h"

#include <vector>

class QComboBox;
class QProgressBar;
class QPushButton;
class QWidget;

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {
class DocumentViewer;
class PanelStatusBar;
class WindowState;
} // namespace pelvano::reading

namespace pelvano::search {
class ArchiveScan;
struct ScanResult;
} // namespace pelvano::search

namespace pelvano::browser {

class SearchHistoryBox;
struct SectionProfile;

// The parts of a reading window the search works on.
struct SearchControls {
    QWidget* window;
    content::Section section;
    QString programFolder;
    const content::InstallSettings* settings;
    dialogs::UserDialogs* dialogs;
    reading::WindowState* state;
    QComboBox* wordBox;
    SearchHistoryBox* history;
    QWidget* list;
    QWidget* tree;
    reading::DocumentViewer* viewer;
    reading::PanelStatusBar* statusBar;
    // Disabled while a scan runs: menus, tree, bars with commands that would disturb it.
    std::vector<QWidget*> lockedDuringScan;
};

// The archive keyword search of a reading window: cuts the word box's text into terms once,
// keeps them in the window's state and scans every title of the state for them off the
// window's thread, shows its progress with "Durdur" to stop it, then makes the titles found
// the state's titles and writes a summary into the viewer. While it runs the window's other
// commands are out of reach.
class WindowSearch final : public QObject {
    Q_OBJECT
public:
    WindowSearch(SearchControls controls, const SectionProfile& profile, QObject* parent);
    ~WindowSearch() override;
    WindowSearch(const WindowSearch&) = delete;
    WindowSearch& operator=(const WindowSearch&) = delete;

    // The progress bar and "Durdur", hidden until a scan runs.
    QWidget* panel() const { return panel_; }

    // SpeedButton3Click / tfXPButton19Click: searches the category on screen.
    void run();
    // durdurClick: the scan ends before its next entry.
    void stop();
    bool isRunning() const;

private:
    void prepare(int entries);
    void showProgress(int done, int found);
    void finish(const search::ScanResult& result);
    void fail();
    void restore();
    void writeSummary(const QString& completion, const QStringList& found,
                      const QStringList& unreadable);
    QString bannerPrefix() const;

    SearchControls controls_;
    const SectionProfile& profile_;
    QWidget* panel_;
    QProgressBar* progress_;
    QPushButton* stopButton_;
    search::ArchiveScan* scan_;
};

} // namespace pelvano::browser
