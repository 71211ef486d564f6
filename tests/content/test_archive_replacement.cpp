/*
 * Checks what rewriting an archive keeps and refuses: the file's mode, owner and symbolic link
 * stay; a read-only archive or one owned by another user is left byte for byte as it was; a write
 * cut off by the file size limit reports the system's error text and leaves no temporary file.
 * Some writes go through ContentArchive and ArchiveRewrite in this process, and others through the
 * command-line tool named by PELVANO_DAN. The tool runs in a child process whose user or limits
 * are changed just before it starts. The tests that need root skip themselves otherwise.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_rewrite.h"
#include "content/archive/content_archive.h"
#include "content/error_reason.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

// A rewritten archive is the same file to everyone but its content: same mode, owner and
// links; one the writer could not write in place is left alone, and a write the disk refuses
// says the system's reason.
class ArchiveReplacementTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void modeIsKept_data();
    void modeIsKept();
    void ownerIsKeptWhenRootWrites();
    void aReadOnlyArchiveIsRefusedByEveryWriter();
    void anotherUsersArchiveIsRefusedWhereTheFolderWouldAllowIt();
    void aSymbolicLinkStaysAndItsTargetIsRewritten();
    void aWriteTheFileSizeLimitStopsSaysSo_data();
    void aWriteTheFileSizeLimitStopsSaysSo();

private:
    QString archivePath() const { return folder_->filePath(QStringLiteral("belgeler.dan")); }
    void writeArchive(const QString& path);
    std::unique_ptr<QTemporaryDir> folder_;
};

namespace {

// Only the permission bits, setuid, setgid and sticky included. A failed stat leaves the zeroed
// struct, so the result is 0.
mode_t modeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

bool addOne(const QString& path, const QString& title) {
    // Adds one entry whose size and seed follow the title's length, and reports whether both
    // opening and adding succeeded.
    ContentArchive archive(QFileInfo(path).path());
    return archive.openPath(path) &&
           archive.addEntry(title, syntheticDocument(400, int(title.size())), testPassword());
}

// Files in `folder`, hidden ones included, whose names contain the writer's temporary-file marker.
// An empty list means no temporary was left behind.
QStringList temporaries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::Files | QDir::Hidden)
        .filter(QLatin1String(".pelvano-tmp-"));
}

struct ToolResult {
    // Left at -1 when the tool timed out or did not exit normally.
    int exitCode = -1;
    QString message;
};

// `pelvano-dan add`, with `inChild` run in the child before the program starts.
ToolResult addWithTool(const QString& archive, const QString& file,
                       const std::function<void()>& inChild) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool takes the password from the environment, and the locale is fixed so its messages
    // are UTF-8 text.
    environment.insert(QStringLiteral("PELVANO_PASSWORD"), QString::fromLatin1(kTestPasswordText));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(environment);
    // The modifier runs in the child after the fork and before the program starts, so its limits
    // or user change apply only to the tool.
    tool.setChildProcessModifier(inChild);
    tool.start(qEnvironmentVariable("PELVANO_DAN"),
               {QStringLiteral("add"), archive, QStringLiteral("Büyük"), file});
    // Timing out, crashing or being killed by a signal all give the default ToolResult.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

} // namespace

void ArchiveReplacementTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void ArchiveReplacementTest::writeArchive(const QString& path) {
    ContentArchive archive(QFileInfo(path).path());
    QVERIFY(archive.openPath(path));
    QVERIFY(archive.addEntries({{QStringLiteral("Birinci"), syntheticDocument(500, 1)},
                                {QStringLiteral("İkinci"), syntheticDocument(500, 2)}},
                               testPassword()));
}

void ArchiveReplacementTest::modeIsKept_data() {
    QTest::addColumn<int>("mode");
    // The mode comes back after a rewrite through ContentArchive and after one through
    // ArchiveRewrite.
    QTest::newRow("owner only") << 0600;
    // Beyond the usual umask, which a new file would get.
    QTest::newRow("group writes") << 0660;
}

void ArchiveReplacementTest::modeIsKept() {
    QFETCH(int, mode);
    writeArchive(archivePath());
    QVERIFY(::chmod(QFile::encodeName(archivePath()).constData(), mode_t(mode)) == 0);
    QVERIFY(addOne(archivePath(), QStringLiteral("Üçüncü")));
    QCOMPARE(int(modeOf(archivePath())), mode);
    auto rewrite = ArchiveRewrite::open(archivePath());
    QVERIFY(rewrite);
    QVERIFY(rewrite->write({QStringLiteral("Birinci")}, testPassword(),
                           [](const QString&, QString*) { return syntheticDocument(300, 5); }));
    QVERIFY(rewrite->commit());
    QCOMPARE(int(modeOf(archivePath())), mode);
}

// Root writing a user's archive must not leave it root's, which the user could not read.
void ArchiveReplacementTest::ownerIsKeptWhenRootWrites() {
    if (::geteuid() != 0)
        QSKIP("only a privileged writer can keep another owner");
    writeArchive(archivePath());
    // Ids other than root's, so the test can see whether the rewritten file went back to root.
    constexpr uid_t kUser = 4321;
    constexpr gid_t kGroup = 4322;
    QVERIFY(::chown(QFile::encodeName(archivePath()).constData(), kUser, kGroup) == 0);
    QVERIFY(::chmod(QFile::encodeName(archivePath()).constData(), 0640) == 0);
    QVERIFY(addOne(archivePath(), QStringLiteral("Üçüncü")));
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(archivePath()).constData(), &status) == 0);
    QCOMPARE(status.st_uid, kUser);
    QCOMPARE(status.st_gid, kGroup);
    QCOMPARE(int(status.st_mode & 07777), 0640);
}

// Marked read-only is refused also for root, who could write it in place.
void ArchiveReplacementTest::aReadOnlyArchiveIsRefusedByEveryWriter() {
    writeArchive(archivePath());
    QVERIFY(::chmod(QFile::encodeName(archivePath()).constData(), 0444) == 0);
    const QByteArray before = readBytes(archivePath());
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    // The refusal names the read-only state, so the error text is checked as well as the failure.
    QVERIFY(!archive.addEntry(QStringLiteral("Üçüncü"), syntheticDocument(100, 3), testPassword()));
    QVERIFY2(archive.errorString().contains(QLatin1String("read-only")),
             qPrintable(archive.errorString()));
    // Removing every entry is refused too, and the file stays.
    QVERIFY(!archive.deleteEntries({QStringLiteral("Birinci"), QStringLiteral("İkinci")}));
    QString error;
    QVERIFY(!ArchiveRewrite::open(archivePath(), &error));
    QVERIFY2(error.contains(QLatin1String("read-only")), qPrintable(error));
    QCOMPARE(readBytes(archivePath()), before);
    QCOMPARE(int(modeOf(archivePath())), 0444);
    // Nothing else is in the folder, so no writer left a temporary file.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("belgeler.dan")});
}

// The folder lets anyone replace the file by rename; the file itself is root's alone.
void ArchiveReplacementTest::anotherUsersArchiveIsRefusedWhereTheFolderWouldAllowIt() {
    if (::geteuid() != 0)
        QSKIP("needs a privileged test to act as another user");
    writeArchive(archivePath());
    QVERIFY(::chmod(QFile::encodeName(archivePath()).constData(), 0644) == 0);
    // Anyone could create or rename files in the folder. Only the file's own root ownership should
    // stop the tool.
    QVERIFY(::chmod(QFile::encodeName(folder_->path()).constData(), 0777) == 0);
    const QString document = folder_->filePath(QStringLiteral("belge.rtf"));
    writeBytes(document, syntheticDocument(300, 4));
    const QByteArray before = readBytes(archivePath());
    const ToolResult run = addWithTool(archivePath(), document, [] {
        // Supplementary groups first, then the group, then the user: once the user id is dropped
        // the others can no longer be changed. Exit code 99 marks a failure to drop them.
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(99);
    });
    // Exit code 1 with the permission error's system text. The file keeps its bytes and its root
    // owner.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.message.contains(systemErrorText(EACCES)), qPrintable(run.message));
    QCOMPARE(readBytes(archivePath()), before);
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(archivePath()).constData(), &status) == 0);
    QCOMPARE(status.st_uid, uid_t(0));
}

void ArchiveReplacementTest::aSymbolicLinkStaysAndItsTargetIsRewritten() {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("asil")));
    const QString target = folder_->filePath(QStringLiteral("asil/belgeler.dan"));
    writeArchive(target);
    // The link's target is relative and resolves from the link's folder, so it points at the
    // archive in asil.
    QVERIFY(::symlink("asil/belgeler.dan", QFile::encodeName(archivePath()).constData()) == 0);

    QVERIFY(addOne(archivePath(), QStringLiteral("Üçüncü")));
    auto rewrite = ArchiveRewrite::open(archivePath());
    QVERIFY(rewrite);
    QVERIFY(rewrite->write({QStringLiteral("Birinci")}, testPassword(),
                           [](const QString&, QString*) { return syntheticDocument(300, 5); }));
    QVERIFY(rewrite->commit());

    // After both writers the name is still a link, and the target holds all three entries with
    // Birinci replaced.
    QVERIFY(QFileInfo(archivePath()).isSymLink());
    ContentArchive reader(folder_->path());
    QVERIFY(reader.openPath(target));
    QCOMPARE(reader.listEntries().size(), 3);
    QCOMPARE(reader.extractEntry(QStringLiteral("Birinci"), testPassword()),
             syntheticDocument(300, 5));
    // Neither the link's folder nor the target's folder may keep a temporary file.
    QVERIFY(temporaries(folder_->path()).isEmpty());
    QVERIFY(temporaries(QFileInfo(target).path()).isEmpty());

    // Emptied through the link, the target goes and the link reads as an empty archive.
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QVERIFY(archive.deleteEntries(archive.listEntries()));
    QVERIFY(QFileInfo(archivePath()).isSymLink());
    // Deleting every entry removes the target file but not the link. Opened again, the dangling
    // link reads as an empty archive.
    QVERIFY(!QFile::exists(target));
    QVERIFY(archive.openPath(archivePath()) && archive.listEntries().isEmpty());
}

void ArchiveReplacementTest::aWriteTheFileSizeLimitStopsSaysSo_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new archive") << false;
    QTest::newRow("existing archive") << true;
}

// A full disk cannot be made here without privileges; a file size limit fails the same write
// calls, with EFBIG in place of ENOSPC. Where the limit cuts decides which call fails first: the
// write of the entry's data, or the seek back to its header that writes out what was gathered.
void ArchiveReplacementTest::aWriteTheFileSizeLimitStopsSaysSo() {
    QFETCH(bool, existing);
    if (existing)
        writeArchive(archivePath());
    const QByteArray before = readBytes(archivePath());
    // 512 KiB. Each input is bigger by 1 KiB up to 1 MiB, which moves the point where the write is
    // cut off.
    constexpr int kLimit = 512 * 1024;
    for (const int beyond : {1024, 2048, 4096, 64 * 1024, 1024 * 1024}) {
        const QString large = folder_->filePath(QStringLiteral("buyuk.bin"));
        writeBytes(large, binaryData(kLimit + beyond));
        const ToolResult run = addWithTool(archivePath(), large, [] {
            // The limit is set in the child only. Ignoring SIGXFSZ makes the over-limit write fail
            // with EFBIG instead of killing the tool.
            const rlimit limit{kLimit, kLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        });
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.message.contains(systemErrorText(EFBIG)),
                 qPrintable(QStringLiteral("%1 bytes beyond: %2").arg(beyond).arg(run.message)));
        // With no archive beforehand none may appear, and an existing one keeps its exact bytes.
        QCOMPARE(QFile::exists(archivePath()), existing);
        QCOMPARE(readBytes(archivePath()), before);
        QVERIFY(temporaries(folder_->path()).isEmpty());
    }
}

QTEST_GUILESS_MAIN(ArchiveReplacementTest)
#include "test_archive_replacement.moc"
