#pragma once

#include <QString>
#include <QUrl>

class QTextDocument;
class QTextEdit;

namespace pelvano::reading {

// Marks every web address (http://, https://, www.) and mail address of the document's text
// as a link: anchor, blue, underlined. Call it with undo switched off; it leaves the
// modified flag to the caller.
void applyLinkFormats(QTextDocument& document);

// What opening a link's href hands to the desktop: "www." gains "http://", a bare mail
// address gains "mailto:".
QUrl linkTarget(const QString& href);

// The href of the focused link: the link the first selected character belongs to, or with
// nothing selected the link of the character after the caret; empty when that is no link.
QString anchorAtCaret(const QTextEdit& viewer);

} // namespace pelvano::reading
