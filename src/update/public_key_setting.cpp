/*
 * Reads the update's public key from the install settings file in the program folder. A file that
 * cannot be opened, or a value that keyFromText rejects, fills error. An empty result from
 * openRegularFile, or an empty Update/PublicKey value, returns a setting with neither a key nor an
 * error.
 */
#include "update/public_key_setting.h"

#include "content/ini_text.h"
#include "content/install_settings.h"
#include "content/regular_file.h"
#include "update/archive_signature.h"

#include <QDir>

namespace pelvano::update {

PublicKeySetting readPublicKeySetting(const QString& programFolder) {
    using content::InstallSettings;
    const QString path =
        QDir(programFolder).filePath(QString::fromLatin1(InstallSettings::kFileName));
    PublicKeySetting setting;
    QString reason;
    const auto file = content::openRegularFile(path, &reason);
    if (!file) {
        setting.error =
            QStringLiteral("%1 okunamadı: %2").arg(QDir::toNativeSeparators(path), reason);
        return setting;
    }
    if (!*file)
        return setting;
    // At most kMaxFileSize bytes are read, and anything past that is ignored.
    const QString text = QString::fromUtf8((*file)->read(InstallSettings::kMaxFileSize));
    const QString value = content::parseIniText(text).value(QStringLiteral("Update/PublicKey"));
    if (value.isEmpty())
        return setting;
    setting.key = keyFromText(value, kPublicKeyBytes);
    if (!setting.key)
        setting.error = QStringLiteral("pelvano.ini içindeki [Update] PublicKey ayarı bir Ed25519 "
                                       "ortak anahtarı (base64, %1 bayt) değil")
                            .arg(kPublicKeyBytes);
    return setting;
}

} // namespace pelvano::update
