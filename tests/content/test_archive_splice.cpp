/*
 * Checks that editing an archive copies the entries it keeps without touching their bytes, keeps
 * leading bytes and the archive comment, and that a bulk rewrite makes each document once, in
 * order, or changes nothing. Archives are written with ContentArchive and the test password. Some
 * are then reshaped with zip or made with Python, and the stored bytes are compared through the
 * directory records. The results are also checked with unzip and 7z where those tools are found.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_rewrite.h"
#include "content/archive/content_archive.h"

#include <QDir>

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
    // The records come in directory order, so the first record's offset is where the directory
    // starts. It is taken before sorting by local header offset.
    std::vector<CentralRecord> records = centralRecords(path);
    // With no records, the last entry would run to the end of the file.
    const qint64 directoryStart = records.empty() ? file.size() : records.front().recordOffset;
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.place.localHeaderOffset < b.place.localHeaderOffset;
    });
    std::map<QByteArray, QByteArray> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const qint64 end =
            i + 1 < records.size() ? records[i + 1].place.localHeaderOffset : directoryStart;
        entries[records[i].rawName] =
            file.mid(records[i].place.localHeaderOffset, end - records[i].place.localHeaderOffset);
    }
    return entries;
}

QByteArray documentFor(const QString& title) {
    // The same title always gives the same bytes, here 2000 + 300 per character: "Madde 1" (7
    // characters) gives 4100.
    return syntheticDocument(2000 + 300 * int(title.size()), quint32(qHash(title)));
}

} // namespace

class ArchiveSpliceTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void editsCopyTheEntriesTheyKeepUnchanged();
    void aLeadingStubAndAnArchiveCommentStay();
    void aRewriteMakesEachDocumentOnceInOrderAndAFailureChangesNothing();
    void aRewriteOfANameOutsideCodePage1254StillGoesThrough();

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
    // Exactly `titles.size()` entries, each with its own document. Unzip and 7z each test the
    // whole archive with the password, and each is skipped when not installed.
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
    // Adding Madde 2 replaces it in its place, and Madde 7 is new, so it comes last.
    QVERIFY(archive.addEntries(
        {{"Madde 2", syntheticDocument(9000, 77)}, {"Madde 7", documentFor("Madde 7")}},
        testPassword()));
    // The missing "Yok" does not make the deletion fail.
    QVERIFY(archive.deleteEntries({"Madde 1", "Madde 4", "Yok"}));
    QCOMPARE(archive.listEntries(),
             QStringList({"Madde 2", "Madde 3", "Madde 5", "Madde 6", "Madde 7"}));
    QCOMPARE(archive.extractEntry("Madde 2", testPassword()), syntheticDocument(9000, 77));

    const auto after = storedEntries(archivePath());
    // Madde 3, 5 and 6 moved forward after the deletions, yet each is the same bytes from its
    // local header on.
    for (const char* kept : {"Madde 3", "Madde 5", "Madde 6"})
        QCOMPARE(after.at(kept), before.at(kept));
    QVERIFY(after.at("Madde 2") != before.at("Madde 2"));

    // Put back to documentFor content so the check below can rebuild every expected document from
    // its title.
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
    // The stub is prepended, and zip -A corrects the offsets for it. zip -z reads the comment from
    // standard input up to a line holding only a dot.
    writeBytes(archivePath(), stub + readBytes(archivePath()));
    QCOMPARE(runTool(zip, {"-qA", archivePath()}).exitCode, 0);
    const QByteArray comment = "Pelvano deneme arşivi";
    QCOMPARE(runTool(zip, {"-qz", archivePath()}, {}, comment + "\n.\n").exitCode, 0);

    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QVERIFY(archive.addEntry("Dördüncü", documentFor("Dördüncü"), testPassword()));
    QVERIFY(archive.deleteEntries({"Birinci"}));

    const QByteArray written = readBytes(archivePath());
    // Editing an entry must keep the stub as the file's start and the comment as its end.
    QVERIFY(written.startsWith(stub));
    QVERIFY(written.endsWith(comment));
    checkOtherReadersAgree({"İkinci", "Üçüncü", "Dördüncü"});
}

// The bulk replacement's rewrite: each named title present is made once, in the order given,
// when the writer reaches it; a failure on the way leaves the archive as it was.
void ArchiveSpliceTest::aRewriteMakesEachDocumentOnceInOrderAndAFailureChangesNothing() {
    const QStringList titles{"Madde 1", "Madde 2", "Madde 3", "Madde 4"};
    writeArchive(titles);
    const QByteArray before = readBytes(archivePath());
    // "Yok" is not in the archive, and "Madde 3" is asked twice. The writer should make only the
    // two present titles, each once, in the order asked.
    const QStringList asked{"Madde 3", "Yok", "Madde 1", "Madde 3"};

    for (const bool failOnSecond : {true, false}) {
        auto rewrite = ArchiveRewrite::open(archivePath());
        QVERIFY(rewrite);
        QStringList made;
        QString error;
        const bool written = rewrite->write(
            asked, testPassword(),
            [&](const QString& title, QString* reason) -> std::optional<QByteArray> {
                made.push_back(title);
                // The first pass fails on the second document (Madde 1). After discard the archive
                // keeps its exact bytes and no temporary file remains.
                if (failOnSecond && made.size() == 2) {
                    *reason = QStringLiteral("durduruldu");
                    return std::nullopt;
                }
                return documentFor(title + " yeni");
            },
            &error);
        if (failOnSecond) {
            QVERIFY(!written);
            QCOMPARE(error, QStringLiteral("durduruldu"));
            rewrite->discard();
            QCOMPARE(readBytes(archivePath()), before);
            QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"deneme.dan"});
            continue;
        }
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(made, QStringList({"Madde 3", "Madde 1"}));
        QVERIFY(rewrite->commit(&error));
    }
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    // The committed rewrite keeps the entry order, replaces Madde 1, and leaves Madde 2 as it was
    // written.
    QCOMPARE(archive.listEntries(), titles);
    QCOMPARE(archive.extractEntry("Madde 1", testPassword()), documentFor("Madde 1 yeni"));
    QCOMPARE(archive.extractEntry("Madde 2", testPassword()), documentFor("Madde 2"));
}

// An archive made elsewhere may name an entry with characters code page 1254 lacks; a bulk
// replacement of it goes through the full rewrite, as it did before splicing.
void ArchiveSpliceTest::aRewriteOfANameOutsideCodePage1254StillGoesThrough() {
    const QString python = findTool(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    // Python writes an unencrypted, deflated archive. The doubled escapes reach it as b'{\\rtf1
    // bir}', which is the bytes {\rtf1 bir} compared at the end.
    const ToolRun made =
        runTool(python, {"-c",
                         "import sys, zipfile\n"
                         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                         "    z.writestr('Birinci', b'{\\\\rtf1 bir}')\n"
                         "    z.writestr('\u03a9mega', b'{\\\\rtf1 iki}')\n",
                         archivePath()});
    QCOMPARE(made.exitCode, 0);
    auto rewrite = ArchiveRewrite::open(archivePath());
    QVERIFY(rewrite);
    const QString title = QString::fromUtf8("\u03a9mega");
    QString error;
    QVERIFY2(
        rewrite->write(
            {title}, testPassword(),
            [](const QString&, QString*) { return std::optional(QByteArray("{\\rtf1 yeni}")); },
            &error),
        qPrintable(error));
    QVERIFY(rewrite->commit(&error));
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    // Both entries remain, and the untouched Birinci still reads as Python wrote it.
    QCOMPARE(archive.listEntries().size(), 2);
    QCOMPARE(archive.extractEntry("Birinci", testPassword()), QByteArray("{\\rtf1 bir}"));
}

QTEST_GUILESS_MAIN(ArchiveSpliceTest)
#include "test_archive_splice.moc"
