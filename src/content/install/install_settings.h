#pragma once

#include "content/archive/archive_password.h"

#include <QString>

#include <optional>

namespace pelvano::content {

enum class PasswordRole { StartPage, TaxArchive, SectionArchive };

// The installation's own settings from pelvano.ini in the program folder (UTF-8):
//
//   [Passwords]  StartPagePassword, TaxArchivePassword, SectionArchivePassword
//   [Update]     BaseAddress   (ends with "/")
//   [Maker]      BannerText, BannerTextWithPhone, RightsLine, WebAddressLine, TelephoneLine
//
// Passwords are turned into code-page-1254 bytes and are never logged or shown.
class InstallSettings {
public:
    static constexpr const char* kFileName = "pelvano.ini";
    // The file holds a few hundred bytes; a larger one is no settings file and is refused.
    static constexpr qint64 kMaxFileSize = 64 * 1024;
    // The longest value, in characters. The maker's texts are cut to it, so a window never
    // lays out a huge banner; a longer password or address is refused, since cutting it would
    // change it without a word.
    static constexpr qsizetype kMaxValueLength = 1000;

    // The settings, or nothing with *error naming the file and what is wrong: missing, not a
    // regular file, too large, not UTF-8, or a setting missing or unusable.
    static std::optional<InstallSettings> load(const QString& programFolder,
                                               QString* error = nullptr);

    const ArchivePassword& password(PasswordRole role) const;
    QString updateBaseAddress() const { return updateBaseAddress_; }
    QString bannerText() const { return bannerText_; }
    QString bannerTextWithPhone() const { return bannerTextWithPhone_; }
    QString rightsLine() const { return rightsLine_; }
    QString webAddressLine() const { return webAddressLine_; }
    QString telephoneLine() const { return telephoneLine_; }

    // For tests and the demo library: settings made in code. Texts are cut as on loading.
    struct Values {
        QString startPagePassword, taxArchivePassword, sectionArchivePassword;
        QString updateBaseAddress, bannerText, bannerTextWithPhone;
        QString rightsLine, webAddressLine, telephoneLine;
    };
    static InstallSettings fromValues(const Values& values);
    // Writes the settings file (through a temporary file, readable by its owner only). A
    // value with a line break is refused: it would end early and start a setting of its own;
    // so is a value longer than kMaxValueLength, which loading would refuse or cut.
    static bool write(const QString& programFolder, const Values& values, QString* error = nullptr);

private:
    ArchivePassword startPage_, taxArchive_, sectionArchive_;
    QString updateBaseAddress_, bannerText_, bannerTextWithPhone_;
    QString rightsLine_, webAddressLine_, telephoneLine_;
};

} // namespace pelvano::content
