#pragma once

#include <QString>
#include <QUrl>

class QTextDocument;

namespace pelvano::reading {

// Marks every web address (http://, https://, www.) and mail address of the document's text
// as a link: anchor, blue, underlined. Call it with undo switched off; it leaves the
// modified flag to the caller.
void applyLinkFormats(QTextDocument& document);

// What opening a link's href hands to the desktop: "www." gains "http://", a bare mail
// address gains "mailto:".
QUrl linkTarget(const QString& href);

} // namespace pelvano::reading
