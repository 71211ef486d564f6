#pragma once

#include <QByteArray>
#include <QString>

namespace pelvano::bench {

// A document as the rich-edit control writes Turkish legislation: \ansicpg1254, \fcharset162,
// Turkish letters as \'xx, headings, bold and coloured runs, bullets and a link, about `size`
// bytes. The same seed gives the same document.
QByteArray richEditDocument(int size, unsigned seed);

// The same kind of content as HTML (UTF-8), for converting with another program.
QString htmlDocument(int size, unsigned seed);

} // namespace pelvano::bench
