/*
 * Puts a fake xdg-email first on PATH for a MailStub's lifetime. The constructor writes a shell
 * script into the stub's temporary folder and prepends that folder to PATH. The script records its
 * arguments and environment there, and the accessors read those records back. Arguments go to
 * "part" and are renamed to "record" only when complete, so ran() and arguments() never see a
 * half-written list.
 */
#include "mail_stub.h"

#include <QFile>

namespace pelvano::output::testing {

namespace {

// Each argument ends in a NUL, so that line breaks in the body survive.
constexpr const char* kScript = "#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"%1/part\"\n"
                                "env > \"%1/environment\"\n"
                                "mv \"%1/part\" \"%1/record\"\n"
                                "[ %2 -eq 0 ] || echo 'stub refused' >&2\n"
                                "exit %2\n";

} // namespace

MailStub::MailStub(int exitStatus) : oldPath_(qgetenv("PATH")) {
    QFile script(dir_.filePath(QStringLiteral("xdg-email")));
    script.open(QIODevice::WriteOnly);
    // %1 becomes the folder path and %2 the exit status, which also decides whether the script
    // writes its refusal to standard error.
    script.write(QString::fromLatin1(kScript).arg(dir_.path()).arg(exitStatus).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ':' + oldPath_);
}

MailStub::~MailStub() {
    qputenv("PATH", oldPath_);
}

QStringList MailStub::arguments() const {
    QFile record(dir_.filePath(QStringLiteral("record")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray& argument : record.readAll().split('\0'))
        arguments << QString::fromUtf8(argument);
    // A NUL follows every argument, so the split leaves one empty piece after the last; "a\0b\0"
    // gives a, b and an empty string, which is dropped here.
    arguments.removeLast();
    return arguments;
}

QStringList MailStub::environment() const {
    QFile record(dir_.filePath(QStringLiteral("environment")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool MailStub::ran() const {
    return QFile::exists(dir_.filePath(QStringLiteral("record")));
}

void MailStub::hideMailProgram() {
    // PATH names a folder the stub never creates, so no program is found there; the destructor
    // still restores the old PATH.
    qputenv("PATH", dir_.filePath(QStringLiteral("empty")).toUtf8());
}

} // namespace pelvano::output::testing
