/*
 * Maps each control word or one-character control symbol to an Action and an integer code, using a
 * constant table and a hash index built over it. Each entry gives its name an Action and, where
 * that action needs one, a code: a character, a code page, a Destination, a Dropped value, a
 * format enumerator, a sign or a shift. The reader casts the code back to whatever the action
 * names. findControlWord builds the WordIndex once, on first call. After that, a lookup hashes the
 * name and probes forward from its slot, and a name not in the table gives nullptr.
 */
#include "control_words.h"

#include "destination.h"
#include "rtf/rtf_document.h"

#include <QTextListFormat>

#include <array>
#include <cstdint>

namespace pelvano::rtf {
namespace {

using A = Action;
using D = Destination;

// dest, dropped and listStyle turn enumerators into the int that ControlWord::code holds. Being
// constexpr, they keep kWords a compile-time constant table, which the index can point into.
constexpr int dest(D d) {
    return int(d);
}
constexpr int dropped(Dropped d) {
    return int(d);
}
constexpr int listStyle(QTextListFormat::Style s) {
    return int(s);
}

// Known destinations that hold no document text are skipped as a whole; anything else
// behind \* that is not in this table is skipped too.
constexpr ControlWord kWords[] = {
    // Characters and control symbols.
    {"\\", A::Character, '\\'},
    {"{", A::Character, '{'},
    {"}", A::Character, '}'},
    {"~", A::Character, 0x00A0},
    {"-", A::Character, 0x00AD},
    {"_", A::Character, 0x2011},
    {"tab", A::Character, '\t'},
    {"line", A::Character, 0x2028},
    {"emdash", A::Character, 0x2014},
    {"endash", A::Character, 0x2013},
    {"emspace", A::Character, 0x2003},
    {"enspace", A::Character, 0x2002},
    {"qmspace", A::Character, 0x2005},
    {"lquote", A::Character, 0x2018},
    {"rquote", A::Character, 0x2019},
    {"ldblquote", A::Character, 0x201C},
    {"rdblquote", A::Character, 0x201D},
    {"bullet", A::Character, 0x2022},
    {"zwj", A::Character, 0x200D},
    {"zwnj", A::Character, 0x200C},
    {"ltrmark", A::Character, 0x200E},
    {"rtlmark", A::Character, 0x200F},
    {"*", A::Ignorable},
    {"u", A::Unicode},
    {"uc", A::UnicodeSkip},
    // Document.
    {"ansi", A::CharacterSet, 1254},
    {"mac", A::CharacterSet, 10000},
    {"pc", A::CharacterSet, 437},
    {"pca", A::CharacterSet, 850},
    {"ansicpg", A::AnsiCodePage},
    {"deff", A::DefaultFont},
    // Destinations.
    {"fonttbl", A::Destination, dest(D::FontTable)},
    {"colortbl", A::Destination, dest(D::ColorTable)},
    {"listtable", A::Destination, dest(D::ListTable)},
    {"listoverridetable", A::Destination, dest(D::ListOverrides)},
    {"field", A::Destination, dest(D::Field)},
    {"fldinst", A::Destination, dest(D::FieldInstruction)},
    {"fldrslt", A::Destination, dest(D::FieldResult)},
    {"pict", A::Destination, dest(D::Picture)},
    {"pn", A::Destination, dest(D::Numbering)},
    {"upr", A::Destination, dest(D::Alternatives)},
    {"object", A::Destination, dest(D::Object)},
    {"ud", A::Destination, dest(D::Chosen)},
    {"result", A::Destination, dest(D::Chosen)},
    {"shppict", A::Destination, dest(D::Text)},
    {"shprslt", A::Destination, dest(D::Text)},
    {"nesttableprops", A::Destination, dest(D::Text)},
    {"stylesheet", A::Destination, dest(D::Skip)},
    {"info", A::Destination, dest(D::Skip)},
    {"header", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"headerl", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"headerr", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"headerf", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"footer", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"footerl", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"footerr", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"footerf", A::DroppedGroup, dropped(Dropped::HeadersFooters)},
    {"footnote", A::DroppedGroup, dropped(Dropped::Footnotes)},
    {"annotation", A::DroppedGroup, dropped(Dropped::Comments)},
    {"do", A::DroppedGroup, dropped(Dropped::Shapes)},
    {"shp", A::DroppedMark, dropped(Dropped::Shapes)},
    {"shpgrp", A::DroppedMark, dropped(Dropped::Shapes)},
    {"generator", A::Destination, dest(D::Skip)},
    {"themedata", A::Destination, dest(D::Skip)},
    {"colorschememapping", A::Destination, dest(D::Skip)},
    {"datastore", A::Destination, dest(D::Skip)},
    {"latentstyles", A::Destination, dest(D::Skip)},
    {"xmlnstbl", A::Destination, dest(D::Skip)},
    {"rsidtbl", A::Destination, dest(D::Skip)},
    {"revtbl", A::Destination, dest(D::Skip)},
    {"pntext", A::Destination, dest(D::Skip)},
    {"pntxta", A::Destination, dest(D::Skip)},
    {"pntxtb", A::Destination, dest(D::Skip)},
    {"listtext", A::Destination, dest(D::Skip)},
    {"listname", A::Destination, dest(D::Skip)},
    {"leveltext", A::Destination, dest(D::Skip)},
    {"levelnumbers", A::Destination, dest(D::Skip)},
    {"nonshppict", A::Destination, dest(D::Skip)},
    {"nonesttables", A::Destination, dest(D::Skip)},
    {"shpinst", A::Destination, dest(D::Skip)},
    {"objdata", A::Destination, dest(D::Skip)},
    {"objclass", A::Destination, dest(D::Skip)},
    {"bkmkstart", A::Destination, dest(D::Skip)},
    {"bkmkend", A::Destination, dest(D::Skip)},
    {"xe", A::Destination, dest(D::Skip)},
    {"tc", A::Destination, dest(D::Skip)},
    {"ftnsep", A::Destination, dest(D::Skip)},
    {"ftnsepc", A::Destination, dest(D::Skip)},
    {"aftnsep", A::Destination, dest(D::Skip)},
    {"aftnsepc", A::Destination, dest(D::Skip)},
    {"template", A::Destination, dest(D::Skip)},
    // Character formatting.
    {"plain", A::Plain},
    {"f", A::Font},
    {"fs", A::FontSize},
    {"b", A::Bold},
    {"i", A::Italic},
    {"ul", A::Underline},
    {"uld", A::Underline},
    {"uldb", A::Underline},
    {"uldash", A::Underline},
    {"uldashd", A::Underline},
    {"uldashdd", A::Underline},
    {"ulth", A::Underline},
    {"ulw", A::Underline},
    {"ulwave", A::Underline},
    {"ulnone", A::UnderlineNone},
    {"strike", A::Strike},
    {"striked", A::Strike},
    {"cf", A::Foreground},
    {"cb", A::Background},
    {"chcbpat", A::Background},
    {"highlight", A::Highlight},
    {"super", A::VerticalAlign, int(VerticalAlign::Super)},
    {"sub", A::VerticalAlign, int(VerticalAlign::Sub)},
    {"nosupersub", A::VerticalAlign, int(VerticalAlign::Normal)},
    {"up", A::RaiseBy, 1},
    {"dn", A::RaiseBy, -1},
    {"v", A::Hidden},
    // Paragraph formatting.
    {"pard", A::ParagraphDefaults},
    {"ql", A::Align, int(Alignment::Left)},
    {"qc", A::Align, int(Alignment::Center)},
    {"qr", A::Align, int(Alignment::Right)},
    {"qj", A::Align, int(Alignment::Justify)},
    {"qd", A::Align, int(Alignment::Justify)},
    {"li", A::LeftIndent},
    {"ri", A::RightIndent},
    {"fi", A::FirstIndent},
    {"sb", A::SpaceBefore},
    {"sa", A::SpaceAfter},
    {"par", A::Paragraph},
    {"\n", A::Paragraph},
    {"\r", A::Paragraph},
    {"sect", A::Paragraph},
    {"page", A::Paragraph, 1},
    // Tables.
    {"intbl", A::InTable},
    {"itap", A::TableDepth},
    {"cell", A::Cell, 1},
    {"nestcell", A::Cell, 0},
    {"row", A::Row, 1},
    {"nestrow", A::Row, 0},
    {"trowd", A::RowDefaults},
    {"cellx", A::CellBoundary},
    // Lists.
    {"ls", A::ListOverride},
    {"ilvl", A::ListLevel},
    {"pnlvlblt", A::NumberingKind, int(NumberingKind::Bullet)},
    {"pnlvlbody", A::NumberingKind, int(NumberingKind::Body)},
    {"pnlvlcont", A::NumberingKind, int(NumberingKind::Continue)},
    {"pnlvl", A::NumberingKind, int(NumberingKind::Outline)},
    {"pndec", A::NumberingStyle, listStyle(QTextListFormat::ListDecimal)},
    {"pnucltr", A::NumberingStyle, listStyle(QTextListFormat::ListUpperAlpha)},
    {"pnlcltr", A::NumberingStyle, listStyle(QTextListFormat::ListLowerAlpha)},
    {"pnucrm", A::NumberingStyle, listStyle(QTextListFormat::ListUpperRoman)},
    {"pnlcrm", A::NumberingStyle, listStyle(QTextListFormat::ListLowerRoman)},
    {"list", A::ListDefinition},
    {"listlevel", A::ListLevelDefinition},
    {"listid", A::ListId},
    {"levelnfc", A::LevelNumberFormat},
    {"levelnfcn", A::LevelNumberFormat},
    {"listoverride", A::ListOverrideEntry},
    // Font and colour tables.
    {"fcharset", A::FontCharset},
    {"red", A::ColorComponent, 16},
    {"green", A::ColorComponent, 8},
    {"blue", A::ColorComponent, 0},
    // Pictures.
    {"pngblip", A::PictureKind, int(PictureKind::Png)},
    {"jpegblip", A::PictureKind, int(PictureKind::Jpeg)},
    {"picwgoal", A::PictureGoalWidth},
    {"pichgoal", A::PictureGoalHeight},
    {"picscalex", A::PictureScaleX},
    {"picscaley", A::PictureScaleY},
};

// The static_assert keeps the table under half the slots. Linear probing therefore always meets an
// empty slot, so both the insert loop and find end, and collision runs stay short. Growing kWords
// to half of kSlots or more needs kSlots raised first.
constexpr std::size_t kSlots = 1024;
static_assert(std::size(kWords) < kSlots / 2);

// For each byte, the hash is xored with the byte's unsigned value and then multiplied by a fixed
// constant, wrapping modulo 2^32. Bytes are read as unsigned, so a name with high bytes hashes the
// same whether char is signed or not.
constexpr std::uint32_t hashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Open addressing over the table above: one hash and usually one comparison per word.
struct WordIndex {
    // Each slot points into kWords or is null. Value-initialisation makes every slot null at
    // first, and null is the free mark at which both insertion and lookup stop probing.
    std::array<const ControlWord*, kSlots> buckets{};

    // Inserts the words in table order. Each word goes into its hash slot or, if that is taken,
    // the next free slot after it, wrapping at the end. If two entries shared a name, find would
    // return the earlier one, because the later one is placed further along the same probe run.
    WordIndex() {
        for (const ControlWord& word : kWords) {
            std::size_t slot = hashOf(word.name) % kSlots;
            while (buckets[slot])
                slot = (slot + 1) % kSlots;
            buckets[slot] = &word;
        }
    }

    // Probes from the name's hash slot until an empty slot, comparing the full name at each
    // occupied slot. Example: if the home slot holds a colliding word, the next slot is tried. A
    // name that was never inserted reaches a null slot and gives nullptr, so unknown words cost a
    // hash plus a few comparisons.
    const ControlWord* find(std::string_view name) const {
        for (std::size_t slot = hashOf(name) % kSlots; buckets[slot]; slot = (slot + 1) % kSlots) {
            if (buckets[slot]->name == name)
                return buckets[slot];
        }
        return nullptr;
    }
};

} // namespace

// The function-local static is built on the first call. C++ runs that initialisation exactly once,
// even when first calls happen concurrently. Later calls only read the index.
const ControlWord* findControlWord(std::string_view name) {
    static const WordIndex index;
    return index.find(name);
}

} // namespace pelvano::rtf
