#pragma once

#include <QString>

namespace pelvano::tool {

// The word with its first letter in Turkish capitals ("işlem" → "İşlem").
QString capitalisedTurkish(QStringView word);
// Every word capitalised except the conjunctions ("kayıt ve düzen" → "Kayıt ve Düzen").
QString titleCasedTurkish(QStringView phrase);

} // namespace pelvano::tool
