#pragma once

#include <QString>
#include <QStringList>

namespace pelvano::output {

// A longer body is cut at a paragraph end: mail programs take their body on the command
// line, and the whole text travels in the attachment anyway.
inline constexpr qsizetype kMailBodyLimit = 16000;

// The attachment's file name: the title with ".rtf" appended, path separators and NULs
// replaced by '_'. An empty title gives ".rtf". A title too long for a file name is cut, at
// a character boundary, to what fits with the temporary name the file is written under.
QString attachmentFileName(const QString& title);
// The most bytes a file name may take (NAME_MAX of the usual Linux file systems).
inline constexpr qsizetype kMaxFileNameBytes = 255;

// The plain text as the mail's body: unchanged up to kMailBodyLimit characters, else cut at
// the last paragraph end that leaves room for a closing line saying the whole text is
// attached.
QString mailBody(const QString& plainText);

// xdg-email's arguments for a new mail without recipient; an empty subject or body is left
// out, since xdg-email refuses empty values.
QStringList mailArguments(const QString& subject, const QString& body, const QString& attachment);

} // namespace pelvano::output
