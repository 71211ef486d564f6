#pragma once

#include "mail_folder.h"
#include <QByteArray>
#include <QObject>

#include <QString>

#include <functional>

namespace pelvano::output {

// What a new mail carries: the list header as subject, the viewer's plain text as body and
// its RTF as an attachment named after the title.
struct MailRequest {
    QString subject;
    QString plainText;
    QString title;
    QByteArray rtf;
};

// Opens a new mail in the desktop's mail program through xdg-email. The program runs on
// its own: nothing waits for it, and its answer arrives as a signal. It gets the program's
// environment without our own variables (PELVANO_PASSWORD and the like). Each mail's
// attachment lives in a subfolder of a private MailFolder kept until this object goes (at
// exit), since the mail program may read it long after xdg-email has returned.
class MailClient final : public QObject {
    Q_OBJECT
public:
    explicit MailClient(QObject* parent = nullptr);
    ~MailClient() override;
    MailClient(const MailClient&) = delete;
    MailClient& operator=(const MailClient&) = delete;

    // Told when xdg-email is missing or fails, with a message naming the attachment, which
    // is kept. May be empty.
    using FailureHandler = std::function<void(const QString& message)>;

    // Writes the attachment and starts xdg-email. False, with *message saying why, when the
    // attachment cannot be written; then nothing is started.
    bool compose(const MailRequest& request, FailureHandler failed, QString* message);

private:
    QString newMailFolder(QString* reason);
    void start(const QStringList& arguments, const QString& attachment, FailureHandler failed);

    MailFolder folder_;
    int mails_ = 0;
};

} // namespace pelvano::output
