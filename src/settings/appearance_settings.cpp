/*
 * Keeps the colour values for every key and reads and writes them in the [AYARV] section of an
 * INI-style file. load always starts from defaults and replaces only the keys whose values parse
 * as numbers and pass isColourValue, logging each one it skips. save writes every key into that
 * section while keeping the file's other lines. roleColour maps a reading section and a role to a
 * colour; the bar, title and background roles go through the section's colour group.
 */
#include "settings/appearance_settings.h"

#include "content/archive/regular_file.h"
#include "content/install/ini_file.h"
#include "content/install/saved_file.h"

#include "settings/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelvano::settings {
namespace {

constexpr QByteArrayView kSection = "AYARV";
// Far larger than fifteen keys; a bigger file is not a settings file.
constexpr qint64 kLargestFile = 1 << 20;

// The file's values; nothing (with a log line) when there is no usable file.
std::optional<content::IniValues> readValues(const QString& path) {
    QString reason;
    // Three cases are handled: no value (the reason is in reason), a null file (logged as absent),
    // or an open file.
    const std::optional<std::unique_ptr<QFile>> file = content::openRegularFile(path, &reason);
    if (file && !*file) {
        qCInfo(lcSettings) << "No appearance settings file" << path << "- design colours used";
        return std::nullopt;
    }
    // The size is checked before readAll, so a file over 1 MiB is never loaded.
    if (!file || (*file)->size() > kLargestFile) {
        qCWarning(lcSettings) << "Appearance settings file" << path
                              << "cannot be read:" << (file ? QStringLiteral("too large") : reason)
                              << "- design colours used";
        return std::nullopt;
    }
    content::IniValues values((*file)->readAll());
    // A file without keys in the section is treated like no file, and all defaults stay.
    if (!values.hasKeys(kSection)) {
        qCWarning(lcSettings) << "Appearance settings file" << path
                              << "holds no [AYARV] keys - design colours used";
        return std::nullopt;
    }
    return values;
}

} // namespace

QString AppearanceSettings::filePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(kFileName));
}

AppearanceSettings::AppearanceSettings() {
    resetToDefaults();
}

// A value isColourValue rejects is ignored, and the key keeps its previous value.
void AppearanceSettings::setValue(ColourKey key, ColourValue value) {
    if (isColourValue(value))
        values_[static_cast<std::size_t>(key)] = value;
}

void AppearanceSettings::resetToDefaults() {
    for (const ColourSetting& setting : colourSettings())
        values_[static_cast<std::size_t>(setting.key)] = setting.defaultValue;
}

void AppearanceSettings::load(const QString& path) {
    // Resetting first means a missing file, a missing key or a bad value leaves the default, not a
    // value from an earlier load.
    resetToDefaults();
    const std::optional<content::IniValues> values = readValues(path);
    if (!values)
        return;
    for (const ColourSetting& setting : colourSettings()) {
        const std::optional<QByteArray> found = values->value(kSection, setting.fileKey);
        if (!found) {
            qCInfo(lcSettings) << "Appearance key" << setting.fileKey
                               << "missing - design colour used";
            continue;
        }
        bool number = false;
        // The range check runs on the 64-bit number, before the cast to ColourValue.
        const qint64 value = found->toLongLong(&number);
        if (!number || !isColourValue(value)) {
            qCWarning(lcSettings) << "Appearance key" << setting.fileKey << "holds"
                                  << found->left(40)
                                  << "which is not a colour - design colour used";
            continue;
        }
        setValue(setting.key, static_cast<ColourValue>(value));
    }
}

bool AppearanceSettings::save(const QString& path) const {
    QByteArray old;
    // The other lines are kept, so a file that cannot be read is not replaced; nor is one
    // whose permissions refuse writing, which a rename would ignore.
    if (const auto file = content::openRegularFile(path); !file) {
        return false;
    } else if (*file) {
        if (!QFileInfo(path).isWritable())
            return false;
        old = (*file)->readAll();
    }
    QList<QPair<QByteArray, QByteArray>> values;
    for (const ColourSetting& setting : colourSettings())
        values.append({setting.fileKey, QByteArray::number(value(setting.key))});
    QString reason;
    // writeIniSection merges the values into the old content, and the whole result replaces the
    // file in one save.
    if (!content::saveWholeFile(path, content::writeIniSection(old, kSection, values), &reason)) {
        qCWarning(lcSettings) << "Appearance settings not written to" << path << ":" << reason;
        return false;
    }
    return true;
}

std::optional<QColor> AppearanceSettings::roleColour(content::Section section,
                                                     ColourRole role) const {
    // group is null for a section with no colour group. Then the bar, title and background roles
    // give nothing, while viewer, tree and list do not depend on the section.
    const SectionColourGroup* group = findColourGroup(section);
    switch (role) {
    case ColourRole::Viewer:
        return resolveColour(value(ColourKey::Viewer));
    case ColourRole::Tree:
        return resolveColour(value(ColourKey::Tree));
    case ColourRole::List:
        return resolveColour(value(ColourKey::List));
    case ColourRole::Bar:
        return group ? std::optional(resolveColour(value(group->bar))) : std::nullopt;
    case ColourRole::Title:
        return group ? std::optional(resolveColour(value(group->title))) : std::nullopt;
    case ColourRole::Background:
        return group ? std::optional(resolveColour(value(group->background))) : std::nullopt;
    }
    // Reached only for a role value outside the listed enumerators.
    return std::nullopt;
}

QString unableToWriteText(const QString& path) {
    return QStringLiteral("Unable to write to ") + path;
}

} // namespace pelvano::settings
