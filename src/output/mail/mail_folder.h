#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace pelvano::output {

// The private folder the attachments of this run's mails live in: "pelvano-mail-XXXXXX" under
// $XDG_RUNTIME_DIR when it is set, else under the temporary folder. It is made when the first
// mail needs it and removed when this object goes (at exit). While it lives, it holds a lock
// on the file ".lock" inside it; the folders of runs that were killed hold none, and they are
// removed when this one is made.
class MailFolder {
public:
    MailFolder() = default;
    ~MailFolder();
    MailFolder(const MailFolder&) = delete;
    MailFolder& operator=(const MailFolder&) = delete;

    // The folder, made on first use; empty, with the reason in *reason, when it cannot be made.
    QString path(QString* reason);
    // Where the folder is made.
    static QString base();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    int lock_ = -1;
};

} // namespace pelvano::output
