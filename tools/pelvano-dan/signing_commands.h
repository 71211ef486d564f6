#pragma once

#include "tool_output.h"

#include <QString>
#include <QStringList>

namespace pelvano::tool {

// "keygen KEYFILE" and "sign KEYFILE ARCHIVE…", the update's signing keys for the content
// editors. The key file holds the secret key; pelvano.ini names only the public one.
bool isSigningCommand(const QStringList& arguments);
ExitStatus runSigning(const QStringList& arguments);
QString withSigningUsage(const QString& usage);

} // namespace pelvano::tool
