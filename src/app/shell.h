#pragma once

#include "reading/window/navigator.h"
#include "reading/window/section_context.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace pelvano::settings {
class SettingsDialog;
}

namespace pelvano::search {
struct FoundDocument;
class LibrarySearchWindow;
namespace index {
class IndexKeeper;
}
} // namespace pelvano::search

namespace pelvano::app {

class HelpWindow;
class Launcher;
struct LauncherCommand;
class SectionWindowFactory;

// Moves the user between the launcher and the section windows, one section window on the
// screen at a time. Closing the launcher ends the program, even while it is hidden.
class Shell final : public QObject, public reading::Navigator {
    Q_OBJECT
public:
    // `context` is handed to every section window, with this shell as its navigator.
    Shell(Launcher& launcher, QDialog& aboutBox, SectionWindowFactory& windows,
          const reading::SectionContext& context, QObject* parent = nullptr);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void openSection(content::Section section);
    void returnToLauncher() override;
    void switchSection(content::Section section) override;
    void exitProgram() override;
    void openHelp() override;
    void showAbout() override;
    // A fresh update window centred on the launcher, which stays disabled until "KAPAT".
    void openUpdateWindow();
    void showSettings(content::Section section) override;
    // "Tüm Kütüphanede Ara" from any window; without an index keeper it is not offered.
    void openLibrarySearch(const QString& text) override;
    void setLibraryIndex(search::index::IndexKeeper* keeper) { libraryIndex_ = keeper; }
    // Opens the section window of a document the whole-library search found, showing it.
    void showFound(const search::FoundDocument& document);
    search::LibrarySearchWindow* librarySearchWindow() const { return librarySearch_.get(); }

    // The appearance settings dialog, asked for when first needed: showSettings shows it, and
    // every window opened takes its colours. Without one, windows keep their design colours.
    void setAppearance(std::function<settings::SettingsDialog*()> dialog) {
        appearance_ = std::move(dialog);
    }

    // The section window on the screen, if any.
    QWidget* sectionWindow() const { return current_; }
    // The window of the section if it is the one on the screen, else null.
    QWidget* openWindow(content::Section section) const;

private:
    void run(const LauncherCommand& command);
    // Closes the section window on the screen without bringing the launcher back; false
    // when the window refused to close.
    bool closeSectionWindowQuietly();
    void sectionWindowClosed(quint64 opening);
    QWidget* activeWindow() const;

    Launcher& launcher_;
    QDialog& aboutBox_;
    SectionWindowFactory& windows_;
    reading::SectionContext context_;
    // The editors' marks outlive every window of the run.
    reading::EditorMarks editorMarks_;
    QPointer<QWidget> current_;
    content::Section currentSection_ = content::Section::Tax;
    quint64 currentOpening_ = 0;
    quint64 openings_ = 0;
    bool launcherStaysHidden_ = false;
    // Every window opened and not yet deleted: what is left when the program ends goes too.
    std::vector<QPointer<QWidget>> opened_;
    std::unique_ptr<HelpWindow> help_;
    search::index::IndexKeeper* libraryIndex_ = nullptr;
    std::unique_ptr<search::LibrarySearchWindow> librarySearch_;
    std::function<settings::SettingsDialog*()> appearance_;
};

} // namespace pelvano::app
