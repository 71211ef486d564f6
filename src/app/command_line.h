#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::app {

// What the program prints on its standard output instead of starting, for "--help" and
// "--version" among its arguments; nothing otherwise.
std::optional<QString> terminalAnswer(const QStringList& arguments);

} // namespace pelvano::app
