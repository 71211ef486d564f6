#include "mail_message.h"

#include "content/archive/atomic_file_write.h"

#include <QFile>

namespace pelvano::output {

namespace {

constexpr const char* kAttachedNote = "\n\n(Metnin tamamı ekteki dosyadadır.)";

} // namespace

QString attachmentFileName(const QString& title) {
    const QString suffix = QStringLiteral(".rtf");
    // The attachment is written under its name with the temporary mark of every save.
    const qsizetype room = kMaxFileNameBytes - content::temporaryPathFor(QString()).size() -
                           QFile::encodeName(suffix).size();
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    // Every character takes a byte at least, so no more than `room` of them can fit.
    name.truncate(room + 1);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    while (QFile::encodeName(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name + suffix;
}

QString mailBody(const QString& plainText) {
    if (plainText.size() <= kMailBodyLimit)
        return plainText;
    const QString note = QString::fromUtf8(kAttachedNote);
    const qsizetype room = kMailBodyLimit - note.size();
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
