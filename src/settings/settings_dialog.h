#pragma once

#include "content/catalogue/section.h"
#include "settings/appearance_settings.h"
#include "settings/colour_box.h"
#include "settings/colour_roles.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::settings {

// The colour table of a section's open window; none when the section has no open window.
using WindowColourTargets =
    std::function<std::optional<reading::ColourTargets>(content::Section section)>;

// The appearance settings dialog TayarF, made once at start-up and kept for the run: its
// fifteen colour boxes edit the run's colours, which every section window takes when it
// opens. Its buttons act on the open window of the section that last asked for it
// (SettingsSection), or on nothing.
class SettingsDialog final : public QDialog {
    Q_OBJECT
public:
    // Reads the settings file of the program folder.
    SettingsDialog(const QString& programFolder, dialogs::UserDialogs& dialogs,
                   WindowColourTargets targets, ColourChooser chooser = platformColourChooser(),
                   QWidget* parent = nullptr);
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;

    const AppearanceSettings& colours() const { return colours_; }
    // "vergi", "sirket", "sosyal", "smmm" or empty.
    QString settingsSection() const;

    // "Ayarlar" of a section window: shows the dialog, without blocking, for that section.
    void showFor(content::Section section);
    // Colours the open window of the section by its table; nothing when none is open.
    void applySectionColours(content::Section section);

    void restoreDesignColours(); // "Default": design colours, applied; the file is not touched
    void reloadFromFile();       // "Yükle": the file's colours into the boxes, applied nowhere
    void saveToFile();           // "Sakla": writes the file, then applies
    void applyAndClose();        // "Tamam": applies, forgets the section and hides

private:
    void buildBoxes(const ColourChooser& chooser);
    void buildButtons();
    void showValues();
    void applyToSettingsSection();

    AppearanceSettings colours_;
    QString path_;
    dialogs::UserDialogs& dialogs_;
    WindowColourTargets targets_;
    std::array<ColourBox*, kColourKeyCount> boxes_{};
    std::optional<content::Section> settingsSection_;
};

} // namespace pelvano::settings
