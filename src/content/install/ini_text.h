#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace pelvano::content {

// The values of an INI text keyed "Section/Key". Blanks around keys and values are dropped,
// lines starting with ';' or '#' are comments, and a later key replaces an earlier one.
QHash<QString, QString> parseIniText(QStringView text);

} // namespace pelvano::content
