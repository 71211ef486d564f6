/*
 * Turns the installation setting into a checked base URL, builds file addresses under its
 * "guncelleme/" folder, and shows addresses without user info. updateFileUrl relies on the
 * trailing slash that updateBaseUrl adds.
 */
#include "update_address.h"

namespace pelvano::update {

std::optional<QUrl> updateBaseUrl(const QString& setting, QString* error) {
    QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (error)
            *error = QStringLiteral("pelvano.ini içindeki [Update] BaseAddress ayarı geçerli bir "
                                    "http adresi değil: \"%1\"")
                         .arg(shownAddress(QUrl(setting.trimmed())));
        return std::nullopt;
    }
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

QUrl updateFileUrl(const QUrl& base, const QString& fileName) {
    QUrl url = base;
    url.setPath(base.path() + QStringLiteral("guncelleme/") + fileName);
    return url;
}

QString shownAddress(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

} // namespace pelvano::update
