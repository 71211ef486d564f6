/*
 * Collects the colours for \colortbl: index() adds each new RGB value once, and write() emits them
 * in that order.
 */
#include "color_table.h"

#include "rtf_output.h"

namespace pelvano::rtf {

int ColorTable::index(const QColor& color) {
    if (!color.isValid())
        return 0;
    const QRgb rgb = color.rgb();
    qsizetype found = colors.indexOf(rgb);
    if (found < 0) {
        colors.append(rgb);
        found = colors.size() - 1;
    }
    // Stored colours follow the empty entry 0, so the first colour added is index 1.
    return int(found + 1);
}

void ColorTable::write(RtfOutput& out) const {
    out.openGroup();
    out.controlWord("\\colortbl");
    out.symbol(" ;");
    for (const QRgb rgb : colors) {
        out.controlWord("\\red", qRed(rgb));
        out.controlWord("\\green", qGreen(rgb));
        out.controlWord("\\blue", qBlue(rgb));
        out.symbol(";");
    }
    out.closeGroup();
}

} // namespace pelvano::rtf
