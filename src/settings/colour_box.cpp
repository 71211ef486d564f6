/*
 * Builds the colour combo box, where every entry carries its ColourValue as item data and a swatch
 * icon. The constructor makes entry 0 the custom entry, then adds one entry for each named colour
 * and each system colour. setValue selects the first listed entry whose data matches and otherwise
 * stores the value in the custom entry. entryActivated turns a pick into a value, asks the chooser
 * only for the custom entry, and emits valueChosen. value_ is the box's own record of the current
 * value, so a cancelled chooser can restore it.
 */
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
    {"Siyah", 0x000000},         {"Bordo", 0x000080},       {"Yeşil", 0x008000},
    {"Zeytin Yeşili", 0x008080}, {"Lacivert", 0x800000},    {"Mor", 0x800080},
    {"Petrol Mavisi", 0x808000}, {"Gri", 0x808080},         {"Gümüş", 0xC0C0C0},
    {"Kırmızı", 0x0000FF},       {"Açık Yeşil", 0x00FF00},  {"Sarı", 0x00FFFF},
    {"Mavi", 0xFF0000},          {"Fuşya", 0xFF00FF},       {"Camgöbeği", 0xFFFF00},
    {"Beyaz", 0xFFFFFF},         {"Para Yeşili", 0xC0DCC0}, {"Gök Mavisi", 0xF0CAA6},
    {"Krem", 0xF0FBFF},          {"Orta Gri", 0xA4A0A0},
};

// The custom entry is always item 0. setValue searches from item 1, so the data stored in the
// custom entry never counts as a listed match.
constexpr int kCustomEntry = 0;

// The pixmap is 16 by 12 pixels. A system value resolves through the application palette at the
// moment the swatch is made.
QIcon swatch(ColourValue value) {
    QPixmap pixmap(16, 12);
    pixmap.fill(resolveColour(value));
    return pixmap;
}

} // namespace

ColourChooser platformColourChooser() {
    return [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
        // An invalid QColor from the dialog means the user cancelled, and it becomes none.
        const QColor chosen = QColorDialog::getColor(initial, parent);
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
}

ColourBox::ColourBox(const char* name, ColourChooser chooser, QWidget* parent)
    : QComboBox(parent), chooser_(std::move(chooser)) {
    setObjectName(QString::fromUtf8(name));
    // The custom entry starts with 0 as its data until setCustomValue replaces it.
    addItem(swatch(0), QStringLiteral("Özel..."), 0);
    for (const NamedColour& colour : kStandardAndExtended)
        addItem(swatch(colour.value), QString::fromUtf8(colour.name), colour.value);
    for (const SystemColour& colour : systemColours()) {
        const ColourValue value = systemColourValue(colour.index);
        addItem(swatch(value), QString::fromUtf8(colour.name), value);
    }
    connect(this, &QComboBox::activated, this, &ColourBox::entryActivated);
}

void ColourBox::setValue(ColourValue value) {
    value_ = value;
    // Entries are checked in list order, so when two entries hold the same value the earlier one
    // is selected.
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
    // For a listed entry the item data is the result. For the custom entry that data is replaced
    // by what the chooser returns. With no chooser set, the custom entry acts as if cancelled.
    ColourValue chosen = itemData(index).toInt();
    if (index == kCustomEntry) {
        const std::optional<QColor> picked =
            chooser_ ? chooser_(this, resolveColour(value_)) : std::nullopt;
        if (!picked) {
            // Activation has already moved the current index to the custom entry, so this
            // reselects the entry of the unchanged value.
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
