/*
 * Keeps current in step with the control words written to body.
 */
#include "writer_context.h"

namespace pelvano::rtf {

void WriterContext::switchTo(const RunFormat& run) {
    writeRunFormatChange(body, current, run);
    current = run;
}

} // namespace pelvano::rtf
