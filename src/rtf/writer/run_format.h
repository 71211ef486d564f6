#pragma once

#include <QTextCharFormat>

namespace pelvano::rtf {

class RtfOutput;
struct WriterContext;

// The character properties the RTF keeps for a run, as table indices and half-points.
// The defaults are RTF's own after \plain, except font and size, which start unknown so
// that the first run states them.
struct RunFormat {
    enum class Position { Normal, Super, Sub };

    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    int highlight = 0;
    Position position = Position::Normal;

    bool operator==(const RunFormat&) const = default;
};

// The run properties of a character format without its view mark, unset ones taken from the
// document's font.
RunFormat runFormatOf(const QTextCharFormat& shown, WriterContext& context);

// Writes the control words that turn \a from into \a to, nothing for equal properties.
void writeRunFormatChange(RtfOutput& out, const RunFormat& from, const RunFormat& to);

} // namespace pelvano::rtf
