#include "content/archive/archive_password.h"
#include "content/archive/content_archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Each input is written as an archive file and opened: its directory listed by our own
// central-directory reader, then every entry extracted with a fixed password, read directly
// and, where the direct read passes or finds something amiss, through libzip.
// Entries are read up to 1 MiB, as a window reads up to its own limit, so that one input
// cannot spend the run inflating.
namespace {

constexpr qint64 kMaxEntryBytes = 1 << 20;
// scripts/fuzz encrypts a seed archive with it, so that decryption is reached.
constexpr char kPassword[] = "fuzz parolasi";

QString archivePath() {
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder.filePath(QStringLiteral("fuzz.dan"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "archive_directory_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Every damaged input would log its reason; the run only needs the sanitizers' findings.
    QLoggingCategory::setFilterRules(QStringLiteral("pelvano.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = archivePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    pelvano::content::ContentArchive archive(QString{});
    if (!archive.openPath(path))
        return 0;
    const pelvano::content::ArchivePassword password{QByteArray(kPassword)};
    for (const QString& name : archive.listEntries()) {
        archive.entrySize(name);
        archive.extractEntry(name, password, kMaxEntryBytes);
    }
    return 0;
}
