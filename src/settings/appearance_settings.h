#pragma once

#include "content/catalogue/section.h"
#include "settings/colour_keys.h"
#include "settings/colour_roles.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace pelvano::settings {

// The run's fifteen appearance colours, kept in the settings file "ayarvergi.ayr" of the
// program folder: section [AYARV], one decimal signed number per key. They start at their
// design colours; what the dialog changes holds for the rest of the run, saved or not.
class AppearanceSettings {
public:
    static constexpr const char* kFileName = "ayarvergi.ayr";
    static QString filePath(const QString& programFolder);

    AppearanceSettings();

    ColourValue value(ColourKey key) const { return values_[static_cast<std::size_t>(key)]; }
    // A value that is not a colour (isColourValue) is ignored.
    void setValue(ColourKey key, ColourValue value);
    void resetToDefaults();

    // Takes every colour from the file: a missing or unreadable file, or a key that is
    // missing, not a number or not a colour, gives that key's design colour and a log line.
    void load(const QString& path);
    // Writes all fifteen keys, keeping the file's other lines, through a temporary file that
    // replaces the old one only when complete. False when the file cannot be written; it is
    // then as it was.
    bool save(const QString& path) const;

    // The colour a role takes in the window of `section`; none for a section role in a
    // window without section colours.
    std::optional<QColor> roleColour(content::Section section, ColourRole role) const;

private:
    std::array<ColourValue, kColourKeyCount> values_;
};

// The message of a failed save.
QString unableToWriteText(const QString& path);

} // namespace pelvano::settings
