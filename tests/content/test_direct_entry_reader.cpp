// The direct read of entries gives byte for byte what libzip gives for the archives Pelvano,
// Info-ZIP and 7-Zip write (deflated and stored, encrypted or not, sizes before or after the
// data), and gives nothing, leaving the refusal to libzip, whenever anything is amiss.
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/central_directory.h"
#include "content/archive/content_archive.h"
#include "content/archive/direct_entry_reader.h"
#include "content/archive/entry_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

namespace {

// Both tests create this archive inside their own temporary folder.
const QString kArchive = QStringLiteral("okuma.dan");

// Holds the archive open twice: as a QFile whose descriptor the direct reader uses, and as a
// libzip handle for the comparison reads. If the file cannot be opened, records stay empty and zip
// stays null. The tests catch this through the record count and QVERIFY(zip).
struct OpenArchive {
    QFile file;
    std::vector<CentralRecord> records;
    zip_t* zip = nullptr;

    explicit OpenArchive(const QString& path) : file(path) {
        if (!file.open(QIODevice::ReadOnly))
            return;
        // An unreadable central directory gives an empty record list, not an error.
        records = readCentralDirectory(file).value_or(std::vector<CentralRecord>{});
        // No error code is requested, so a libzip failure shows only as a null handle.
        zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    }
    // zip_discard closes the read-only handle without writing anything.
    ~OpenArchive() {
        if (zip)
            zip_discard(zip);
    }
    // records.at throws on an index beyond the directory. The read uses the file's raw descriptor
    // and the entry's recorded place.
    std::optional<QByteArray> direct(std::size_t entry, const ArchivePassword& password) {
        return readEntryDirect(file.handle(), records.at(entry).place, password);
    }
};

// Writes the documents as files and archives them with a tool into out.zip.
QString archiveWithTool(const QTemporaryDir& folder, const QString& tool,
                        const QStringList& arguments, const QList<QByteArray>& documents) {
    QStringList names;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        // The file names follow the arguments, so each tool row must end with out.zip.
        names << QStringLiteral("belge%1.rtf").arg(i);
        writeBytes(folder.filePath(names.last()), documents.at(i));
    }
    const ToolRun run = runTool(tool, arguments + names, folder.path());
    // An empty path signals a failed tool run, which the caller rejects with QVERIFY.
    return run.exitCode == 0 ? folder.filePath(QStringLiteral("out.zip")) : QString();
}

QList<QByteArray> documents() {
    // Large, small, empty and binary content, so entries of several sizes and kinds are compared.
    return {syntheticDocument(20000, 1), syntheticDocument(300, 2), QByteArray(), binaryData(5000)};
}

} // namespace

class DirectEntryReaderTest final : public QObject {
    Q_OBJECT

private slots:
    void readsWhatLibzipReads_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        const QString password = QString::fromLatin1(kTestPasswordText);
        // An empty tool means ContentArchive itself writes the archive.
        QTest::newRow("Pelvano") << QString() << QStringList();
        QTest::newRow("Info-ZIP, encrypted, sizes after the data")
            << QStringLiteral("zip") << QStringList{"-q", "-X", "-P", password, "out.zip"};
        // This row writes no password, yet the test still passes one. An unencrypted entry must
        // read the same with it.
        QTest::newRow("Info-ZIP, stored, plain")
            << QStringLiteral("zip") << QStringList{"-q", "-X", "-0", "out.zip"};
        QTest::newRow("7-Zip, ZipCrypto")
            << QStringLiteral("7z")
            << QStringList{"a", "-tzip", "-mem=ZipCrypto", "-p" + password, "out.zip"};
    }

    void readsWhatLibzipReads() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QString path = folder.filePath(kArchive);
        if (tool.isEmpty()) {
            ContentArchive archive(folder.path());
            QVERIFY(archive.openArchive(kArchive));
            std::vector<std::pair<QString, QByteArray>> entries;
            for (const QByteArray& document : documents())
                entries.emplace_back(QStringLiteral("Belge %1").arg(entries.size()), document);
            QVERIFY(archive.addEntries(entries, testPassword()));
        } else {
            const QString program = findTool(tool);
            // A missing tool skips the row rather than failing it.
            if (program.isEmpty())
                QSKIP("the tool is not installed");
            path = archiveWithTool(folder, program, arguments, documents());
            QVERIFY(!path.isEmpty());
        }
        OpenArchive archive(path);
        // The directory must hold one record per document, whichever tool wrote it.
        QCOMPARE(archive.records.size(), std::size_t(documents().size()));
        QVERIFY(archive.zip);
        for (std::size_t i = 0; i < archive.records.size(); ++i) {
            const auto direct = archive.direct(i, testPassword());
            QVERIFY2(direct, qPrintable(QString::number(i)));
            // Each direct read must succeed and match libzip's bytes exactly.
            QCOMPARE(*direct, *readEntry(archive.zip, i, testPassword()));
        }

        // Read together, more than one batch, entries of every size side by side: each as
        // alone, with the right password and with a wrong one.
        std::vector<EntryPlace> places;
        std::vector<std::size_t> indices;
        for (std::size_t round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < archive.records.size(); ++i) {
                // Each round shifts the start by one, so the 4 entries appear 12 times, each time
                // next to different neighbours.
                const std::size_t index = (i + round) % archive.records.size();
                places.push_back(archive.records[index].place);
                indices.push_back(index);
            }
        }
        for (const ArchivePassword& password : {testPassword(), ArchivePassword("yanlis")}) {
            // A wrong password makes some single reads give nothing. Comparing position by
            // position shows the batch gives nothing in exactly those places.
            const auto together = readEntriesDirect(archive.file.handle(), places, password);
            QCOMPARE(together.size(), places.size());
            for (std::size_t at = 0; at < places.size(); ++at)
                QCOMPARE(together[at], archive.direct(indices[at], password));
        }
    }

    // Each fault leaves the entry to libzip, whose words the reader gives.
    void anythingAmissIsLeftToLibzip() {
        QTemporaryDir folder;
        ContentArchive writer(folder.path());
        QVERIFY(writer.openArchive(kArchive));
        QVERIFY(writer.addEntries({{QStringLiteral("Bir"), syntheticDocument(8000, 3)},
                                   {QStringLiteral("İki"), syntheticDocument(8000, 4)},
                                   {QStringLiteral("Üç"), syntheticDocument(8000, 5)}},
                                  testPassword()));
        const QString path = writer.path();
        // Entry 1 gets a wrong CRC in its record, while its data is left intact.
        patchCrc(path, 1, 0x12345678);
        const qint64 third = dataOffset(path, 2);
        // Sixteen bytes, 40 bytes into entry 2's data, are overwritten, so its data no longer
        // decrypts and inflates to what was written.
        patchBytes(path, third + 40, QByteArray(16, '\x55'));

        OpenArchive archive(path);
        // The untouched entry 0 reads with the right password, but not with a wrong or empty one.
        QVERIFY(archive.direct(0, testPassword()));
        QVERIFY(!archive.direct(0, ArchivePassword("yanlış")));
        QVERIFY(!archive.direct(0, ArchivePassword()));
        QVERIFY(!archive.direct(1, testPassword())); // CRC
        QVERIFY(!archive.direct(2, testPassword())); // damaged data
        // An invalid descriptor gives nothing.
        QVERIFY(!readEntryDirect(-1, archive.records.at(0).place, testPassword()));
        EntryPlace lying = archive.records.at(0).place;
        // A recorded size as large as kMaxEntrySize is refused.
        lying.compressedSize = kMaxEntrySize;
        QVERIFY(!readEntryDirect(archive.file.handle(), lying, testPassword()));
        lying = archive.records.at(0).place;
        // A compression method other than store and deflate is refused.
        lying.method = 12; // bzip2
        QVERIFY(!readEntryDirect(archive.file.handle(), lying, testPassword()));
        lying = archive.records.at(0).place;
        // The offset now points one byte past where the local header actually starts.
        lying.localHeaderOffset += 1;
        QVERIFY(!readEntryDirect(archive.file.handle(), lying, testPassword()));
    }
};

QTEST_GUILESS_MAIN(DirectEntryReaderTest)
#include "test_direct_entry_reader.moc"
