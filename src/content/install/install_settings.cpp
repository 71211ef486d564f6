/*
 * Loads the installation settings from pelvano.ini in the program folder and writes that file
 * back, with the kKeys table driving both directions. Reading goes settingsPath, then readUtf8
 * (regular file, size cap, UTF-8), then IniValues, then a check of each listed key that fills the
 * matching Values member. fromValues turns the passwords into code-page-1254 bytes, ends the
 * address with '/' and cuts the maker's texts. write checks every value before touching the file,
 * then saves it whole and readable by its owner only.
 */
#include "install_settings.h"

#include "content/archive/regular_file.h"
#include "content/codepage/codepage.h"
#include "content/error_reason.h"
#include "content/log.h"
#include "ini_file.h"
#include "saved_file.h"

#include <QDir>
#include <QFile>

namespace pelvano::content {

namespace {

using Values = InstallSettings::Values;

// A password and the address are used as written, so one that is too long is refused; a text
// is only shown, and is cut.
enum class ValueKind { Password, Address, Text };

// One row per setting: where it lives in the file, the Values member it fills through a member
// pointer, and how an overlong value is treated.
struct SettingKey {
    const char* section;
    const char* name;
    QString Values::*field;
    ValueKind kind;
};

// write opens a new "[section]" line whenever a row's section differs from the row before, so rows
// of one section must stay next to each other here.
constexpr SettingKey kKeys[] = {
    {"Passwords", "StartPagePassword", &Values::startPagePassword, ValueKind::Password},
    {"Passwords", "TaxArchivePassword", &Values::taxArchivePassword, ValueKind::Password},
    {"Passwords", "SectionArchivePassword", &Values::sectionArchivePassword, ValueKind::Password},
    {"Update", "BaseAddress", &Values::updateBaseAddress, ValueKind::Address},
    {"Maker", "BannerText", &Values::bannerText, ValueKind::Text},
    {"Maker", "BannerTextWithPhone", &Values::bannerTextWithPhone, ValueKind::Text},
    {"Maker", "RightsLine", &Values::rightsLine, ValueKind::Text},
    {"Maker", "WebAddressLine", &Values::webAddressLine, ValueKind::Text},
    {"Maker", "TelephoneLine", &Values::telephoneLine, ValueKind::Text},
};

QString settingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(InstallSettings::kFileName));
}

// Counts UTF-16 units, not characters. When the last kept unit is a high surrogate its partner
// would be cut off, so it goes too: a 1001-unit text whose unit at index 999 opens a pair comes
// back with 999 units.
QString cutText(const QString& text) {
    if (text.size() <= InstallSettings::kMaxValueLength)
        return text;
    qsizetype length = InstallSettings::kMaxValueLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length);
}

// The file's bytes, known to be UTF-8 text.
std::optional<QByteArray> readUtf8(const QString& path, QString* error) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QString reason;
    // An engaged but empty result is reported as a missing file; no result at all is reported as
    // unreadable, with the reason it filled in.
    const std::optional<std::unique_ptr<QFile>> file = openRegularFile(path, &reason);
    if (file && !*file) {
        setError(error,
                 QStringLiteral("The installation settings file %1 is missing.").arg(shownPath));
        return std::nullopt;
    }
    if (!file) {
        setError(error, QStringLiteral("The installation settings file %1 cannot be read: %2")
                            .arg(shownPath, reason));
        return std::nullopt;
    }
    // Read one byte past the limit, so a file that grows after the size was taken is caught.
    const QByteArray bytes = (*file)->read(InstallSettings::kMaxFileSize + 1);
    if (bytes.size() > InstallSettings::kMaxFileSize) {
        setError(error, QStringLiteral("The installation settings file %1 is larger than %2 KiB.")
                            .arg(shownPath)
                            .arg(InstallSettings::kMaxFileSize / 1024));
        return std::nullopt;
    }
    // Checked here so that QString::fromUtf8 in readValues never meets bytes it would have to
    // replace.
    if (!QByteArrayView(bytes).isValidUtf8()) {
        setError(
            error,
            QStringLiteral("The installation settings file %1 is not UTF-8 text.").arg(shownPath));
        return std::nullopt;
    }
    return bytes;
}

// Every listed key must be present and non-empty; the first one that fails ends the read with its
// reason, and none of the values is returned.
std::optional<Values> readValues(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readUtf8(path, error);
    if (!bytes)
        return std::nullopt;
    const IniValues entries(*bytes);
    Values values;
    for (const SettingKey& key : kKeys) {
        const QString value =
            QString::fromUtf8(entries.value(key.section, key.name).value_or(QByteArray()));
        if (value.isEmpty()) {
            setError(error, QStringLiteral("The setting %1 in section [%2] of %3 is missing.")
                                .arg(QLatin1String(key.name), QLatin1String(key.section),
                                     QDir::toNativeSeparators(path)));
            return std::nullopt;
        }
        // Length is counted in UTF-16 units; texts are let through here and cut later in
        // fromValues.
        if (key.kind != ValueKind::Text && value.size() > InstallSettings::kMaxValueLength) {
            setError(error, QStringLiteral("The setting %1 in %2 is longer than %3 characters.")
                                .arg(QLatin1String(key.name), QDir::toNativeSeparators(path))
                                .arg(InstallSettings::kMaxValueLength));
            return std::nullopt;
        }
        // fromValues encodes passwords in code page 1254, so one with characters outside it is
        // refused here.
        if (key.kind == ValueKind::Password && !isCp1254(value)) {
            setError(error,
                     QStringLiteral("The setting %1 in %2 holds characters outside code page 1254.")
                         .arg(QLatin1String(key.name), QDir::toNativeSeparators(path)));
            return std::nullopt;
        }
        values.*key.field = value;
    }
    return values;
}

} // namespace

// The reason is collected locally so it is logged even when the caller passes no error pointer;
// the messages name the file and setting, not their values.
std::optional<InstallSettings> InstallSettings::load(const QString& programFolder, QString* error) {
    QString reason;
    const std::optional<Values> values = readValues(settingsPath(programFolder), &reason);
    if (!values) {
        qCWarning(lcContent).noquote() << "Installation settings not loaded:" << reason;
        setError(error, reason);
        return std::nullopt;
    }
    return fromValues(*values);
}

// Takes the values without the checks readValues makes, apart from cutting the texts. An address
// "a/b" becomes "a/b/", one already ending in '/' is kept as it is.
InstallSettings InstallSettings::fromValues(const Values& values) {
    InstallSettings settings;
    settings.startPage_ = ArchivePassword(toCp1254(values.startPagePassword));
    settings.taxArchive_ = ArchivePassword(toCp1254(values.taxArchivePassword));
    settings.sectionArchive_ = ArchivePassword(toCp1254(values.sectionArchivePassword));
    settings.updateBaseAddress_ = values.updateBaseAddress;
    if (!settings.updateBaseAddress_.endsWith(u'/'))
        settings.updateBaseAddress_.append(u'/');
    settings.bannerText_ = cutText(values.bannerText);
    settings.bannerTextWithPhone_ = cutText(values.bannerTextWithPhone);
    settings.rightsLine_ = cutText(values.rightsLine);
    settings.webAddressLine_ = cutText(values.webAddressLine);
    settings.telephoneLine_ = cutText(values.telephoneLine);
    return settings;
}

// SectionArchive and any value outside the three named ones fall out of the switch and get the
// section archive password.
const ArchivePassword& InstallSettings::password(PasswordRole role) const {
    switch (role) {
    case PasswordRole::StartPage:
        return startPage_;
    case PasswordRole::TaxArchive:
        return taxArchive_;
    case PasswordRole::SectionArchive:
        break;
    }
    return sectionArchive_;
}

// Every value is checked before the file is touched, so a refused value leaves the existing file
// as it was. The text has LF line ends, a blank line before each section line but the first, and
// one "Name=value" line per key, e.g.
// "[Passwords]\nStartPagePassword=x\n…\n\n[Update]\nBaseAddress=…".
bool InstallSettings::write(const QString& programFolder, const Values& values, QString* error) {
    QString text;
    const char* section = nullptr;
    for (const SettingKey& key : kKeys) {
        const QString& value = values.*key.field;
        if (value.contains(u'\n') || value.contains(u'\r')) {
            setError(
                error,
                QStringLiteral("The setting %1 holds a line break.").arg(QLatin1String(key.name)));
            return false;
        }
        // Counted in UTF-16 units, like the checks on loading.
        if (value.size() > kMaxValueLength) {
            setError(error, QStringLiteral("The setting %1 is longer than %2 characters.")
                                .arg(QLatin1String(key.name))
                                .arg(kMaxValueLength));
            return false;
        }
        // section starts as nullptr, so the first row always opens a section; after that the names
        // are compared by content.
        if (!section || qstrcmp(section, key.section) != 0) {
            section = key.section;
            text +=
                QStringLiteral("%1[%2]\n")
                    .arg(text.isEmpty() ? QString() : QStringLiteral("\n"), QLatin1String(section));
        }
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(key.name), value);
    }
    const QString path = settingsPath(programFolder);
    QString reason;
    // The file holds the archive passwords: readable by its owner only.
    if (!saveWholeFile(path, text.toUtf8(), &reason,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        setError(error, QStringLiteral("The installation settings file %1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

} // namespace pelvano::content
