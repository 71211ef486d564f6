/*
 * Reads the update's public key from pelvano.ini in the program folder. There are three results: a
 * usable key; no key and no error, when there is no file or no value; or an error naming the
 * unreadable file or the malformed value.
 */
#include "public_key_setting.h"

#include "archive_signature.h"
#include "content/archive/regular_file.h"
#include "content/install/ini_file.h"
#include "content/install/install_settings.h"

#include <QDir>

namespace pelvano::update {

PublicKeySetting readPublicKeySetting(const QString& programFolder) {
    using content::InstallSettings;
    const QString path =
        QDir(programFolder).filePath(QString::fromLatin1(InstallSettings::kFileName));
    PublicKeySetting setting;
    QString reason;
    const auto file = content::openRegularFile(path, &reason);
    // A failure to open carries its reason into the error text.
    if (!file) {
        setting.error =
            QStringLiteral("%1 okunamadı: %2").arg(QDir::toNativeSeparators(path), reason);
        return setting;
    }
    // An opened result holding nothing means there is no file to read; key and error both stay
    // empty, so archives are taken unsigned.
    if (!*file)
        return setting;
    // At most kMaxFileSize bytes are read, however large the file is.
    const content::IniValues values((*file)->read(InstallSettings::kMaxFileSize));
    const QString value =
        QString::fromUtf8(values.value("Update", "PublicKey").value_or(QByteArray()));
    // An absent or empty value is also no key, not an error.
    if (value.isEmpty())
        return setting;
    setting.key = keyFromText(value, kPublicKeyBytes);
    // Text that is not base64 of exactly 32 bytes leaves the key empty and sets the error.
    if (!setting.key)
        setting.error = QStringLiteral("pelvano.ini içindeki [Update] PublicKey ayarı bir Ed25519 "
                                       "ortak anahtarı (base64, %1 bayt) değil")
                            .arg(kPublicKeyBytes);
    return setting;
}

} // namespace pelvano::update
