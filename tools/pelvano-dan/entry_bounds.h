#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::tool {

// Why every reader would refuse the entry `name` holding `data` once stored (its size or its
// compression past the readers' bounds); nothing when readers take it.
std::optional<QString> beyondReaderBounds(const QString& name, const QByteArray& data);

} // namespace pelvano::tool
