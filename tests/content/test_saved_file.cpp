#include "content/install/install_settings.h"
#include "content/install/saved_file.h"
#include "support/special_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QRandomGenerator>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelvano::content;

namespace {

// While it lives, files of this process cannot grow beyond `bytes`: a write past it fails
// with EFBIG ("File too large") the way a full disk fails with ENOSPC, instead of the
// signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read");
}

using Writer = std::function<bool(const QString& folder, QString* error)>;
using pelvano::testing::SpecialFile;

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t kindOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(LinkHandling)

class SavedFileTest final : public QObject {
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("limit");
        const Writer wholeFile = [](const QString& folder, QString* error) {
            return saveWholeFile(QDir(folder).filePath("liste"), QByteArray(300, 'y'), error);
        };
        const Writer settings = [](const QString& folder, QString* error) {
            return InstallSettings::write(folder, InstallSettings::Values{}, error);
        };
        const QString settingsFile = QString::fromLatin1(InstallSettings::kFileName);
        // Nothing fits, and the buffer's first part fits but the rest does not.
        QTest::newRow("file, nothing written") << wholeFile << "liste" << 0;
        QTest::newRow("file, partly written") << wholeFile << "liste" << 10;
        QTest::newRow("settings, nothing written") << settings << settingsFile << 0;
        QTest::newRow("settings, partly written") << settings << settingsFile << 10;
    }

    // The write, the flush of the buffer or the commit fails: false with the system's words,
    // the old file as it was, no temporary file left; a new file is not made at all.
    void failedWriteKeepsTheOldFile() {
        QFETCH(Writer, write);
        QFETCH(QString, fileName);
        QFETCH(int, limit);
        for (const bool oldFileExists : {true, false}) {
            QTemporaryDir folder;
            const QString path = folder.filePath(fileName);
            const QByteArray old("eski içerik\n");
            if (oldFileExists)
                QVERIFY(saveWholeFile(path, old));
            QString error;
            bool written = false;
            {
                const FileSizeLimit full{rlim_t(limit)};
                written = write(folder.path(), &error);
            }
            QVERIFY(!written);
            QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
            const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(left, oldFileExists ? QStringList{fileName} : QStringList{});
            if (oldFileExists)
                QCOMPARE(readAll(path), old);
        }
    }

    // What a save finds in the place of its file other than a regular file stays as it is,
    // refused with the reason; only a link the user named (Replace) gives way to the file.
    void specialFilesAreNeverReplaced_data() {
        QTest::addColumn<SpecialFile>("kind");
        QTest::addColumn<LinkHandling>("links");
        QTest::addColumn<QString>("reason"); // empty: saved
        const std::pair<SpecialFile, QString> kinds[] = {
            {SpecialFile::Fifo, "Is a FIFO, not a regular file"},
            {SpecialFile::DeviceLink, "Is a character device, not a regular file"},
            {SpecialFile::Directory, "Is a directory, not a regular file"},
            {SpecialFile::Socket, "Is a socket, not a regular file"}};
        for (const auto& [kind, reason] : kinds) {
            const QByteArray name = pelvano::testing::specialFileName(kind);
            QTest::newRow(name + ", followed") << kind << LinkHandling::Follow << reason;
            QTest::newRow(name + ", replaced")
                << kind << LinkHandling::Replace
                << (kind == SpecialFile::DeviceLink ? QString() : reason);
        }
    }

    void specialFilesAreNeverReplaced() {
        QFETCH(SpecialFile, kind);
        QFETCH(LinkHandling, links);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath("aramaliste");
        QVERIFY(pelvano::testing::makeSpecialFile(kind, path));
        const mode_t before = kindOf(path);
        QString error;
        const bool saved = saveWholeFile(path, "yeni\r\n", &error, std::nullopt, links);
        QCOMPARE(error, reason);
        QCOMPARE(saved, reason.isEmpty());
        QCOMPARE(kindOf(path), saved ? S_IFREG : before);
        if (saved)
            QCOMPARE(readAll(path), "yeni\r\n");
        QCOMPARE(folderEntries(folder.path()), QStringList{"aramaliste"});
    }

    // Settings and histories follow a link to the file it names and keep the link; a file the
    // user named replaces the link and leaves what it pointed to alone.
    void linksAreFollowedOrReplaced() {
        for (const LinkHandling links : {LinkHandling::Follow, LinkHandling::Replace}) {
            QTemporaryDir folder;
            const QString target = folder.filePath("hedef");
            const QString link = folder.filePath("bag");
            QVERIFY(saveWholeFile(target, "eski"));
            QVERIFY(QFile::link(target, link));
            QVERIFY(saveWholeFile(link, "yeni", nullptr, std::nullopt, links));
            const bool followed = links == LinkHandling::Follow;
            QCOMPARE(kindOf(link), followed ? S_IFLNK : S_IFREG);
            QCOMPARE(readAll(link), "yeni");
            QCOMPARE(readAll(target), followed ? "yeni" : "eski");
            QCOMPARE(folderEntries(folder.path()), (QStringList{"bag", "hedef"}));
        }
    }

    // A save killed before its rename leaves its temporary file; the next save of the same
    // file removes it, but never the temporary file of a save still at work.
    void theNextSaveRemovesWhatKilledSavesLeft() {
        QTemporaryDir folder;
        const QString path = folder.filePath("ayarvergi.ayr");
        QVERIFY(saveWholeFile(path, "eski"));
        QFile leftover(path + ".pelvano-tmp-0a1b2c");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("yarım");
        leftover.close();
        QVERIFY(saveWholeFile(folder.filePath("baska"), "x"));
        QVERIFY(leftover.exists());

        SavedFile atWork(path);
        QVERIFY(atWork.open());
        atWork.device().write("süren kayıt");
        QVERIFY(saveWholeFile(path, "araya giren"));
        QVERIFY(!leftover.exists());
        QCOMPARE(readAll(path), "araya giren");
        QVERIFY(atWork.commit());
        QCOMPARE(readAll(path), "süren kayıt");
        QCOMPARE(folderEntries(folder.path()), (QStringList{"ayarvergi.ayr", "baska"}));
    }

    // A process saving over and over is killed at random points: the file is always one whole
    // version, and the next save leaves nothing else beside it.
    void killsAtRandomPointsLeaveOneWholeVersion() {
        QTemporaryDir folder;
        const QString path = folder.filePath("aramaliste");
        const QByteArray versions[] = {QByteArray(256 << 10, 'a'), QByteArray(320 << 10, 'b')};
        QVERIFY(saveWholeFile(path, versions[0]));
        for (int kill = 0; kill < 40; ++kill) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (int i = 0;; ++i)
                    saveWholeFile(path, versions[i % 2]);
            }
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(1000, 20000)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            const QByteArray found = readAll(path);
            QVERIFY2(found == versions[0] || found == versions[1],
                     qPrintable(QString::number(found.size())));
            QVERIFY(saveWholeFile(path, versions[0]));
            QCOMPARE(folderEntries(folder.path()), QStringList{"aramaliste"});
        }
    }
};

QTEST_GUILESS_MAIN(SavedFileTest)
#include "test_saved_file.moc"
