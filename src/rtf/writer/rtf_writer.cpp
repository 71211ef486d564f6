#include "rtf/rtf_document.h"

#include "flow_writer.h"
#include "writer_context.h"

#include <QTextDocument>

namespace pelvano::rtf {

namespace {

// {\rtf1 ...} with the font table, the colour table when colours are used, and the view
// properties, each on the line the rich-edit control gives it.
QByteArray assemble(const WriterContext& context) {
    RtfOutput out;
    out.openGroup();
    out.controlWord("\\rtf1");
    out.controlWord("\\ansi");
    out.controlWord("\\ansicpg", 1254);
    out.controlWord("\\deff", 0);
    out.controlWord("\\deflang", 1055);
    context.fonts.write(out);
    out.lineBreak();
    if (!context.colors.isEmpty()) {
        context.colors.write(out);
        out.lineBreak();
    }
    out.controlWord("\\viewkind", 4);
    out.controlWord("\\uc", 1);
    out.append(context.body);
    out.closeGroup();
    out.lineBreak();
    return out.bytes();
}

} // namespace

QByteArray writeDocument(const QTextDocument& document) {
    WriterContext context{document, {}, {}, {}, {}};
    // The document's own font is font 0, the one \deff0 names.
    context.fonts.index(document.defaultFont());
    writeFlow(context, document.rootFrame()->begin(), 0, ParagraphEnd::Paragraph);
    return assemble(context);
}

} // namespace pelvano::rtf
