#include "interpreter.h"

#include "content_sink.h"
#include "rtf/units.h"

#include <algorithm>

namespace pelvano::rtf {
namespace {

constexpr int kMaxUnicodeSkip = 0xFFFF;

int parameterOr(const Token& token, int fallback) {
    return token.hasParameter ? token.parameter : fallback;
}

// A toggle with no parameter or any non-zero one switches on: \b and \b2 are on, \b0 is off.
bool switchedOn(const Token& token) {
    return parameterOr(token, 1) != 0;
}

// Inside a picture only the \* marker and the picture's kind, goal size and scale words are acted
// on; every other word there is passed over.
bool actsInPicture(Action action) {
    switch (action) {
    case Action::Ignorable:
    case Action::PictureKind:
    case Action::PictureGoalWidth:
    case Action::PictureGoalHeight:
    case Action::PictureScaleX:
    case Action::PictureScaleY:
        return true;
    default:
        return false;
    }
}

// Out-of-range indents are clamped rather than rejected, and a missing parameter gives 0.
int indent(const Token& token) {
    return std::clamp(parameterOr(token, 0), kMinIndentTwips, kMaxIndentTwips);
}

int paragraphSpace(const Token& token) {
    return std::clamp(parameterOr(token, 0), 0, kMaxParagraphSpaceTwips);
}

} // namespace

void Interpreter::controlWord(std::string_view name, const Token& token) {
    if (skip_ > 0) {
        --skip_;
        return;
    }
    const ControlWord* word = findControlWord(name);
    // After \* only a known destination word goes on to act. Any other word, known or not, skips
    // the whole group. A word standing for dropped visible content is noted first.
    if (ignorable_) {
        ignorable_ = false;
        if (!word || word->action != Action::Destination) {
            if (word &&
                (word->action == Action::DroppedGroup || word->action == Action::DroppedMark))
                drop(Dropped(word->code));
            skipGroup();
            return;
        }
    }
    // Inside a picture only its own words count: the plain text skips pictures unread.
    if (word && (state().destination != Destination::Picture || actsInPicture(word->action)))
        act(*word, token);
}

void Interpreter::act(const ControlWord& word, const Token& token) {
    switch (word.action) {
    case Action::Character:
        character(char16_t(word.code));
        break;
    case Action::Destination:
        // A destination is a word: its text is a view of the data, just after the backslash.
        enterDestination(Destination(word.code), token.text.data() - 1);
        break;
    case Action::DroppedGroup:
        // Notes the content and discards its group. DroppedMark below only notes it and reads on.
        drop(Dropped(word.code));
        skipGroup();
        break;
    case Action::DroppedMark:
        drop(Dropped(word.code));
        break;
    case Action::Ignorable:
        ignorable_ = true;
        break;
    case Action::Unicode:
        if (token.hasParameter)
            unicode(token.parameter);
        break;
    case Action::UnicodeSkip:
        // No parameter means one fallback unit; the count is stored in the top group's state.
        state().unicodeSkip = std::clamp(parameterOr(token, 1), 0, kMaxUnicodeSkip);
        break;
    case Action::AnsiCodePage:
    case Action::CharacterSet:
    case Action::DefaultFont:
    case Action::FontCharset:
    case Action::ColorComponent:
        documentProperty(word.action, word.code, token);
        break;
    case Action::Plain:
    case Action::Font:
    case Action::FontSize:
    case Action::Bold:
    case Action::Italic:
    case Action::Underline:
    case Action::UnderlineNone:
    case Action::Strike:
    case Action::Foreground:
    case Action::Background:
    case Action::Highlight:
    case Action::VerticalAlign:
    case Action::RaiseBy:
    case Action::Hidden:
        characterProperty(word.action, word.code, token);
        break;
    case Action::ParagraphDefaults:
    case Action::Align:
    case Action::LeftIndent:
    case Action::RightIndent:
    case Action::FirstIndent:
    case Action::SpaceBefore:
    case Action::SpaceAfter:
    case Action::Paragraph:
        paragraphProperty(word.action, word.code, token);
        break;
    case Action::InTable:
    case Action::TableDepth:
    case Action::Cell:
    case Action::Row:
    case Action::RowDefaults:
    case Action::CellBoundary:
        tableProperty(word.action, word.code, token);
        break;
    case Action::ListOverride:
    case Action::ListLevel:
    case Action::NumberingKind:
    case Action::NumberingStyle:
    case Action::ListDefinition:
    case Action::ListLevelDefinition:
    case Action::ListId:
    case Action::LevelNumberFormat:
    case Action::ListOverrideEntry:
        listProperty(word.action, word.code, token);
        break;
    case Action::PictureKind:
    case Action::PictureGoalWidth:
    case Action::PictureGoalHeight:
    case Action::PictureScaleX:
    case Action::PictureScaleY:
        pictureProperty(word.action, word.code, token);
        break;
    }
}

void Interpreter::enterDestination(Destination destination, const char* wordStart) {
    GroupState& group = state();
    const Destination current = group.destination;
    switch (destination) {
    case Destination::Skip:
        skipGroup();
        break;
    case Destination::Text:
        break;
    case Destination::Object:
        // Only an object in visible body text, below the document group, with no object already
        // open, is tracked for keeping whole. Every object group still switches to Alternatives,
        // so its text is discarded until a result word restores the outer destination.
        if (current == Destination::Text && !object_ && stack_.size() > 1 &&
            !group.character.hidden)
            startObject(wordStart);
        group.outer = current;
        group.destination = Destination::Alternatives;
        break;
    case Destination::Alternatives:
        group.outer = current;
        group.destination = destination;
        break;
    case Destination::FontTable:
    case Destination::ColorTable:
    case Destination::ListTable:
    case Destination::ListOverrides:
        group.destination = destination;
        break;
    case Destination::Field:
        // Outside body text a field word changes nothing, so its group reads on in the current
        // destination. Inside, the field gets a fresh slot in fields_ for its instruction.
        if (current == Destination::Text) {
            group.destination = destination;
            group.field = int(fields_.size());
            fields_.emplace_back();
        }
        break;
    case Destination::FieldInstruction:
        if (current == Destination::Field)
            group.destination = destination;
        else
            skipGroup();
        break;
    case Destination::FieldResult:
        // The result becomes body text linked to the instruction collected so far. An instruction
        // group that comes after the result therefore does not link it.
        if (current == Destination::Field) {
            group.destination = Destination::Text;
            group.character.link = linkOf(fields_[group.field]);
        }
        break;
    case Destination::Picture:
        // A picture needs a group of its own; one at the top would take the whole document.
        if (stack_.size() == 1) {
            skipGroup();
        } else if (current == Destination::Text && formatted_) {
            group.destination = destination;
            picture_ = PictureData();
            pictureStart_ = wordStart;
        } else {
            skipGroup();
            // Without a picture the text still needs the block the picture would stand in.
            if (current == Destination::Text)
                insertPicture();
        }
        break;
    case Destination::Numbering:
        // A numbering group in body text replaces the paragraph's list reference with a body-kind
        // numbering reference; anywhere else the group is skipped.
        if (current == Destination::Text) {
            group.destination = destination;
            group.paragraph.list = ListRef();
            group.paragraph.list.source = ListRef::Source::Numbering;
            group.paragraph.list.kind = NumberingKind::Body;
        } else {
            skipGroup();
        }
        break;
    case Destination::Chosen:
        // A chosen branch inside an object or alternatives group restores the destination that
        // held before; elsewhere it changes nothing.
        if (current == Destination::Alternatives)
            group.destination = group.outer;
        break;
    }
}

void Interpreter::characterProperty(Action action, int code, const Token& token) {
    CharState& format = state().character;
    switch (action) {
    // Resets every character property, with the default font, but keeps the link, so text after a
    // reset inside a field result stays linked.
    case Action::Plain: {
        CharState plain;
        plain.font = tables_.defaultFont;
        plain.link = format.link;
        format = plain;
    } break;
    case Action::Font:
        // In the font table a font number begins a new entry and commits the previous one, so an
        // entry ends at ';' or at the next font number.
        if (state().destination == Destination::FontTable) {
            commitFont();
            font_.id = parameterOr(token, 0);
        } else {
            format.font = parameterOr(token, 0);
        }
        break;
    case Action::FontSize: {
        // Missing, zero or negative sizes give kDefaultHalfPoints; other sizes are clamped to
        // kMinHalfPoints..kMaxHalfPoints.
        const int size = parameterOr(token, kDefaultHalfPoints);
        format.halfPoints =
            size > 0 ? std::clamp(size, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
        break;
    }
    case Action::Bold:
        format.bold = switchedOn(token);
        break;
    case Action::Italic:
        format.italic = switchedOn(token);
        break;
    case Action::Underline:
        format.underline = switchedOn(token);
        break;
    case Action::UnderlineNone:
        format.underline = false;
        break;
    case Action::Strike:
        format.strike = switchedOn(token);
        break;
    case Action::Foreground:
        format.foreground = std::max(parameterOr(token, 0), 0);
        break;
    case Action::Background:
        format.background = std::max(parameterOr(token, 0), 0);
        break;
    case Action::Highlight:
        format.highlight = std::max(parameterOr(token, 0), 0);
        break;
    case Action::VerticalAlign:
        format.verticalAlign = VerticalAlign(code);
        break;
    case Action::RaiseBy: {
        // Only the sign of parameter times code matters. No parameter counts as 6, so with a
        // negative code the text becomes Sub, while a parameter of 0 gives Normal.
        const int raise = parameterOr(token, 6) * code;
        format.verticalAlign = raise > 0   ? VerticalAlign::Super
                               : raise < 0 ? VerticalAlign::Sub
                                           : VerticalAlign::Normal;
        break;
    }
    case Action::Hidden:
        format.hidden = switchedOn(token);
        break;
    default:
        break;
    }
}

void Interpreter::paragraphProperty(Action action, int code, const Token& token) {
    ParaState& paragraph = state().paragraph;
    switch (action) {
    case Action::ParagraphDefaults:
        // Resets all paragraph state, table and list membership included.
        paragraph = ParaState();
        break;
    case Action::Align:
        paragraph.alignment = Alignment(code);
        break;
    case Action::LeftIndent:
        paragraph.leftIndent = indent(token);
        break;
    case Action::RightIndent:
        paragraph.rightIndent = indent(token);
        break;
    case Action::FirstIndent:
        paragraph.firstIndent = indent(token);
        break;
    case Action::SpaceBefore:
        paragraph.spaceBefore = paragraphSpace(token);
        break;
    case Action::SpaceAfter:
        paragraph.spaceAfter = paragraphSpace(token);
        break;
    case Action::Paragraph:
        if (state().destination == Destination::Text)
            endParagraph(code == 1);
        break;
    default:
        break;
    }
}

void Interpreter::tableProperty(Action action, int code, const Token& token) {
    ParaState& paragraph = state().paragraph;
    // Nested cell and row ends apply at the paragraph's depth but never below level 2. Words with
    // a non-zero code end at level 1 instead.
    const int nestedLevel = std::max(paragraph.depth(), 2);
    switch (action) {
    case Action::InTable:
        paragraph.inTable = true;
        break;
    case Action::TableDepth: {
        // Depth 0 leaves the table, but tableDepth stays at least 1: a parameter of 0 gives
        // inTable false with tableDepth 1. Larger values are clamped to kMaxTableDepth.
        const int depth = std::clamp(parameterOr(token, 1), 0, BlockLayout::kMaxTableDepth);
        paragraph.inTable = depth > 0;
        paragraph.tableDepth = std::max(depth, 1);
        break;
    }
    case Action::Cell:
        if (state().destination == Destination::Text)
            endCell(code ? 1 : nestedLevel);
        break;
    case Action::Row:
        if (state().destination == Destination::Text)
            endRow(code ? 1 : nestedLevel);
        break;
    case Action::RowDefaults:
        // Boundaries are kept per nesting level from index 1 up, and a paragraph depth of 0 uses
        // level 1's list. endRow reads the list for the level it ends.
        rowBoundaries_[std::max(paragraph.depth(), 1)].clear();
        break;
    case Action::CellBoundary: {
        QList<int>& boundaries = rowBoundaries_[std::max(paragraph.depth(), 1)];
        // Each level keeps at most kMaxColumns boundaries; further ones are dropped. Each value is
        // clamped to 0..kMaxCellBoundaryTwips.
        if (boundaries.size() < BlockLayout::kMaxColumns)
            boundaries.append(std::clamp(parameterOr(token, 0), 0, kMaxCellBoundaryTwips));
        break;
    }
    default:
        break;
    }
}

void Interpreter::documentProperty(Action action, int code, const Token& token) {
    switch (action) {
    case Action::AnsiCodePage:
        // Without a parameter the code page stays. Either code page word bumps tablesGeneration_,
        // so currentPage looks the page up again.
        tables_.ansiCodePage = parameterOr(token, tables_.ansiCodePage);
        ++tablesGeneration_;
        break;
    case Action::CharacterSet:
        tables_.ansiCodePage = code;
        ++tablesGeneration_;
        break;
    case Action::DefaultFont:
        tables_.defaultFont = parameterOr(token, 0);
        // The default font also applies at once to the group it appears in.
        state().character.font = tables_.defaultFont;
        break;
    case Action::FontCharset:
        if (state().destination == Destination::FontTable)
            font_.charset = parameterOr(token, 1);
        break;
    case Action::ColorComponent:
        if (state().destination == Destination::ColorTable) {
            const int component = std::clamp(parameterOr(token, 0), 0, 255);
            // code is this component's bit offset. With rgb 0, code 8 and value 128, rgb becomes
            // 0x8000. The other components keep their bits, and a repeated word replaces only its
            // own eight bits.
            color_.rgb = (color_.rgb & ~(0xFF << code)) | (component << code);
            color_.given = true;
        }
        break;
    default:
        break;
    }
}

} // namespace pelvano::rtf
