#pragma once

#include "color_table.h"
#include "font_table.h"
#include "rtf_output.h"
#include "run_format.h"

class QTextDocument;

namespace pelvano::rtf {

// What the parts of the writer share while one document is written: the body written so
// far, the tables it fills, and the character properties in force at the end of the body.
struct WriterContext {
    const QTextDocument& document;
    RtfOutput body;
    FontTable fonts;
    ColorTable colors;
    RunFormat current;

    // Writes what differs from the properties in force and makes \a run the new ones.
    void switchTo(const RunFormat& run);
    void switchTo(const QTextCharFormat& format) { switchTo(runFormatOf(format, *this)); }
};

} // namespace pelvano::rtf
