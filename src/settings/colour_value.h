#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

#include <span>

namespace pelvano::settings {

// A colour as the settings file stores it: a signed 32-bit number, either an RGB colour
// 0x00BBGGRR (red in the low byte) or a system colour 0xFF0000NN, NN naming a colour of the
// platform by its index.
using ColourValue = qint32;

// A system colour: its index, the name the colour boxes list it under and the palette role
// it is drawn with.
struct SystemColour {
    int index;
    const char* name;
    QPalette::ColorRole role;
};

// The system colours in index order; index 25 has none.
std::span<const SystemColour> systemColours();
constexpr ColourValue systemColourValue(int index) {
    return static_cast<ColourValue>(0xFF000000u | static_cast<quint32>(index));
}

// Every value a colour may hold: any RGB colour, or a system colour of a known index.
bool isColourValue(qint64 value);
ColourValue rgbValue(const QColor& colour);
// What a value draws with: its RGB colour, or for a system colour the application palette's
// colour of its role.
QColor resolveColour(ColourValue value);

} // namespace pelvano::settings
