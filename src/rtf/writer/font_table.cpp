/*
 * Numbers the fonts for \fonttbl: each distinct pair of family and character set gets one index in
 * order of first use, and write() emits every entry with \fnil and its \fcharset.
 */
#include "font_table.h"

#include "rtf_output.h"

namespace pelvano::rtf {

namespace {
constexpr int turkishCharset = 162;
constexpr int symbolCharset = 2;
} // namespace

int FontTable::index(const QFont& font) {
    const QStringList families = font.families();
    // Text fonts all take character set 162, matching \ansicpg1254; a font whose families() list
    // is empty falls back to family().
    return indexOf({families.isEmpty() ? font.family() : families.front(), turkishCharset});
}

int FontTable::symbolIndex() {
    return indexOf({QStringLiteral("Symbol"), symbolCharset});
}

int FontTable::indexOf(const Entry& entry) {
    const qsizetype found = entries.indexOf(entry);
    if (found >= 0)
        return int(found);
    entries.append(entry);
    return int(entries.size() - 1);
}

void FontTable::write(RtfOutput& out) const {
    out.openGroup();
    out.controlWord("\\fonttbl");
    for (int i = 0; i < entries.size(); ++i) {
        out.openGroup();
        out.controlWord("\\f", i);
        out.controlWord("\\fnil");
        out.controlWord("\\fcharset", entries[i].charset);
        out.text(entries[i].family);
        out.symbol(";");
        out.closeGroup();
    }
    out.closeGroup();
}

} // namespace pelvano::rtf
