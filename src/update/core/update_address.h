#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace pelvano::update {

// The update address from the installation settings, checked: an http or https address
// with a host. Nothing, with *error naming the setting, for anything else.
std::optional<QUrl> updateBaseUrl(const QString& setting, QString* error);
// base + "guncelleme/" + name.
QUrl updateFileUrl(const QUrl& base, const QString& fileName);
// The address as shown and logged: never with its user name or password.
QString shownAddress(const QUrl& url);

} // namespace pelvano::update
