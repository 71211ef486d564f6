/*
 * Formats a double the way an unformatted spreadsheet cell shows it.
 */
#include "cell_number.h"

#include <cmath>

namespace pelvano::maintenance {

QString numberCellText(double value) {
    constexpr double kLargestExactWhole = 1e15;
    // 42.0 prints as "42" through qint64. 0.1 and 1e20 take the 15-digit 'g' form, giving "0.1"
    // and "1e+20".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kLargestExactWhole)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace pelvano::maintenance
