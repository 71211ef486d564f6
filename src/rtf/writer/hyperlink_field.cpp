#include "hyperlink_field.h"

#include "writer_context.h"

namespace pelvano::rtf {

void HyperlinkField::moveTo(const QString& target) {
    if (target == openTarget)
        return;
    if (!openTarget.isEmpty())
        close();
    if (!target.isEmpty())
        open(target);
}

void HyperlinkField::open(const QString& target) {
    RtfOutput& out = context.body;
    out.openGroup();
    out.controlWord("\\field");
    out.symbol("{\\*");
    out.controlWord("\\fldinst");
    out.symbol("{");
    // The quote would end the target early; it is not a character a URL holds unescaped.
    out.text(QStringLiteral("HYPERLINK \"%1\"").arg(QString(target).replace('"', "%22")));
    out.symbol("}}{");
    out.controlWord("\\fldrslt");
    out.openGroup();
    openTarget = target;
    formatBefore = context.current;
}

void HyperlinkField::close() {
    context.body.symbol("}}}");
    context.current = formatBefore;
    openTarget.clear();
}

} // namespace pelvano::rtf
