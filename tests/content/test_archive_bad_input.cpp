/*
 * Checks that ContentArchive fails cleanly on damaged input, wrong passwords and unwritable
 * folders. Before each test, init makes a fresh temporary folder. Most tests then write a
 * three-entry archive with writeStandardArchive and corrupt it through the byte-patching helpers
 * before opening it again. A failure must leave nothing open and the file on disk unchanged, and
 * it must not stop a later extraction of kIntact. One test also opens the file directly with
 * libzip, to show that some wrong passwords really get past the encryption header's check byte and
 * are still refused.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/content_archive.h"
#include "support/writable_folder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::setFolderWritable;
using pelvano::testing::syntheticDocument;

namespace {

// Names of the standard archive's three entries. Damage only ever targets indices 0 and 1, so
// kIntact stays readable and proves the archive still works after a failure.
const QString kDocument = QStringLiteral("Belge");
const QString kPicture = QStringLiteral("resim.png");
const QString kIntact = QStringLiteral("Sonraki");

} // namespace

class ArchiveBadInputTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void unreadableDirectoryLeavesNothingOpen_data();
    void unreadableDirectoryLeavesNothingOpen();
    void emptyFileIsAnEmptyArchive();
    void extractionYieldsNothing_data();
    void extractionYieldsNothing();
    void everyWrongPasswordYieldsNothing();
    void failedWriteLeavesTheArchiveAsItWas();

private:
    // The same file the tests open by the bare name "deneme.dan", because each ContentArchive is
    // built on folder_'s path.
    QString archivePath() const { return folder_->filePath(QStringLiteral("deneme.dan")); }
    void writeStandardArchive();
    // Replaced in init, so the previous test's folder is deleted when the next test starts.
    std::unique_ptr<QTemporaryDir> folder_;
};

void ArchiveBadInputTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// The entry order fixes the indices the patch helpers use: 0 is kDocument, 1 is kPicture and 2 is
// kIntact. A QVERIFY failing here returns only from this helper, but QTest still records the
// failure.
void ArchiveBadInputTest::writeStandardArchive() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.addEntries({{kDocument, syntheticDocument(20000, 1)},
                                {kPicture, binaryData(5000)},
                                {kIntact, syntheticDocument(3000, 2)}},
                               testPassword()));
}

void ArchiveBadInputTest::unreadableDirectoryLeavesNothingOpen_data() {
    QTest::addColumn<QString>("damage");
    for (const char* damage : {"not a zip", "truncated to half", "end record cut", "folder",
                               "directory outside the file"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

void ArchiveBadInputTest::unreadableDirectoryLeavesNothingOpen() {
    QFETCH(QString, damage);
    writeStandardArchive();
    const QByteArray whole = readBytes(archivePath());
    // The archive's bytes as first written. The end record is found from them, since "directory
    // outside the file" writes at whole.size() - 6. If the end record has no comment, that is its
    // central-directory offset field, so the directory is pointed far past the end of the file.
    // chopped(10) removes the last ten bytes, which cuts into that record.
    if (damage == QLatin1String("not a zip"))
        writeBytes(archivePath(), syntheticDocument(4000, 3));
    else if (damage == QLatin1String("truncated to half"))
        writeBytes(archivePath(), whole.left(whole.size() / 2));
    else if (damage == QLatin1String("end record cut"))
        writeBytes(archivePath(), whole.chopped(10));
    else if (damage == QLatin1String("directory outside the file"))
        patchBytes(archivePath(), whole.size() - 6, littleEndian32(0x7fffffff));
    else {
        // The "folder" row: a directory with the archive's name stands where the file was.
        QVERIFY(QFile::remove(archivePath()));
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("deneme.dan")));
    }
    // Read after the damage, so the final comparison proves that none of the refused calls below
    // wrote to the file.
    const QByteArray damaged = readBytes(archivePath());

    ContentArchive archive(folder_->path());
    // A failed open must reset the whole state: not open, no path, a reason given and no entries.
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")) == false);
    QVERIFY(!archive.isOpen());
    QVERIFY(archive.path().isEmpty());
    QVERIFY(!archive.errorString().isEmpty());
    QVERIFY(archive.listEntries().isEmpty());
    QVERIFY(!archive.extractEntry(kIntact, testPassword()));
    // Nothing open means nothing to write into: the damaged file is left alone.
    QVERIFY(!archive.addEntry(QStringLiteral("yeni"), "x", testPassword()));
    // Deleting is refused as well. Otherwise it would rewrite the damaged file.
    QVERIFY(!archive.deleteEntries({kIntact}));
    QCOMPARE(readBytes(archivePath()), damaged);
}

// A zero-byte file opens as an archive with no entries, and the first add writes real content into
// it.
void ArchiveBadInputTest::emptyFileIsAnEmptyArchive() {
    writeBytes(archivePath(), QByteArray());
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.listEntries().isEmpty());
    QVERIFY(archive.addEntry(kDocument, "x", testPassword()));
    QCOMPARE(archive.listEntries(), QStringList({kDocument}));
}

// The "size" rows patch the declared uncompressed size: 0xfffffff0 is near the 32-bit limit, 900u
// << 20 is 943718400 bytes, and 1000 is less than the real 20000-byte document and 5000-byte
// picture. Each row is run against both deflated and stored entries where that matters.
void ArchiveBadInputTest::extractionYieldsNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("entry");
    QTest::newRow("absent entry") << "none" << QStringLiteral("Yok");
    QTest::newRow("wrong password") << "password" << kDocument;
    QTest::newRow("crc, deflated") << "crc" << kDocument;
    QTest::newRow("crc, stored") << "crc" << kPicture;
    QTest::newRow("data byte, deflated") << "data" << kDocument;
    QTest::newRow("data byte, stored") << "data" << kPicture;
    QTest::newRow("declares 4 GB") << "size 4 GB" << kDocument;
    QTest::newRow("declares 900 MB") << "size 900 MB" << kDocument;
    QTest::newRow("declares less, deflated") << "size 1000" << kDocument;
    QTest::newRow("declares less, stored") << "size 1000" << kPicture;
}

void ArchiveBadInputTest::extractionYieldsNothing() {
    QFETCH(QString, damage);
    QFETCH(QString, entry);
    writeStandardArchive();
    // Only kPicture maps to index 1. Both kDocument and the absent entry "Yok" map to 0, and that
    // row patches nothing anyway.
    const int index = entry == kPicture ? 1 : 0;
    ArchivePassword password = testPassword();
    // The "crc" row writes a CRC derived from the record count: with three records, 3 × 0x01000193
    // = 0x030004B9.
    if (damage == QLatin1String("password"))
        password = ArchivePassword(QByteArrayLiteral("yanlis sifre"));
    else if (damage == QLatin1String("crc"))
        patchCrc(archivePath(), index, centralRecords(archivePath()).size() * 0x01000193u);
    else if (damage == QLatin1String("data")) {
        // Skips the 12-byte encryption header and 1000 bytes of entry data. The XOR then flips
        // bits of that one byte only.
        const qint64 at = dataOffset(archivePath(), index) + 12 + 1000;
        patchBytes(archivePath(), at, QByteArray(1, char(readBytes(archivePath())[at] ^ 0x5a)));
    } else if (damage.startsWith(QLatin1String("size"))) {
        // The ternary picks the size named by the row, and falls back to 1000 for "size 1000".
        const quint32 size = damage.endsWith(QLatin1String("4 GB"))     ? 0xfffffff0u
                             : damage.endsWith(QLatin1String("900 MB")) ? 900u << 20
                                                                        : 1000u;
        patchUncompressedSize(archivePath(), index, size);
    }

    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    // Every row, including the absent entry, must give no data rather than wrong data.
    QVERIFY(!archive.extractEntry(entry, password));
    // A failed extraction does not stand in the way of the next one.
    QCOMPARE(archive.extractEntry(kIntact, testPassword()), syntheticDocument(3000, 2));
    // A failed extraction must also not leave the archive marked busy.
    QVERIFY(!archive.isBusy());
}

void ArchiveBadInputTest::everyWrongPasswordYieldsNothing() {
    writeStandardArchive();
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));

    int error = 0;
    // A separate read-only libzip handle on the same file, used only to count passwords that pass
    // the check byte.
    zip_t* zip = zip_open(QFile::encodeName(archivePath()).constData(), ZIP_RDONLY, &error);
    QVERIFY(zip);
    // zip_discard closes the handle without writing anything back.
    const auto closeZip = qScopeGuard([zip] { zip_discard(zip); });
    // About one wrong password in 130 passes the check byte of the encryption header; only
    // the whole entry's CRC tells those apart. Enough of them run to meet several.
    int passedCheckByte = 0;
    // 2000 attempts on two entries give 4000 tries. At the quoted rate of one in 130, that is
    // about 31 passes of the check byte.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const QByteArray wrong = "yanlis-" + QByteArray::number(attempt);
        for (int index : {0, 1}) {
            // zip_fopen_index_encrypted succeeds only when the password passes the header check.
            if (zip_file_t* file = zip_fopen_index_encrypted(zip, index, 0, wrong.constData())) {
                ++passedCheckByte;
                zip_fclose(file);
            }
        }
        QVERIFY(!archive.extractEntry(kDocument, ArchivePassword(wrong)));
        QVERIFY(!archive.extractEntry(kPicture, ArchivePassword(wrong)));
    }
    // Proves that the loop really met a password past the check byte, so the refusals above
    // covered that case.
    QVERIFY(passedCheckByte > 0);
    // The right password still works after thousands of failures.
    QCOMPARE(archive.extractEntry(kDocument, testPassword()), syntheticDocument(20000, 1));
}

void ArchiveBadInputTest::failedWriteLeavesTheArchiveAsItWas() {
    writeStandardArchive();
    const QByteArray before = readBytes(archivePath());
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    // Where the folder's write permission cannot be removed, the test cannot force a write
    // failure, so it is skipped.
    if (!setFolderWritable(folder_->path(), false))
        QSKIP("the folder cannot be made read-only here");
    // Restores write permission even if a check fails, so QTemporaryDir can delete the folder.
    const auto restore = qScopeGuard([this] { setFolderWritable(folder_->path(), true); });

    QVERIFY(!archive.addEntry(QStringLiteral("yeni"), syntheticDocument(1000, 9), testPassword()));
    // The reason names the file, not just the step of libzip that failed.
    QVERIFY2(archive.errorString().contains(archivePath()), qPrintable(archive.errorString()));
    // Replacing an existing entry also fails, and so does deletion below. Both need the same
    // folder write.
    QVERIFY(!archive.addEntry(kDocument, "degisti", testPassword()));
    QVERIFY(!archive.deleteEntries({kPicture}));
    QVERIFY(!archive.errorString().isEmpty());

    QCOMPARE(readBytes(archivePath()), before);
    // Only the archive remains in the folder: no temporary or lock file survives the failed
    // writes.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("deneme.dan")}));
    // The open archive's listing and data are those of the unchanged file.
    QCOMPARE(archive.listEntries(), QStringList({kDocument, kPicture, kIntact}));
    QCOMPARE(archive.extractEntry(kDocument, testPassword()), syntheticDocument(20000, 1));
}

QTEST_GUILESS_MAIN(ArchiveBadInputTest)
#include "test_archive_bad_input.moc"
