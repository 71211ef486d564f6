/*
 * Writes a block's text one fragment at a time. Before each fragment's text it switches the
 * character properties, and it tells a HyperlinkField the fragment's link target before anything
 * of that fragment is written.
 */
#include "run_writer.h"

#include "hyperlink_field.h"
#include "picture_writer.h"
#include "writer_context.h"

#include <QTextBlock>

namespace pelvano::rtf {

namespace {

void writeFragment(WriterContext& context, const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    if (!format.isImageFormat()) {
        context.switchTo(format);
        context.body.text(fragment.text());
        return;
    }
    // Equal neighbouring images share one fragment, one object character each.
    for (int i = 0; i < fragment.length(); ++i)
        writePicture(context, format.toImageFormat());
}

} // namespace

void writeRuns(WriterContext& context, const QTextBlock& block) {
    // A block's length counts its paragraph separator, so a length of 1 means there is no text.
    if (block.length() <= 1) {
        context.switchTo(block.charFormat());
        return;
    }
    HyperlinkField link(context);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Called for every fragment, images included, so a picture inside a link stays within the
        // link's field.
        link.moveTo(fragment.charFormat().anchorHref());
        writeFragment(context, fragment);
    }
}

} // namespace pelvano::rtf
