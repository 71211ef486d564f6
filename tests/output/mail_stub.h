#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pelvano::output::testing {

// An xdg-email first on PATH that records its arguments and exits with a chosen status;
// PATH is restored when the stub goes.
class MailStub {
public:
    explicit MailStub(int exitStatus = 0);
    ~MailStub();
    MailStub(const MailStub&) = delete;
    MailStub& operator=(const MailStub&) = delete;

    // The arguments of the last run; empty before any.
    QStringList arguments() const;
    // The environment of the last run, one NAME=VALUE a line; empty before any.
    QStringList environment() const;
    bool ran() const;
    // PATH without the stub or any other xdg-email.
    void hideMailProgram();

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

} // namespace pelvano::output::testing
