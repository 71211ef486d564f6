/*
 * Drives the reading of RTF data. It checks for an opening group with \rtf, then loops over
 * tokens, keeping a stack in which each opened group starts as a copy of its parent's state. A
 * closing group passes the closed and parent states to groupClosed, which commits font, list and
 * override entries, inserts pictures and carries numbering up to the parent. Reading stops at the
 * end of the data, when the outermost group closes, or when the sink wants no more input. finish
 * then closes any open groups and writes out the last run and paragraph.
 */
#include "interpreter.h"

#include "content_sink.h"
#include "field_instruction.h"
#include "rtf/log.h"

namespace pelvano::rtf {
namespace {

// Setting bit 0x20 lowercases ASCII letters, so "RTF" and "rtf" both match.
bool isRtfWord(std::string_view name) {
    return name.size() == 3 && (name[0] | 0x20) == 'r' && (name[1] | 0x20) == 't' &&
           (name[2] | 0x20) == 'f';
}

} // namespace

Interpreter::Interpreter(ContentSink& sink, DocumentTables& tables)
    : sink_(sink), tables_(tables), formatted_(sink.wantsFormatting()), layout_(sink) {}

// Returns false before touching the sink unless the data starts with { followed by \rtf. The
// bottom stack entry stands for the document group.
bool Interpreter::read(QByteArrayView data) {
    tokenizer_.emplace(data);
    if (tokenizer_->next().kind != Token::Kind::GroupOpen)
        return false;
    const Token first = tokenizer_->next();
    if (first.kind != Token::Kind::Word || !isRtfWord(first.text))
        return false;
    stack_.emplace_back();
    run();
    finish();
    return true;
}

void Interpreter::run() {
    // Checked before every token, so a sink that stops wanting input ends the loop at once.
    while (!ended_ && sink_.wantsMore()) {
        const Token token = tokenizer_->next();
        switch (token.kind) {
        case Token::Kind::End:
            return;
        case Token::Kind::GroupOpen:
            openGroup();
            break;
        case Token::Kind::GroupClose:
            if (!closeGroup())
                return;
            break;
        case Token::Kind::Word:
            controlWord(token.text, token);
            break;
        case Token::Kind::Symbol: {
            const char symbol = char(token.byte);
            // A control symbol is looked up as a one-character name, which is how the table stores
            // symbols.
            controlWord(std::string_view(&symbol, 1), token);
            break;
        }
        case Token::Kind::Hex:
            textByte(token.byte);
            break;
        case Token::Kind::Text:
            textBytes(token.text);
            break;
        case Token::Kind::Binary:
            // Binary data counts as one unit against skip_. Otherwise it is kept only while inside
            // a picture.
            if (skip_ > 0)
                --skip_;
            else if (state().destination == Destination::Picture)
                picture_.bytes.append(token.text.data(), qsizetype(token.text.size()));
            break;
        }
    }
}

void Interpreter::openGroup() {
    // Group boundaries cancel any pending skip count, a \* flag and an unpaired high surrogate.
    skip_ = 0;
    ignorable_ = false;
    highSurrogate_ = 0;
    // At kMaxGroupDepth a further group is skipped unread and counted, so the stack never grows
    // past the limit.
    if (int(stack_.size()) >= kMaxGroupDepth) {
        ++deepGroupsSkipped_;
        drop(Dropped::DeepGroups);
        tokenizer_->skipGroup();
        return;
    }
    stack_.push_back(stack_.back());
}

bool Interpreter::closeGroup() {
    skip_ = 0;
    ignorable_ = false;
    highSurrogate_ = 0;
    // Closing the outermost group ends reading: run() returns on false.
    if (stack_.size() == 1)
        return false;
    // Worked out before the pop: an object ends when the group at its recorded stack depth closes.
    const bool objectEnds = object_ && stack_.size() == object_->level;
    const GroupState closed = stack_.back();
    stack_.pop_back();
    groupClosed(closed, stack_.back());
    if (objectEnds)
        finishObject(!truncated_);
    return true;
}

void Interpreter::skipGroup() {
    const bool complete = tokenizer_->skipGroup();
    // Skipping the document group itself ends reading.
    if (stack_.size() == 1) {
        ended_ = true;
        return;
    }
    // A picture group cut short still stands for its picture, as it does unread in plain text.
    const bool picture = state().destination == Destination::Picture &&
                         stack_[stack_.size() - 2].destination != Destination::Picture;
    const bool objectEnds = object_ && stack_.size() == object_->level;
    const int field = state().field;
    stack_.pop_back();
    // A field opened inside the skipped group is removed by trimming fields_ back to the parent's
    // field index.
    if (field != state().field)
        fields_.resize(std::max(state().field + 1, 0));
    if (picture) {
        picture_.original = groupTail(pictureStart_, complete);
        insertPicture();
    }
    if (objectEnds)
        finishObject(complete);
}

QByteArrayView Interpreter::groupTail(const char* start, bool complete) const {
    if (!complete || !start)
        return {};
    return QByteArrayView(start, tokenizer_->position());
}

// Only what the document would show counts: hidden text and other destinations are not shown.
void Interpreter::drop(Dropped content) {
    if (state().destination == Destination::Text && !state().character.hidden)
        dropped_ |= content;
}

void Interpreter::groupClosed(const GroupState& closed, GroupState& parent) {
    switch (closed.destination) {
    case Destination::FontTable:
        commitFont();
        break;
    case Destination::ListTable:
        // Nested groups inside a table keep its destination, so only closing the outermost one
        // commits the entry.
        if (parent.destination != Destination::ListTable)
            commitList();
        break;
    case Destination::ListOverrides:
        if (parent.destination != Destination::ListOverrides)
            commitOverride();
        break;
    case Destination::Picture:
        if (parent.destination != Destination::Picture) {
            picture_.original = groupTail(pictureStart_, !truncated_);
            insertPicture();
        }
        break;
    case Destination::Field:
        // The writer keeps hyperlinks only; any other field leaves just its result.
        if (closed.field != parent.field && hyperlinkTarget(fields_[closed.field]).isEmpty())
            drop(Dropped::Fields);
        break;
    case Destination::Numbering:
        // The list reference set inside the numbering group would vanish with the popped state, so
        // it is copied to the enclosing paragraph.
        if (parent.destination != Destination::Numbering)
            parent.paragraph.list = closed.paragraph.list;
        break;
    default:
        break;
    }
    if (closed.field != parent.field)
        fields_.resize(std::max(parent.field + 1, 0));
}

void Interpreter::finish() {
    // Data that ends inside groups closes them, so that a picture or table read so far is kept.
    const GroupState innermost = state();
    // Marks the pictures and objects closed from here on as incomplete groups.
    truncated_ = true;
    while (stack_.size() > 1)
        closeGroup();
    flushRun();
    // A final paragraph with no closing \par still gets its format, unless a break is already
    // pending or the layout is not at that paragraph's table depth.
    if (!layout_.hasPendingBreak() && layout_.isReadyFor(innermost.paragraph.depth()))
        sink_.formatBlock(innermost.paragraph, innermost.character);
    layout_.finish();
    if (deepGroupsSkipped_ > 0)
        qCDebug(lcRtf) << "Skipped" << deepGroupsSkipped_ << "groups nested deeper than"
                       << kMaxGroupDepth;
}

} // namespace pelvano::rtf
