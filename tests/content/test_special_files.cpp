// An archive or the installation settings file that is no regular file: a FIFO nobody writes,
// a link to /dev/zero, a folder, a socket. Each is refused at once with a reason naming what
// it is; before, a FIFO blocked forever and /dev/zero was read until memory ran out. An alarm
// turns a hang into a failure.
#include "archive_test_support.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/install/install_settings.h"
#include "support/special_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace pelvano::content;
using pelvano::testing::SpecialFile;

namespace {

constexpr unsigned kHangSeconds = 30;
const QString kArchive = QStringLiteral("ozel.dan");
const QString kNotRegular = QStringLiteral("not a regular file");

} // namespace

class SpecialFilesTest final : public QObject {
    Q_OBJECT

private slots:
    void init() { alarm(kHangSeconds); }
    void cleanup() { alarm(0); }

    void refusedAtOnce_data() {
        QTest::addColumn<SpecialFile>("kind");
        for (SpecialFile kind : pelvano::testing::kSpecialFiles)
            QTest::newRow(pelvano::testing::specialFileName(kind)) << kind;
    }

    void refusedAtOnce() {
        QFETCH(SpecialFile, kind);
        QTemporaryDir folder;
        const QString archivePath = folder.filePath(kArchive);
        const QString settingsPath =
            folder.filePath(QString::fromLatin1(InstallSettings::kFileName));
        QVERIFY(pelvano::testing::makeSpecialFile(kind, archivePath));
        QVERIFY(pelvano::testing::makeSpecialFile(kind, settingsPath));

        QString error;
        QVERIFY(!ArchiveReader::open(archivePath, &error));
        QVERIFY2(error.contains(kNotRegular), qPrintable(error));
        ContentArchive archive(folder.path());
        QVERIFY(!archive.openArchive(kArchive));
        QVERIFY2(archive.errorString().contains(kNotRegular), qPrintable(archive.errorString()));
        // Nothing open, nothing written: the special file stays what it was.
        QVERIFY(!archive.addEntry(QStringLiteral("yeni"), "x", test::testPassword()));
        QVERIFY(!QFileInfo(archivePath).isFile());

        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(settingsPath) && error.contains(kNotRegular), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(SpecialFilesTest)
#include "test_special_files.moc"
