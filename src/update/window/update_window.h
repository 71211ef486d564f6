#pragma once

#include "update/core/update_request.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace pelvano::dialogs {
class UserDialogs;
}
namespace pelvano::reading {
class PanelStatusBar;
}

namespace pelvano::update {

class UpdateJob;
struct FileOutcome;
struct RunReport;

// The update window TForm6: starts a run with "GÜNCELLEMEYİ BAŞLAT", shows its progress,
// offers "Durdur" while it runs, tells the outcome and lists what was updated and which
// documents changed. "KAPAT" (or Escape when KAPAT is enabled) reports closeRequested(); the
// owner deletes the window.
class UpdateWindow final : public QWidget {
    Q_OBJECT
public:
    // The client area; wider when the status bar's texts need more room (up to the screen).
    static constexpr int kClientWidth = 536;
    static constexpr int kClientHeight = 218;

    // Without a request (an unusable update address) the start button tells `requestError`.
    // The status bar shows the maker's banner texts from `settings`.
    UpdateWindow(std::optional<UpdateRequest> request, QString requestError,
                 const content::InstallSettings& settings, dialogs::UserDialogs& dialogs,
                 QWidget* parent = nullptr);
    ~UpdateWindow() override;
    UpdateWindow(const UpdateWindow&) = delete;
    UpdateWindow& operator=(const UpdateWindow&) = delete;

    bool isRunning() const;

signals:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startDownload();
    void runStarted(const QString& address);
    void showBytes(int index, qint64 received, qint64 total);
    void fileDone(int index, const FileOutcome& outcome);
    void runFinished(const RunReport& report);
    void setRunning(bool running);

    dialogs::UserDialogs& dialogs_;
    QString requestError_;
    std::unique_ptr<UpdateJob> job_;
    bool ran_ = false; // a run has started: its report replaces the instruction
    QLabel* instruction_;
    QPlainTextEdit* report_;
    QLabel* currentFileLabel_;
    QProgressBar* gauge_;
    QPushButton* start_;
    QPushButton* stop_;
    QPushButton* close_;
    reading::PanelStatusBar* status_;
};

} // namespace pelvano::update
