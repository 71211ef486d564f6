/*
 * Opens and rewrites content archives for the tool, printing a message for each failure.
 * openArchive refuses a missing file unless a new one is allowed. writeWholeArchive builds the
 * complete archive under PATH.part from caller-supplied batches and renames it over the target
 * only after every batch was added. When any step fails the .part file is removed and the target
 * is not renamed over.
 */
#include "archive_access.h"

#include "tool_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace pelvano::tool {

namespace {

std::unique_ptr<content::ContentArchive> archiveObject(const QString& path) {
    // The archive is given the absolute directory of its file.
    return std::make_unique<content::ContentArchive>(QFileInfo(path).absolutePath());
}

bool renameOver(const QString& from, const QString& to) {
    std::error_code error;
    // std::filesystem::rename replaces an existing target. encodeName gives the path in the local
    // 8-bit form that std::filesystem expects here.
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    if (error)
        printError(QStringLiteral("Could not write \"%1\": %2")
                       .arg(QDir::toNativeSeparators(to), QString::fromStdString(error.message())));
    return !error;
}

} // namespace

QString couldNotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Could not open \"%1\"! %2").arg(QFileInfo(path).fileName(), reason);
}

std::unique_ptr<content::ContentArchive> openArchive(const QString& path, bool mayBeNew) {
    if (!mayBeNew && !QFileInfo::exists(path)) {
        printError(QStringLiteral("\"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    auto archive = archiveObject(path);
    if (!archive->openPath(path)) {
        printError(couldNotOpenMessage(path, archive->errorString()));
        return nullptr;
    }
    return archive;
}

bool writeWholeArchive(const QString& path, const std::function<ArchiveEntries()>& nextBatch,
                       const content::ArchivePassword& password) {
    const QString partPath = path + QStringLiteral(".part");
    // A .part file left by an earlier failed run is removed, so the new archive starts empty.
    QFile::remove(partPath);
    auto archive = archiveObject(partPath);
    bool written = archive->openPath(partPath);
    // The loop stops at the first empty batch or the first failed addEntries; after a failure no
    // further batch is requested.
    for (ArchiveEntries batch = nextBatch(); written && !batch.empty(); batch = nextBatch())
        written = archive->addEntries(batch, password);
    if (!written)
        printError(QStringLiteral("Could not write \"%1\": %2")
                       .arg(QDir::toNativeSeparators(path), archive->errorString()));
    // The archive object is destroyed before its file is renamed or removed.
    archive.reset();
    if (written && renameOver(partPath, path))
        return true;
    QFile::remove(partPath);
    return false;
}

bool writeWholeArchive(const QString& path, ArchiveEntries entries,
                       const content::ArchivePassword& password) {
    return writeWholeArchive(
        path, [&entries] { return std::exchange(entries, {}); }, password);
}

} // namespace pelvano::tool
