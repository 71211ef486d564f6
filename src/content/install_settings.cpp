/*
 * Loads pelvano.ini from the program folder into InstallSettings and writes it back, with one
 * kKeys table driving both directions. Reading decodes the whole file as UTF-8, parses it with
 * parseIniText and looks each key up as "Section/Name"; fromValues then turns the passwords into
 * code-page-1254 bytes and ends the address with '/'. Writing checks each value for line breaks,
 * builds the text in table order and saves it through QSaveFile.
 */
#include "content/install_settings.h"

#include "content/codepage.h"
#include "content/error_reason.h"
#include "content/ini_text.h"
#include "content/log.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace pelvano::content {

namespace {

using Values = InstallSettings::Values;

// The flag marks the rows checked for code page 1254 on reading.
struct SettingKey {
    const char* section;
    const char* name;
    QString Values::*field;
    bool password;
};

// write starts a new section line whenever the section changes from the previous row, so rows of
// one section stay adjacent.
constexpr SettingKey kKeys[] = {
    {"Passwords", "StartPagePassword", &Values::startPagePassword, true},
    {"Passwords", "TaxArchivePassword", &Values::taxArchivePassword, true},
    {"Passwords", "SectionArchivePassword", &Values::sectionArchivePassword, true},
    {"Update", "BaseAddress", &Values::updateBaseAddress, false},
    {"Maker", "BannerText", &Values::bannerText, false},
    {"Maker", "BannerTextWithPhone", &Values::bannerTextWithPhone, false},
    {"Maker", "RightsLine", &Values::rightsLine, false},
    {"Maker", "WebAddressLine", &Values::webAddressLine, false},
    {"Maker", "TelephoneLine", &Values::telephoneLine, false},
};

QString settingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(InstallSettings::kFileName));
}

std::optional<QString> readUtf8(const QString& path, QString* error) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    // Tested before opening so a missing file gets its own message rather than an open error.
    if (!file.exists()) {
        setError(error,
                 QStringLiteral("The installation settings file %1 is missing.").arg(shownPath));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("The installation settings file %1 cannot be read: %2")
                            .arg(shownPath, file.errorString()));
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    // hasError reports any byte sequence that is not valid UTF-8; such a file is refused rather
    // than read with replacement characters.
    if (decoder.hasError()) {
        setError(
            error,
            QStringLiteral("The installation settings file %1 is not UTF-8 text.").arg(shownPath));
        return std::nullopt;
    }
    return text;
}

std::optional<Values> readValues(const QString& path, QString* error) {
    const std::optional<QString> text = readUtf8(path, error);
    if (!text)
        return std::nullopt;
    const QHash<QString, QString> entries = parseIniText(*text);
    Values values;
    for (const SettingKey& key : kKeys) {
        // The lookup key is built like parseIniText's, so section and key names must match
        // exactly, case included; an absent key reads as an empty string and is refused as
        // missing.
        const QString value = entries.value(
            QStringLiteral("%1/%2").arg(QLatin1String(key.section), QLatin1String(key.name)));
        if (value.isEmpty()) {
            setError(error, QStringLiteral("The setting %1 in section [%2] of %3 is missing.")
                                .arg(QLatin1String(key.name), QLatin1String(key.section),
                                     QDir::toNativeSeparators(path)));
            return std::nullopt;
        }
        // fromValues encodes passwords in code page 1254, so one with characters outside it is
        // refused here.
        if (key.password && !isCp1254(value)) {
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

std::optional<InstallSettings> InstallSettings::load(const QString& programFolder, QString* error) {
    QString reason;
    // The reason is kept locally so it is logged even when the caller gives no error pointer.
    const std::optional<Values> values = readValues(settingsPath(programFolder), &reason);
    if (!values) {
        qCWarning(lcContent).noquote() << "Installation settings not loaded:" << reason;
        setError(error, reason);
        return std::nullopt;
    }
    return fromValues(*values);
}

// Texts are taken as given; only the address changes, "a/b" becoming "a/b/" while "a/b/" stays.
InstallSettings InstallSettings::fromValues(const Values& values) {
    InstallSettings settings;
    settings.startPage_ = ArchivePassword(toCp1254(values.startPagePassword));
    settings.taxArchive_ = ArchivePassword(toCp1254(values.taxArchivePassword));
    settings.sectionArchive_ = ArchivePassword(toCp1254(values.sectionArchivePassword));
    settings.updateBaseAddress_ = values.updateBaseAddress;
    if (!settings.updateBaseAddress_.endsWith(u'/'))
        settings.updateBaseAddress_.append(u'/');
    settings.bannerText_ = values.bannerText;
    settings.bannerTextWithPhone_ = values.bannerTextWithPhone;
    settings.rightsLine_ = values.rightsLine;
    settings.webAddressLine_ = values.webAddressLine;
    settings.telephoneLine_ = values.telephoneLine;
    return settings;
}

// SectionArchive and any other value leave the switch and get the section archive password.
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

// Values are checked before anything is written, so a refused value leaves the file alone; lines
// end in LF and each section after the first is preceded by a blank line.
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
        // section is nullptr for the first row, which therefore always opens a section.
        if (!section || qstrcmp(section, key.section) != 0) {
            section = key.section;
            text +=
                QStringLiteral("%1[%2]\n")
                    .arg(text.isEmpty() ? QString() : QStringLiteral("\n"), QLatin1String(section));
        }
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(key.name), value);
    }
    // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed write
    // leaves the old file whole.
    QSaveFile file(settingsPath(programFolder));
    const QByteArray bytes = text.toUtf8();
    const bool opened = file.open(QIODevice::WriteOnly);
    // The file holds the archive passwords: readable by its owner only.
    if (opened)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Any failure, whether at opening, a short write or the commit, is reported with the file's
    // own error text.
    if (!opened || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QStringLiteral("The installation settings file %1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return false;
    }
    return true;
}

} // namespace pelvano::content
