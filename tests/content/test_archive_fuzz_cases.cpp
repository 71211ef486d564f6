// Archives the directory fuzzer found faults with, rebuilt from what made them fail.
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/content_archive.h"
#include "content/archive/zip_layout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

class ArchiveFuzzCasesTest final : public QObject {
    Q_OBJECT

private slots:
    // An entry flagged for strong encryption, which libzip cannot decrypt: asking libzip to open
    // it leaked the archive's source and its open file. It is refused before opening, the file
    // is closed with the archive, and the next entry reads.
    void unsupportedEncryptionLeavesNoFileOpen() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("deneme.dan"));
        {
            ContentArchive archive(folder.path());
            QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
            QVERIFY(archive.addEntries({{QStringLiteral("Belge"), syntheticDocument(400, 1)},
                                        {QStringLiteral("Sonraki"), syntheticDocument(400, 2)}},
                                       testPassword()));
        }
        const CentralRecord first = centralRecords(path).at(0);
        const QByteArray strongEncryption = littleEndian16(0x0041);
        patchBytes(path, first.recordOffset + zip_layout::kRecordFlagsAt, strongEncryption);
        patchBytes(path, first.place.localHeaderOffset + zip_layout::kLocalFlagsAt,
                   strongEncryption);

        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
        const auto before = openFiles();
        for (int round = 0; round < 20; ++round) {
            ContentArchive archive(folder.path());
            QVERIFY(archive.openPath(path));
            QCOMPARE(archive.extractEntry(QStringLiteral("Belge"), testPassword()), std::nullopt);
            QCOMPARE(archive.extractEntry(QStringLiteral("Sonraki"), testPassword()),
                     syntheticDocument(400, 2));
        }
        QCOMPARE(openFiles(), before);
    }
};

QTEST_GUILESS_MAIN(ArchiveFuzzCasesTest)
#include "test_archive_fuzz_cases.moc"
