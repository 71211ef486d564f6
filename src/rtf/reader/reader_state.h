#pragma once

#include "control_words.h"
#include "destination.h"

// The formatting state that RTF groups save and restore.
namespace pelvano::rtf {

inline constexpr int kDefaultHalfPoints = 24;

struct CharState {
    int font = -1;
    int halfPoints = kDefaultHalfPoints;
    // Colour-table indices; 0 is the automatic colour.
    int foreground = 0;
    int background = 0;
    int highlight = 0;
    // Index into the document's links, -1 outside a hyperlink field's result.
    int link = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    VerticalAlign verticalAlign = VerticalAlign::Normal;

    bool operator==(const CharState&) const = default;
};

// A paragraph's list membership: from {\*\pn ...} or from \ls with the list table.
struct ListRef {
    enum class Source : unsigned char { None, Numbering, Override };
    Source source = Source::None;
    NumberingKind kind = NumberingKind::Continue;
    int numberStyle = 0; // a QTextListFormat::Style, 0 when not given
    int level = 0;
    int override = 0;
};

struct ParaState {
    Alignment alignment = Alignment::Left;
    // Twips.
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool inTable = false;
    int tableDepth = 1;
    ListRef list;

    int depth() const { return inTable ? tableDepth : 0; }
};

struct GroupState {
    CharState character;
    ParaState paragraph;
    Destination destination = Destination::Text;
    // The destination that the chosen branch of \upr or \object reads into.
    Destination outer = Destination::Text;
    int unicodeSkip = 1;
    // The open \field whose instruction and result this group belongs to, -1 outside fields.
    int field = -1;
};

} // namespace pelvano::rtf
