#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::update {

// The update's public key from [Update] PublicKey in the program folder's pelvano.ini.
struct PublicKeySetting {
    std::optional<QByteArray> key; // nothing: no key named, archives are taken unsigned
    QString error;                 // set when the setting is there but unusable
};

PublicKeySetting readPublicKeySetting(const QString& programFolder);

} // namespace pelvano::update
