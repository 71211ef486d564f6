/*
 * Builds the parts of an xdg-email call: the attachment's file name, the body cut to a limit, and
 * the argument list.
 */
#include "output/mail_message.h"

namespace pelvano::output {

namespace {

constexpr const char* kAttachedNote = "\n\n(Metnin tamamı ekteki dosyadadır.)";

} // namespace

QString attachmentFileName(const QString& title) {
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    return name + QStringLiteral(".rtf");
}

QString mailBody(const QString& plainText) {
    if (plainText.size() <= kMailBodyLimit)
        return plainText;
    const QString note = QString::fromUtf8(kAttachedNote);
    const qsizetype room = kMailBodyLimit - note.size();
    // lastIndexOf searches back from room, and the newline found is dropped, since the note brings
    // its own blank line. A newline at 0, or none at all, would leave nothing, so the text is cut
    // at room.
    qsizetype end = plainText.lastIndexOf(QLatin1Char('\n'), room);
    if (end <= 0)
        end = room;
    return plainText.left(end) + note;
}

QStringList mailArguments(const QString& subject, const QString& body, const QString& attachment) {
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    arguments << QStringLiteral("--attach") << attachment;
    return arguments;
}

} // namespace pelvano::output
