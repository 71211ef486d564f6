/*
 * Starts a new mail in the desktop mail program. compose writes the RTF attachment into a fresh
 * numbered subfolder of the private mail folder, then start launches xdg-email without waiting on
 * it. Failures of the launched program reach the caller's handler from the process's signals, and
 * the destructor lets still-running mail programs outlive the client.
 */
#include "mail_client.h"

#include "mail_message.h"
#include "output/core/export_file.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace pelvano::output {

namespace {

QString failureText(const QString& reason, const QString& attachment) {
    return QStringLiteral("E-posta programı açılamadı: %1\nBelge şu dosyada duruyor: %2")
        .arg(reason, QDir::toNativeSeparators(attachment));
}

// The mail program and whatever it starts need nothing of ours, least of all a password.
QProcessEnvironment mailEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every variable whose name starts with PELVANO_ is dropped; the rest of the system
    // environment is passed on.
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("PELVANO_")))
            environment.remove(name);
    }
    return environment;
}

} // namespace

MailClient::MailClient(QObject* parent) : QObject(parent) {}

MailClient::~MailClient() {
    // A mail program still running when the program ends is left running: deleting its
    // QProcess would kill it and with it the user's new mail.
    for (QProcess* process : findChildren<QProcess*>()) {
        // Disconnecting keeps the handlers from running after the client is gone, and clearing the
        // parent keeps QObject's child deletion from destroying the process.
        if (process->state() != QProcess::NotRunning) {
            process->disconnect();
            process->setParent(nullptr);
        }
    }
}

QString MailClient::newMailFolder(QString* reason) {
    const QString folder = folder_.path(reason);
    if (folder.isEmpty())
        return {};
    // Subfolders are numbered 1, 2, 3 in the order mails are made in this run; the count rises
    // even when making the subfolder fails.
    const QString path = QDir(folder).filePath(QString::number(++mails_));
    if (!QDir().mkpath(path)) {
        *reason = QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    return path;
}

bool MailClient::compose(const MailRequest& request, FailureHandler failed, QString* message) {
    QString reason;
    const QString folder = newMailFolder(&reason);
    // When no subfolder could be made, the path under the base folder is built only so the message
    // can name a file.
    const QString attachment = QDir(folder.isEmpty() ? MailFolder::base() : folder)
                                   .filePath(attachmentFileName(request.title));
    if (folder.isEmpty() || !writeFileAtomically(attachment, request.rtf, &reason)) {
        *message = cannotCreateText(attachment, reason);
        return false;
    }
    start(mailArguments(request.subject, mailBody(request.plainText), attachment), attachment,
          std::move(failed));
    return true;
}

void MailClient::start(const QStringList& arguments, const QString& attachment,
                       FailureHandler failed) {
    auto* process = new QProcess(this);
    // Standard output goes to the program's own, while standard error stays readable for the
    // finished handler.
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process->setProcessEnvironment(mailEnvironment());
    connect(process, &QProcess::errorOccurred, this,
            [process, attachment, failed](QProcess::ProcessError error) {
                // Only a failed start is handled here; a process that started reports through
                // finished, which deletes it.
                if (error != QProcess::FailedToStart)
                    return;
                if (failed)
                    failed(failureText(process->errorString(), attachment));
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [process, attachment, failed](int exitCode, QProcess::ExitStatus status) {
                const QString problem =
                    QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                // A crash or a non-zero exit code counts as failure; the trimmed standard error is
                // the reason, or a text with the exit code when it is empty.
                if (failed && (status != QProcess::NormalExit || exitCode != 0)) {
                    failed(failureText(problem.isEmpty()
                                           ? QStringLiteral("xdg-email %1 ile bitti").arg(exitCode)
                                           : problem,
                                       attachment));
                }
                process->deleteLater();
            });
    process->start(QStringLiteral("xdg-email"), arguments);
}

} // namespace pelvano::output
