// Entries that would inflate without bound: one declaring more than any reader takes, one
// compressed beyond the ratio a document reaches, one whose declared size lies. Each counts as
// damaged with its reason, through the window's archive and a worker's reader alike, and the
// archive's other entries still read.
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/archive/entry_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <utility>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

namespace {

const QString kArchive = QStringLiteral("bomba.dan");
const QString kEntry = QStringLiteral("Bomba");
const QString kNext = QStringLiteral("Sonraki");
constexpr qint64 kAsWritten = -1;

// The archive of the entry and a document after it; the entry's declared size patched.
void writeArchive(const QString& folder, const QByteArray& data, qint64 declared) {
    ContentArchive archive(folder);
    QVERIFY(archive.openArchive(kArchive));
    QVERIFY(
        archive.addEntries({{kEntry, data}, {kNext, syntheticDocument(3000, 1)}}, testPassword()));
    if (declared != kAsWritten)
        patchUncompressedSize(archive.path(), 0, quint32(declared));
}

} // namespace

class EntryBoundsTest final : public QObject {
    Q_OBJECT

private slots:
    void boundlessEntryCountsAsDamaged_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<QString>("reason");
        const QString cap = QString::number(kMaxEntrySize);
        QTest::newRow("1 MB declaring 1 GiB - 1")
            << binaryData(1 << 20) << qint64((1 << 30) - 1) << cap;
        QTest::newRow("1 MB declaring one byte past the cap")
            << binaryData(1 << 20) << qint64(kMaxEntrySize + 1) << cap;
        QTest::newRow("run of zeros")
            << QByteArray(8 << 20, '\0') << kAsWritten << QStringLiteral("1000:1");
        QTest::newRow("run of zeros declaring its first MiB only")
            << QByteArray(8 << 20, '\0') << qint64(kRatioFreeSize)
            << QStringLiteral("runs past its declared size");
    }

    void boundlessEntryCountsAsDamaged() {
        QFETCH(QByteArray, data);
        QFETCH(qint64, declared);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        writeArchive(folder.path(), data, declared);

        QString error;
        auto reader = ArchiveReader::openInFolder(folder.path(), kArchive, &error);
        QVERIFY2(reader, qPrintable(error));
        QVERIFY(!reader->extract(kEntry, testPassword(), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(reader->extract(kNext, testPassword()), syntheticDocument(3000, 1));

        ContentArchive archive(folder.path());
        QVERIFY(archive.openArchive(kArchive));
        QVERIFY(!archive.extractEntry(kEntry, testPassword()));
        QVERIFY2(archive.errorString().contains(reason), qPrintable(archive.errorString()));
        QCOMPARE(archive.extractEntry(kNext, testPassword()), syntheticDocument(3000, 1));
    }

    // The ratio applies beyond the first MiB only. bzip2 packs a run of zeros far beyond
    // 1,000:1, so its first MiB reads and a little more is refused.
    void ratioAppliesBeyondTheFirstMebibyte() {
        if (!zip_compression_method_supported(ZIP_CM_BZIP2, 1))
            QSKIP("libzip without bzip2");
        QTemporaryDir folder;
        const QString path = folder.filePath(kArchive);
        const QByteArray zeros(int(kRatioFreeSize) + (64 << 10), '\0');
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, nullptr);
        QVERIFY(zip);
        for (const auto& [name, size] :
             {std::pair{"Küçük", kRatioFreeSize}, std::pair{"Büyük", zip_uint64_t(zeros.size())}}) {
            zip_source_t* source = zip_source_buffer(zip, zeros.constData(), size, 0);
            const zip_int64_t index = zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8);
            QVERIFY(index >= 0);
            QCOMPARE(zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_BZIP2, 9), 0);
        }
        QCOMPARE(zip_close(zip), 0);

        QString error;
        auto reader = ArchiveReader::open(path, &error);
        QVERIFY2(reader, qPrintable(error));
        QCOMPARE(reader->extract(QStringLiteral("Küçük"), testPassword()),
                 zeros.first(qsizetype(kRatioFreeSize)));
        QVERIFY(!reader->extract(QStringLiteral("Büyük"), testPassword(), &error));
        QVERIFY2(error.contains(QStringLiteral("1000:1")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(EntryBoundsTest)
#include "test_entry_bounds.moc"
