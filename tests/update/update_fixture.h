#pragma once

#include "content/install/install_settings.h"
#include "update/core/update_report.h"
#include "update/core/update_request.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>
#include <vector>

namespace pelvano::testing {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// tests/update/update_server.py on 127.0.0.1 at a port of its choosing, serving root(). It is
// stopped by its process id when the object dies.
class TestUpdateServer {
public:
    TestUpdateServer();
    ~TestUpdateServer();
    TestUpdateServer(const TestUpdateServer&) = delete;
    TestUpdateServer& operator=(const TestUpdateServer&) = delete;

    bool start();
    QString root() const { return root_.path(); }
    QUrl base() const;
    // Faults by file name, as the server's --faults file holds them.
    void setFaults(const QJsonObject& faults);
    // "METHOD PATH" of every request since the last clear.
    QStringList requests() const;
    void clearRequests();
    // No files, no faults, no requests: ready for the next test.
    void reset();

private:
    QTemporaryDir root_;
    QTemporaryDir files_;
    QProcess process_;
    int port_ = 0;
};

// A program folder with installation settings beside an update server, which it empties:
// archives are written into either with the password of their role.
class UpdateFixture {
public:
    explicit UpdateFixture(TestUpdateServer& server);

    QString folder() const { return program_.path(); }
    const content::InstallSettings& settings() const { return settings_; }
    TestUpdateServer& server;

    void writeLocal(const QString& name, const Entries& entries);
    void writeServed(const QString& name, const Entries& entries);
    // Every archive of the update list, the same locally and on the server.
    void writeEqualLibrary();
    // Names the public key in the folder's pelvano.ini, as [Update] PublicKey.
    void setPublicKey(const QByteArray& publicKey);
    // Writes NAME.sig beside the served archive: its signature by the secret key.
    void signServed(const QString& name, const QByteArray& secretKey);
    // A request for just these names, with their passwords, against the server.
    update::UpdateRequest request(const QStringList& names) const;
    // Runs the request to its end through an update job.
    update::RunReport run(const update::UpdateRequest& request) const;
    // Every file of the program folder but the update log, with its bytes.
    QMap<QString, QByteArray> localFiles() const;

private:
    QTemporaryDir program_;
    content::InstallSettings settings_;
};

// Writes an archive with every entry encrypted with the password of the name's role.
void writeArchive(const QString& path, const content::ArchivePassword& password,
                  const Entries& entries);
QByteArray fileBytes(const QString& path);

} // namespace pelvano::testing
