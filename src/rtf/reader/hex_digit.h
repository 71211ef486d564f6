#pragma once

#include <array>

namespace pelvano::rtf {

inline constexpr std::array<signed char, 256> kHexDigitValues = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int c = 0; c < 10; ++c)
        table['0' + c] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        table['a' + c] = static_cast<signed char>(10 + c);
        table['A' + c] = static_cast<signed char>(10 + c);
    }
    return table;
}();

// The value of a hex digit, -1 for any other character.
inline int hexDigitValue(char c) {
    return kHexDigitValues[static_cast<unsigned char>(c)];
}

} // namespace pelvano::rtf
