#pragma once

#include <QString>

namespace pelvano::maintenance {

// A numeric cell as a spreadsheet shows it unformatted: whole numbers without a decimal
// part, others in up to 15 significant digits.
QString numberCellText(double value);

} // namespace pelvano::maintenance
