#include "text_folding.h"

#include <QChar>

#include <array>
#include <memory>

namespace pelvano::content {
namespace {

using FoldTable = std::array<char16_t, 0x10000>;

char16_t computeFold(char16_t unit) {
    if (unit == u'I' || unit == u'\u0130' || unit == u'\u0131')
        return u'i';
    if (QChar::isSurrogate(unit))
        return unit;
    const char32_t lower = QChar::toLower(char32_t{unit});
    // A lower case outside the BMP would take two units; such a letter stays as it is.
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

// Built once, on first use, by whichever thread gets there first.
const FoldTable& foldTable() {
    static const std::unique_ptr<const FoldTable> table = [] {
        auto built = std::make_unique<FoldTable>();
        for (std::size_t unit = 0; unit < built->size(); ++unit)
            (*built)[unit] = computeFold(static_cast<char16_t>(unit));
        return std::unique_ptr<const FoldTable>(std::move(built));
    }();
    return *table;
}

} // namespace

char16_t foldChar(char16_t unit) {
    return foldTable()[unit];
}

void foldInPlace(QString& text) {
    const FoldTable& table = foldTable();
    for (QChar& unit : text)
        unit = QChar(table[unit.unicode()]);
}

QString foldText(QStringView text) {
    QString folded = text.toString();
    foldInPlace(folded);
    return folded;
}

} // namespace pelvano::content
