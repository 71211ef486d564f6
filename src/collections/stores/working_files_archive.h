#pragma once

#include "content/archive/archive_password.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::collections {

// Why a working file cannot have this name: empty, a folder separator, a control character
// or a character outside code page 1254. Nothing when the name is fine.
std::optional<QString> workingFileNameProblem(const QString& name);

// "Cannot create file "%1". %2": the message for a name or a file that cannot be written.
QString cannotCreateFileText(const QString& name, const QString& reason);

// The user's working files in "aa.dan", read and written with the section password. Every
// change is one rewrite of the file through a temporary file: a failure leaves the old file.
class WorkingFilesArchive {
public:
    WorkingFilesArchive(content::ContentArchive& archive, content::ArchivePassword password);

    // The names in list order; nothing when the archive cannot be read (a missing archive
    // has no working files yet).
    std::optional<QStringList> list();
    bool contains(const QString& name);
    // Stores the document under the name, replacing a working file of that name; the first
    // store creates the archive. A refused name or a damaged archive writes nothing.
    bool store(const QString& name, const QByteArray& document, QString* error = nullptr);
    bool remove(const QString& name, QString* error = nullptr);

private:
    bool open(QString* error);

    content::ContentArchive& archive_;
    content::ArchivePassword password_;
};

} // namespace pelvano::collections
