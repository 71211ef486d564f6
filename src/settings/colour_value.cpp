/*
 * Converts between stored colour values and QColor. An RGB value keeps red in the low byte. A
 * system value is matched against kSystemColours through systemColourValue and is drawn with the
 * application palette's colour for that row's role. isColourValue accepts either form, so a value
 * that is neither, such as a system index absent from the table, is rejected.
 */
#include "settings/colour_value.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace pelvano::settings {
namespace {

// The indices run from 0 to 30 with 25 absent, giving 30 rows. Several indices share a palette
// role and so resolve to the same colour; for example, 4, 10, 11 and 30 all use Window.
constexpr std::array<SystemColour, 30> kSystemColours = {{
    {0, "Kaydırma Çubuğu", QPalette::Button},
    {1, "Masaüstü", QPalette::Dark},
    {2, "Etkin Başlık", QPalette::Highlight},
    {3, "Etkin Olmayan Başlık", QPalette::Mid},
    {4, "Menü", QPalette::Window},
    {5, "Pencere", QPalette::Base},
    {6, "Pencere Çerçevesi", QPalette::Shadow},
    {7, "Menü Yazısı", QPalette::WindowText},
    {8, "Pencere Yazısı", QPalette::Text},
    {9, "Başlık Yazısı", QPalette::HighlightedText},
    {10, "Etkin Kenarlık", QPalette::Window},
    {11, "Etkin Olmayan Kenarlık", QPalette::Window},
    {12, "Uygulama Çalışma Alanı", QPalette::Dark},
    {13, "Vurgu", QPalette::Highlight},
    {14, "Vurgulu Yazı", QPalette::HighlightedText},
    {15, "Düğme Yüzü", QPalette::Button},
    {16, "Düğme Gölgesi", QPalette::Dark},
    {17, "Soluk Yazı", QPalette::PlaceholderText},
    {18, "Düğme Yazısı", QPalette::ButtonText},
    {19, "Etkin Olmayan Başlık Yazısı", QPalette::Text},
    {20, "Düğme Işığı", QPalette::Light},
    {21, "3B Koyu Gölge", QPalette::Shadow},
    {22, "3B Işık", QPalette::Midlight},
    {23, "İpucu Yazısı", QPalette::ToolTipText},
    {24, "İpucu Zemini", QPalette::ToolTipBase},
    {26, "Bağlantı", QPalette::Link},
    {27, "Etkin Başlık Geçişi", QPalette::Highlight},
    {28, "Etkin Olmayan Başlık Geçişi", QPalette::Mid},
    {29, "Menü Vurgusu", QPalette::Highlight},
    {30, "Menü Çubuğu", QPalette::Window},
}};

// The search compares full 32-bit values, so only the exact 0xFF0000NN form of a listed index
// matches.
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

// The parameter is 64-bit, so a number from the file above the 32-bit range fails both tests. A
// negative value is a colour only when it is a listed system value.
bool isColourValue(qint64 value) {
    return (value >= 0 && value <= 0xFFFFFF) || findSystemColour(value);
}

ColourValue rgbValue(const QColor& colour) {
    // Example: red 241, green 234, blue 253 gives 241 | 234 << 8 | 253 << 16 = 16640753. Alpha is
    // dropped.
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QColor resolveColour(ColourValue value) {
    if (const SystemColour* system = findSystemColour(value))
        return QGuiApplication::palette().color(system->role);
    // Each channel is masked to one byte, so the high byte of a value that is not a system colour
    // is ignored.
    return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
}

} // namespace pelvano::settings
