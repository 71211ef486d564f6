/*
 * Fills the shared document tables while their destinations are read. Font and colour table text
 * arrives through fontTableText and colorTableText, and list words through listProperty. Each
 * pending entry reaches tables_ only when a terminator or the start of the next entry commits it.
 * Font commits bump tablesGeneration_, which makes currentPage look the code page up again.
 */
#include "interpreter.h"

#include "field_instruction.h"

#include <algorithm>

namespace pelvano::rtf {
namespace {

// Font names stop growing at 256 characters; later characters are dropped, not treated as an
// error.
constexpr qsizetype kMaxFontName = 256;
constexpr int kMaxListLevels = 9;

} // namespace

// A semicolon ends the entry. Name characters count only once a font number has set font_.id, so
// text before the first font word is dropped.
void Interpreter::fontTableText(QStringView text) {
    for (QChar c : text) {
        if (c == u';') {
            commitFont();
        } else if (font_.id >= 0 && font_.name.size() < kMaxFontName) {
            font_.name.append(c);
        }
    }
}

// Only semicolons matter here. Each one appends one entry: the colour built from component words
// if any came, else an invalid QColor. So a table opening with ';' has an invalid colour at index
// 0.
void Interpreter::colorTableText(QStringView text) {
    for (QChar c : text) {
        if (c != u';')
            continue;
        tables_.colors.append(color_.given ? QColor::fromRgb(QRgb(color_.rgb)) : QColor());
        color_ = PendingColor();
    }
}

// Runs both at ';' and when the next font number starts an entry. The pending font is always
// reset, so its charset falls back to 1 for the next entry.
void Interpreter::commitFont() {
    if (font_.id >= 0) {
        tables_.fonts.insert(font_.id, FontEntry{fontFamily(font_.name), font_.charset});
        ++tablesGeneration_;
    }
    font_ = PendingFont();
}

void Interpreter::commitList() {
    if (list_.id >= 0)
        tables_.listLevels.insert(list_.id, list_.levels);
    list_ = PendingList();
}

void Interpreter::commitOverride() {
    if (override_.listId >= 0 && override_.override >= 0)
        tables_.listOverrides.insert(override_.override, override_.listId);
    override_ = PendingOverride();
}

// Returns the new entry's index in tables_.links, or -1 when the instruction yields no target.
// Each call appends, so a repeated target gets a second index.
int Interpreter::linkOf(const QString& instruction) {
    const QString target = hyperlinkTarget(instruction);
    if (target.isEmpty())
        return -1;
    tables_.links.append(target);
    return int(tables_.links.size() - 1);
}

void Interpreter::listProperty(Action action, int code, const Token& token) {
    const Destination destination = state().destination;
    ListRef& list = state().paragraph.list;
    const int parameter = std::max(token.hasParameter ? token.parameter : 0, 0);
    switch (action) {
    case Action::ListOverride:
        if (destination == Destination::ListOverrides) {
            override_.override = parameter;
        } else {
            list.source = ListRef::Source::Override;
            list.override = parameter;
        }
        break;
    case Action::ListLevel:
        list.level = std::min(parameter, kMaxListLevels - 1);
        break;
    case Action::NumberingKind:
        if (destination == Destination::Numbering) {
            list.kind = NumberingKind(code);
            // Outline numbering takes its level from a one-based parameter: 3 gives level 2, and 0
            // is clamped to 0.
            if (list.kind == NumberingKind::Outline)
                list.level = std::clamp(parameter - 1, 0, kMaxListLevels - 1);
        }
        break;
    case Action::NumberingStyle:
        if (destination == Destination::Numbering)
            list.numberStyle = code;
        break;
    case Action::ListDefinition:
        if (destination == Destination::ListTable)
            commitList();
        break;
    case Action::ListLevelDefinition:
        if (destination == Destination::ListTable && list_.levels.size() < kMaxListLevels)
            list_.levels.append(0);
        break;
    case Action::ListId:
        if (destination == Destination::ListTable)
            list_.id = parameter;
        else if (destination == Destination::ListOverrides)
            override_.listId = parameter;
        break;
    case Action::LevelNumberFormat:
        if (destination == Destination::ListTable && !list_.levels.isEmpty())
            list_.levels.last() = parameter;
        break;
    case Action::ListOverrideEntry:
        if (destination == Destination::ListOverrides)
            commitOverride();
        break;
    default:
        break;
    }
}

} // namespace pelvano::rtf
