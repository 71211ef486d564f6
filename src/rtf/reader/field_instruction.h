#pragma once

#include <QString>
#include <QStringView>

// Field instructions (\fldinst) as Word and the rich-edit control write them.
namespace pelvano::rtf {

// The target of a HYPERLINK field ("url", or "#bookmark" for \l "bookmark"); empty for other
// fields.
QString hyperlinkTarget(QStringView instruction);

} // namespace pelvano::rtf
