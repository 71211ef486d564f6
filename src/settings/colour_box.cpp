#include "settings/colour_box.h"

#include <QColorDialog>
#include <QPixmap>

namespace pelvano::settings {
namespace {

struct NamedColour {
    const char* name;
    ColourValue value;
};

// 0x00BBGGRR, as stored.
constexpr NamedColour kStandardAndExtended[] = {
    {"Black", 0x000000}, {"Maroon", 0x000080},      {"Green", 0x008000},
    {"Olive", 0x008080}, {"Navy", 0x800000},        {"Purple", 0x800080},
    {"Teal", 0x808000},  {"Gray", 0x808080},        {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},   {"Lime", 0x00FF00},        {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF},     {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF}, {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF}, {"Medium Gray", 0xA4A0A0},
};

constexpr int kCustomEntry = 0;

QIcon swatch(ColourValue value) {
    QPixmap pixmap(16, 12);
    pixmap.fill(resolveColour(value));
    return pixmap;
}

} // namespace

ColourChooser platformColourChooser() {
    return [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
}

ColourBox::ColourBox(const char* name, ColourChooser chooser, QWidget* parent)
    : QComboBox(parent), chooser_(std::move(chooser)) {
    setObjectName(QString::fromUtf8(name));
    addItem(swatch(0), QStringLiteral("Custom..."), 0);
    for (const NamedColour& colour : kStandardAndExtended)
        addItem(swatch(colour.value), QString::fromLatin1(colour.name), colour.value);
    for (const SystemColour& colour : systemColours()) {
        const ColourValue value = systemColourValue(colour.index);
        addItem(swatch(value), QString::fromLatin1(colour.name), value);
    }
    connect(this, &QComboBox::activated, this, &ColourBox::entryActivated);
}

void ColourBox::setValue(ColourValue value) {
    value_ = value;
    for (int listed = kCustomEntry + 1; listed < count(); ++listed) {
        if (itemData(listed).toInt() == value) {
            setCurrentIndex(listed);
            return;
        }
    }
    setCustomValue(value);
    setCurrentIndex(kCustomEntry);
}

// A cancelled custom choice shows the value as it was.
void ColourBox::entryActivated(int index) {
    ColourValue chosen = itemData(index).toInt();
    if (index == kCustomEntry) {
        const std::optional<QColor> picked =
            chooser_ ? chooser_(this, resolveColour(value_)) : std::nullopt;
        if (!picked) {
            setValue(value_);
            return;
        }
        chosen = rgbValue(*picked);
    }
    setValue(chosen);
    emit valueChosen(chosen);
}

void ColourBox::setCustomValue(ColourValue value) {
    setItemData(kCustomEntry, value);
    setItemIcon(kCustomEntry, swatch(value));
}

} // namespace pelvano::settings
