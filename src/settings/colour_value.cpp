#include "settings/colour_value.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace pelvano::settings {
namespace {

constexpr std::array<SystemColour, 30> kSystemColours = {{
    {0, "ScrollBar", QPalette::Button},
    {1, "Background", QPalette::Dark},
    {2, "ActiveCaption", QPalette::Highlight},
    {3, "InactiveCaption", QPalette::Mid},
    {4, "Menu", QPalette::Window},
    {5, "Window", QPalette::Base},
    {6, "WindowFrame", QPalette::Shadow},
    {7, "MenuText", QPalette::WindowText},
    {8, "WindowText", QPalette::Text},
    {9, "CaptionText", QPalette::HighlightedText},
    {10, "ActiveBorder", QPalette::Window},
    {11, "InactiveBorder", QPalette::Window},
    {12, "AppWorkSpace", QPalette::Dark},
    {13, "Highlight", QPalette::Highlight},
    {14, "HighlightText", QPalette::HighlightedText},
    {15, "BtnFace", QPalette::Button},
    {16, "BtnShadow", QPalette::Dark},
    {17, "GrayText", QPalette::PlaceholderText},
    {18, "BtnText", QPalette::ButtonText},
    {19, "InactiveCaptionText", QPalette::Text},
    {20, "BtnHighlight", QPalette::Light},
    {21, "3DDkShadow", QPalette::Shadow},
    {22, "3DLight", QPalette::Midlight},
    {23, "InfoText", QPalette::ToolTipText},
    {24, "InfoBk", QPalette::ToolTipBase},
    {26, "HotLight", QPalette::Link},
    {27, "GradientActiveCaption", QPalette::Highlight},
    {28, "GradientInactiveCaption", QPalette::Mid},
    {29, "MenuHighlight", QPalette::Highlight},
    {30, "MenuBar", QPalette::Window},
}};

const SystemColour* findSystemColour(qint64 value) {
    const auto found = std::ranges::find_if(kSystemColours, [value](const SystemColour& colour) {
        return systemColourValue(colour.index) == value;
    });
    return found == kSystemColours.end() ? nullptr : &*found;
}

} // namespace

std::span<const SystemColour> systemColours() {
    return kSystemColours;
}

bool isColourValue(qint64 value) {
    return (value >= 0 && value <= 0xFFFFFF) || findSystemColour(value);
}

ColourValue rgbValue(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QColor resolveColour(ColourValue value) {
    if (const SystemColour* system = findSystemColour(value))
        return QGuiApplication::palette().color(system->role);
    return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
}

} // namespace pelvano::settings
