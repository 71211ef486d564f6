#pragma once

#include <string_view>

// The control words and symbols the reader knows, and what each one does.
namespace pelvano::rtf {

enum class Action : unsigned char {
    Character,   // inserts the character `code`
    Destination, // starts a destination (`code` is a Destination)
    Ignorable,   // \*: the next control word is a destination to skip if unknown
    Unicode,     // \uN
    UnicodeSkip, // \ucN
    AnsiCodePage,
    CharacterSet, // \ansi, \mac, \pc, \pca: `code` is the code page
    DefaultFont,
    FontCharset,
    ColorComponent, // \red, \green, \blue: `code` is the shift of the component
    Plain,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Foreground,
    Background,
    Highlight,
    VerticalAlign, // \super, \sub, \nosupersub: `code` is a VerticalAlign
    RaiseBy,       // \up, \dn: `code` is the sign
    Hidden,
    ParagraphDefaults,
    Align, // `code` is an Alignment
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    Paragraph, // \par, \sect, \page: `code` is 1 for \page, whose next block starts a page
    InTable,
    TableDepth,
    Cell, // `code` is 1 for \cell, 0 for \nestcell
    Row,  // `code` is 1 for \row, 0 for \nestrow
    RowDefaults,
    CellBoundary,
    ListOverride,
    ListLevel,
    NumberingKind,  // \pnlvlblt, \pnlvlbody, \pnlvlcont, \pnlvlN: `code` is a NumberingKind
    NumberingStyle, // \pndec, \pnucrm ...: `code` is a QTextListFormat::Style
    ListDefinition, // \list
    ListLevelDefinition,
    ListId,
    LevelNumberFormat,
    ListOverrideEntry, // \listoverride
    PictureKind,       // `code` is a PictureKind
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    DroppedGroup, // a destination the reader skips although it is visible: `code` is a Dropped
    DroppedMark,  // visible content the reader cannot keep, its group read on: `code` is a Dropped
};

enum class Alignment : unsigned char { Left, Center, Right, Justify };
enum class VerticalAlign : unsigned char { Normal, Super, Sub };
enum class NumberingKind : unsigned char { Bullet, Body, Continue, Outline };
enum class PictureKind : unsigned char { Png, Jpeg, Other };

struct ControlWord {
    std::string_view name;
    Action action;
    int code = 0;
};

// The entry of a control word or one-character control symbol; nullptr when unknown.
const ControlWord* findControlWord(std::string_view name);

} // namespace pelvano::rtf
