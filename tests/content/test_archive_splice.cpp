#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/content_archive.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

namespace {

// Each entry's stored bytes, local header to the next entry's local header (or the directory),
// by name.
std::map<QByteArray, QByteArray> storedEntries(const QString& path) {
    const QByteArray file = readBytes(path);
    std::vector<CentralRecord> records = centralRecords(path);
    const qint64 directoryStart = records.empty() ? file.size() : records.front().recordOffset;
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.localHeaderOffset < b.localHeaderOffset;
    });
    std::map<QByteArray, QByteArray> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const qint64 end =
            i + 1 < records.size() ? records[i + 1].localHeaderOffset : directoryStart;
        entries[records[i].rawName] =
            file.mid(records[i].localHeaderOffset, end - records[i].localHeaderOffset);
    }
    return entries;
}

QByteArray documentFor(const QString& title) {
    return syntheticDocument(2000 + 300 * int(title.size()), quint32(qHash(title)));
}

} // namespace

class ArchiveSpliceTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void editsCopyTheEntriesTheyKeepUnchanged();
    void aLeadingStubAndAnArchiveCommentStay();

private:
    QString archivePath() const { return folder_->filePath(QStringLiteral("deneme.dan")); }
    void writeArchive(const QStringList& titles);
    void checkOtherReadersAgree(const QStringList& titles);
    std::unique_ptr<QTemporaryDir> folder_;
};

void ArchiveSpliceTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void ArchiveSpliceTest::writeArchive(const QStringList& titles) {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    for (const QString& title : titles)
        QVERIFY2(archive.addEntry(title, documentFor(title), testPassword()),
                 qPrintable(archive.errorString()));
}

// Our reader, Info-ZIP and 7-Zip all read every entry, and nothing else.
void ArchiveSpliceTest::checkOtherReadersAgree(const QStringList& titles) {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QCOMPARE(archive.listEntries().size(), titles.size());
    for (const QString& title : titles)
        QCOMPARE(archive.extractEntry(title, testPassword()), documentFor(title));
    const QString password = QString::fromLatin1(kTestPasswordText);
    if (const QString unzip = findTool(QStringLiteral("unzip")); !unzip.isEmpty())
        QCOMPARE(runTool(unzip, {"-tqq", "-P", password, archivePath()}).exitCode, 0);
    if (const QString sevenZip = findTool(QStringLiteral("7z")); !sevenZip.isEmpty())
        QCOMPARE(runTool(sevenZip, {"t", "-p" + password, archivePath()}).exitCode, 0);
}

// A replaced entry keeps its place in the directory, a new one comes last, and every entry
// neither replaced nor removed is the same bytes as before, wherever it moved.
void ArchiveSpliceTest::editsCopyTheEntriesTheyKeepUnchanged() {
    const QStringList titles{"Madde 1", "Madde 2", "Madde 3", "Madde 4", "Madde 5", "Madde 6"};
    writeArchive(titles);
    const auto before = storedEntries(archivePath());

    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QVERIFY(archive.addEntries(
        {{"Madde 2", syntheticDocument(9000, 77)}, {"Madde 7", documentFor("Madde 7")}},
        testPassword()));
    QVERIFY(archive.deleteEntries({"Madde 1", "Madde 4", "Yok"}));
    QCOMPARE(archive.listEntries(),
             QStringList({"Madde 2", "Madde 3", "Madde 5", "Madde 6", "Madde 7"}));
    QCOMPARE(archive.extractEntry("Madde 2", testPassword()), syntheticDocument(9000, 77));

    const auto after = storedEntries(archivePath());
    for (const char* kept : {"Madde 3", "Madde 5", "Madde 6"})
        QCOMPARE(after.at(kept), before.at(kept));
    QVERIFY(after.at("Madde 2") != before.at("Madde 2"));

    QVERIFY(archive.addEntry("Madde 2", documentFor("Madde 2"), testPassword()));
    checkOtherReadersAgree({"Madde 2", "Madde 3", "Madde 5", "Madde 6", "Madde 7"});
}

// Bytes before the first entry (a self-extractor's stub, say) and the archive's comment are
// kept; the offsets in the directory count from the file's start.
void ArchiveSpliceTest::aLeadingStubAndAnArchiveCommentStay() {
    const QString zip = findTool(QStringLiteral("zip"));
    if (zip.isEmpty())
        QSKIP("no zip");
    const QStringList titles{"Birinci", "İkinci", "Üçüncü"};
    writeArchive(titles);
    const QByteArray stub = "#!/bin/sh\nexit 0\n" + binaryData(700);
    writeBytes(archivePath(), stub + readBytes(archivePath()));
    QCOMPARE(runTool(zip, {"-qA", archivePath()}).exitCode, 0);
    const QByteArray comment = "Pelvano deneme arşivi";
    QCOMPARE(runTool(zip, {"-qz", archivePath()}, {}, comment + "\n.\n").exitCode, 0);

    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QVERIFY(archive.addEntry("Dördüncü", documentFor("Dördüncü"), testPassword()));
    QVERIFY(archive.deleteEntries({"Birinci"}));

    const QByteArray written = readBytes(archivePath());
    QVERIFY(written.startsWith(stub));
    QVERIFY(written.endsWith(comment));
    checkOtherReadersAgree({"İkinci", "Üçüncü", "Dördüncü"});
}

QTEST_GUILESS_MAIN(ArchiveSpliceTest)
#include "test_archive_splice.moc"
