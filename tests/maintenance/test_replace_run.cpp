/*
 * Checks the replace run in its two steps: planRun reads the given archives and counts each
 * find-replace pair, listing per archive the documents that would change, those it cannot read or
 * would write back with losses, and the archives it passes over; writeRun then writes from that
 * plan with the same EditRequest. Fixture archives are built with ContentArchive in a temporary
 * folder, edited text is read back through ArchiveReader, and untouched entries are compared byte
 * for byte as libzip locates them. Writing is all or nothing: after a failure, a stop or an
 * archive changed since the count, every archive and the folder listing stay as they were.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"
#include "support/writable_folder.h"
#include "tools/tool_process.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"
#include "maintenance/core/replace_run.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace pelvano;
using namespace pelvano::maintenance;
using content::test::testPassword;
using testing::rtfParagraph;

namespace {

void makeArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries,
                 const content::ArchivePassword& password = testPassword()) {
    // ContentArchive opens the file at path, so a second call on the same path adds to the archive
    // the first one made; QVERIFY here fails the test but returns only from this helper.
    content::ContentArchive archive(QFileInfo(path).absolutePath());
    QVERIFY(archive.openPath(path));
    QVERIFY2(archive.addEntries(entries, password), qPrintable(archive.errorString()));
}

QString text(const QString& path, const QString& title) {
    auto reader = content::ArchiveReader::open(path);
    const auto data = reader ? reader->extract(title, testPassword()) : std::nullopt;
    // Gives a fixed placeholder when the archive or entry can't be read, so a comparison fails
    // with a visible value instead of dereferencing an empty result.
    return data ? rtf::plainText(*data).trimmed() : QStringLiteral("<unreadable>");
}

// libzip looks names up as CP437, so the raw names are compared here.
zip_int64_t indexOf(zip_t* zip, const QString& title) {
    // The title encoded as CP1254 is matched against each entry's raw name bytes; -1 when no entry
    // matches or the archive has none.
    const QByteArray rawName = content::toCp1254(title);
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        if (rawName == zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW))
            return i;
    }
    return -1;
}

// The entry's bytes as stored (encryption header and compressed data).
QByteArray storedBytes(const QString& path, const QString& title) {
    int error = 0;
    // libzip gives only the entry's index and compressed size and is closed unchanged with
    // zip_discard; that many bytes are then cut from the file at the entry's data offset, empty
    // when the archive can't be opened or holds no such title.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    zip_stat_t stat;
    const zip_int64_t index = zip ? indexOf(zip, title) : -1;
    const bool found = index >= 0 && zip_stat_index(zip, zip_uint64_t(index), 0, &stat) == 0;
    if (zip)
        zip_discard(zip);
    if (!found)
        return {};
    return content::test::readBytes(path).mid(content::test::dataOffset(path, int(index)),
                                              qsizetype(stat.comp_size));
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

EditRequest request(const QList<ReplacePair>& pairs) {
    return EditRequest{pairs, std::nullopt};
}

} // namespace

class ReplaceRunTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dryRunCountsAndWritesNothing();
    void writeRegeneratesOnlyChangedDocuments();
    void unreadableEntriesAreNeverWritten();
    void documentsAreKnownByContentNotTitle();
    void lossyDocumentsAreLeftAsStored();
    void missingEmptyAndDamagedArchivesArePassedOver();
    void failureOfALaterArchiveChangesNoArchive();
    void stopBeforeTheRenamesChangesNoArchive();
    void archiveWrittenAfterCountingFailsTheRunByName_data();
    void archiveWrittenAfterCountingFailsTheRunByName();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString first_;
    QString second_;
};

void ReplaceRunTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    first_ = folder_->filePath(QStringLiteral("vukmd.dan"));
    second_ = folder_->filePath(QStringLiteral("kdvmd.dan"));
    // Belge 1 holds KDV twice, the second after an RTF hex escape; Belge 2 has only lowercase kdv
    // and yok; the PNG-signed picture contains KDV but is no document.
    makeArchive(first_, {{QStringLiteral("Belge 1"), rtfParagraph("KDV oran\\'fd KDV")},
                         {QStringLiteral("Belge 2"), rtfParagraph("kdv yok")},
                         {QStringLiteral("resim.png"),
                          QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR KDV")}});
    // Belge 3 splits KDV across a bold group and Belge 4 holds it once; with Belge 1 that makes 4
    // matches of KDV across both archives.
    makeArchive(second_, {{QStringLiteral("Belge 3"), rtfParagraph("{\\b KD}V")},
                          {QStringLiteral("Belge 4"), rtfParagraph("bir KDV")}});
}

// "Karar" and "Vergisiz" end like the names of compressed formats; they are documents all
// the same, and a picture is passed over whatever it is called.
void ReplaceRunTest::documentsAreKnownByContentNotTitle() {
    const QString path = folder_->filePath(QStringLiteral("karar.dan"));
    makeArchive(path, {{QStringLiteral("Karar"), rtfParagraph("KDV")},
                       {QStringLiteral("Vergisiz"), QByteArray("KDV ve KDV")},
                       {QStringLiteral("Resim"), QByteArrayLiteral("GIF89a\x01\0\x01\0KDV")}});
    // Karar's RTF holds one KDV and the plain bytes of Vergisiz two, so the single pair counts 3;
    // the GIF-signed entry is neither counted nor listed as unreadable.
    const auto plan = planRun({{path, testPassword(), std::nullopt}}, request({{"KDV", "ÖTV"}}));
    QVERIFY(plan);
    QCOMPARE(plan->perPair, (QList<qint64>{3}));
    QCOMPARE(plan->archives[0].changing, (QStringList{"Karar", "Vergisiz"}));
    QVERIFY(plan->archives[0].unreadable.isEmpty());
}

void ReplaceRunTest::dryRunCountsAndWritesNothing() {
    const QByteArray before = content::test::readBytes(first_);
    const auto plan =
        planRun({{first_, testPassword(), std::nullopt}, {second_, testPassword(), std::nullopt}},
                request({{"KDV", "ÖTV"}, {"yok", "var"}, {"ÖTV", "X"}}));
    QVERIFY(plan);
    // Pairs apply in order and matching is case-sensitive: KDV counts 4 (Belge 1 twice, Belge 3
    // and 4 once, Belge 2's kdv not at all), yok counts 1 in Belge 2, and ÖTV counts 4 because it
    // finds what the first pair put in.
    QCOMPARE(plan->perPair, (QList<qint64>{4, 1, 4}));
    QCOMPARE(plan->archives.size(), size_t(2));
    QCOMPARE(plan->archives[0].changing, (QStringList{"Belge 1", "Belge 2"}));
    QCOMPARE(plan->archives[1].changing, (QStringList{"Belge 3", "Belge 4"}));
    // Belge 2 changes through yok alone, so all four documents and both archives change.
    QCOMPARE(plan->documentsToChange(), 4);
    QCOMPARE(plan->archivesToChange(), 2);
    QVERIFY(plan->skipped.isEmpty());
    // Planning alone leaves the archive's bytes as they were.
    QCOMPARE(content::test::readBytes(first_), before);
}

void ReplaceRunTest::writeRegeneratesOnlyChangedDocuments() {
    const QByteArray secondBefore = content::test::readBytes(second_);
    // Stored bytes of an entry with no match and of the picture, taken before the write to show
    // both come out byte for byte as stored.
    const QByteArray unchanged = storedBytes(first_, QStringLiteral("Belge 2"));
    const QByteArray picture = storedBytes(first_, QStringLiteral("resim.png"));
    QVERIFY(!unchanged.isEmpty());
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun(
        {{first_, testPassword(), std::nullopt}, {second_, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    QCOMPARE(plan->archives[1].changing, (QStringList{"Belge 3", "Belge 4"}));
    // The second archive keeps what it holds when nothing in it changes.
    auto onlyFirst = *plan;
    // With its list of changing documents emptied, the second archive is left out of the write.
    onlyFirst.archives[1].changing.clear();
    qsizetype progress = 0;
    const RunOutcome outcome =
        writeRun(onlyFirst, edit, {nullptr, [&progress](qsizetype done) { progress = done; }});
    QVERIFY2(outcome.written, qPrintable(outcome.failure));
    // 2 is Belge 1's two matches; replaced names just the first archive.
    QCOMPARE(outcome.perPair, QList<qint64>{2});
    QCOMPARE(outcome.replaced, QStringList{first_});
    QCOMPARE(progress, 1);

    QCOMPARE(text(first_, QStringLiteral("Belge 1")), QStringLiteral("ÖTV oranı ÖTV"));
    QCOMPARE(storedBytes(first_, QStringLiteral("Belge 2")), unchanged);
    QCOMPARE(storedBytes(first_, QStringLiteral("resim.png")), picture);
    QCOMPARE(content::test::readBytes(second_), secondBefore);
    // The folder holds only the two archives, with nothing left over from writing.
    QCOMPARE(folderEntries(folder_->path()), (QStringList{"kdvmd.dan", "vukmd.dan"}));

    const QString password = QString::fromLatin1(content::test::kTestPasswordText);
    const QString unzip = content::test::findTool(QStringLiteral("unzip"));
    const QString sevenZip = content::test::findTool(QStringLiteral("7z"));
    // The external tools test the rewritten archive with the password; without either one they are
    // skipped, after the checks above have already run.
    if (unzip.isEmpty() || sevenZip.isEmpty())
        QSKIP("Info-ZIP unzip or 7-Zip is not installed");
    const auto unzipCheck = content::test::runTool(
        unzip, {QStringLiteral("-t"), QStringLiteral("-P"), password, first_});
    QVERIFY2(unzipCheck.exitCode == 0, unzipCheck.output.constData());
    const auto sevenZipCheck = content::test::runTool(
        sevenZip, {QStringLiteral("t"), QStringLiteral("-p") + password, first_});
    QVERIFY2(sevenZipCheck.exitCode == 0, sevenZipCheck.output.constData());
}

// A document the writer would lose content of is named and left as stored; objects and
// metafiles beside a replaced word are written back as they came.
void ReplaceRunTest::lossyDocumentsAreLeftAsStored() {
    // A metafile picture and an embedded object with its result picture, both expected verbatim in
    // the edited document.
    const QByteArray wmf = "{\\pict\\wmetafile8\\picw10\\pich10 0100090000}";
    const QByteArray object = "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0105}"
                              "{\\result {\\pict\\emfblip 0100}}}";
    const QString path = folder_->filePath(QStringLiteral("kayipli.dan"));
    // dipnotlu has KDV in its body and in a footnote; nesneli has three with the picture and the
    // object between them.
    makeArchive(path,
                {{QStringLiteral("dipnotlu"), rtfParagraph("KDV{\\footnote bir KDV}")},
                 {QStringLiteral("nesneli"), rtfParagraph("KDV" + wmf + "KDV" + object + "KDV")}});
    const QByteArray lossy = storedBytes(path, QStringLiteral("dipnotlu"));
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun({{path, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    QCOMPARE(plan->archives[0].lossy, QStringList{QStringLiteral("dipnotlu")});
    QCOMPARE(plan->archives[0].changing, QStringList{QStringLiteral("nesneli")});
    // 3 counts only nesneli: the lossy document's two matches are left out of the count as well as
    // the write.
    QCOMPARE(plan->perPair, QList<qint64>{3});
    QVERIFY(writeRun(*plan, edit).written);
    QCOMPARE(storedBytes(path, QStringLiteral("dipnotlu")), lossy);
    auto reader = content::ArchiveReader::open(path);
    const auto edited = reader->extract(QStringLiteral("nesneli"), testPassword());
    QVERIFY(edited);
    QCOMPARE(rtf::plainText(*edited).trimmed(), QStringLiteral("ÖTVÖTVÖTV"));
    // The picture and object groups survive the edit unchanged.
    QVERIFY(edited->contains(wmf));
    QVERIFY(edited->contains(object));
}

void ReplaceRunTest::unreadableEntriesAreNeverWritten() {
    const QString path = folder_->filePath(QStringLiteral("karma.dan"));
    makeArchive(path, {{QStringLiteral("okunur"), rtfParagraph("KDV")}});
    // The second entry is added under another password, so the test password can't read it.
    makeArchive(path, {{QStringLiteral("başka şifre"), rtfParagraph("KDV")}},
                content::ArchivePassword(QByteArrayLiteral("baska")));
    const QString foreignTitle = QStringLiteral("başka şifre");
    const QByteArray foreign = storedBytes(path, foreignTitle);
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun({{path, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    QCOMPARE(plan->archives[0].unreadable, QStringList{foreignTitle});
    QCOMPARE(plan->archives[0].changing, QStringList{QStringLiteral("okunur")});
    QVERIFY(writeRun(*plan, edit).written);
    QCOMPARE(text(path, QStringLiteral("okunur")), QStringLiteral("ÖTV"));
    // A non-empty capture shows the entry was found before it is compared after the write.
    QVERIFY(!foreign.isEmpty());
    QCOMPARE(storedBytes(path, foreignTitle), foreign);
}

void ReplaceRunTest::missingEmptyAndDamagedArchivesArePassedOver() {
    const QString missing = folder_->filePath(QStringLiteral("yok.dan"));
    const QString empty = folder_->filePath(QStringLiteral("bos.dan"));
    const QString damaged = folder_->filePath(QStringLiteral("bozuk.dan"));
    content::test::writeBytes(empty, {});
    content::test::writeBytes(damaged, QByteArrayLiteral("PK\x03\x04 not an archive"));
    // An absent file, a zero-length one and one that starts like an archive but is not one, ahead
    // of a good archive.
    const auto plan = planRun({{missing, testPassword(), std::nullopt},
                               {empty, testPassword(), std::nullopt},
                               {damaged, testPassword(), std::nullopt},
                               {first_, testPassword(), std::nullopt}},
                              request({{"KDV", "ÖTV"}}));
    QVERIFY(plan);
    // Each skipped archive gets one line starting with its native path, in the order given, and
    // the plan still counts first_ as the one archive to change.
    QCOMPARE(plan->skipped.size(), 3);
    QVERIFY(plan->skipped[0].startsWith(QDir::toNativeSeparators(missing)));
    QVERIFY(plan->skipped[1].startsWith(QDir::toNativeSeparators(empty)));
    QVERIFY(plan->skipped[2].startsWith(QDir::toNativeSeparators(damaged)));
    QCOMPARE(plan->archivesToChange(), 1);
}

void ReplaceRunTest::failureOfALaterArchiveChangesNoArchive() {
    // A folder of its own, so only the second archive becomes unwritable.
    QTemporaryDir lockedFolder;
    const QString locked = lockedFolder.filePath(QStringLiteral("kilitli.dan"));
    makeArchive(locked, {{QStringLiteral("Belge 5"), rtfParagraph("KDV")}});
    const QByteArray firstBefore = content::test::readBytes(first_);
    const QByteArray lockedBefore = content::test::readBytes(locked);
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun(
        {{first_, testPassword(), std::nullopt}, {locked, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    // Made read-only only after the count, so planning reads it and the write is what fails.
    QVERIFY(testing::setFolderWritable(lockedFolder.path(), false));
    const RunOutcome outcome = writeRun(*plan, edit);
    // Made writable again before any check, so a failing check doesn't leave a folder the
    // temporary directory can't remove.
    QVERIFY(testing::setFolderWritable(lockedFolder.path(), true));

    QVERIFY(!outcome.written);
    QVERIFY2(outcome.failure.startsWith(QDir::toNativeSeparators(locked)),
             qPrintable(outcome.failure));
    QVERIFY(outcome.replaced.isEmpty());
    // first_ comes first in the plan yet is unchanged, and neither folder keeps any file of the
    // failed write.
    QCOMPARE(content::test::readBytes(first_), firstBefore);
    QCOMPARE(content::test::readBytes(locked), lockedBefore);
    QCOMPARE(folderEntries(folder_->path()), (QStringList{"kdvmd.dan", "vukmd.dan"}));
    QCOMPARE(folderEntries(lockedFolder.path()), QStringList{"kilitli.dan"});
}

void ReplaceRunTest::stopBeforeTheRenamesChangesNoArchive() {
    const QByteArray firstBefore = content::test::readBytes(first_);
    const QByteArray secondBefore = content::test::readBytes(second_);
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun(
        {{first_, testPassword(), std::nullopt}, {second_, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    for (const qsizetype stopAfter : {1, 2, 3}) {
        std::atomic<bool> stop{false};
        const RunOutcome outcome =
            writeRun(*plan, edit, {&stop, [&](qsizetype done) { stop = done >= stopAfter; }});
        // At each point the run reports stopped, writes nothing and leaves both archives and the
        // listing untouched.
        QVERIFY(outcome.stopped);
        QVERIFY(!outcome.written);
        QCOMPARE(content::test::readBytes(first_), firstBefore);
        QCOMPARE(content::test::readBytes(second_), secondBefore);
        QCOMPARE(folderEntries(folder_->path()), (QStringList{"kdvmd.dan", "vukmd.dan"}));
    }
    std::atomic<bool> stop{true};
    // A flag already set makes planning give no plan.
    QVERIFY(!planRun({{first_, testPassword(), std::nullopt}}, edit, {&stop, {}}));
}

void ReplaceRunTest::archiveWrittenAfterCountingFailsTheRunByName_data() {
    QTest::addColumn<QStringList>("writer");
    // Each row's list is the command-line tool's arguments: one adds Belge 5 to kdvmd.dan, the
    // other removes Belge 4 from it.
    QTest::newRow("a document with the find text added")
        << QStringList{QStringLiteral("add"), QStringLiteral("kdvmd.dan"),
                       QStringLiteral("Belge 5"), QStringLiteral("-")};
    QTest::newRow("a counted document removed") << QStringList{
        QStringLiteral("rm"), QStringLiteral("kdvmd.dan"), QStringLiteral("Belge 4")};
}

// Another program (an update, the command-line tool) writes an archive between the count and
// the write: the run names it and changes nothing, so no summary claims what was not done.
void ReplaceRunTest::archiveWrittenAfterCountingFailsTheRunByName() {
    QFETCH(QStringList, writer);
    const QByteArray firstBefore = content::test::readBytes(first_);
    const EditRequest edit = request({{"KDV", "ÖTV"}});
    const auto plan = planRun(
        {{first_, testPassword(), std::nullopt}, {second_, testPassword(), std::nullopt}}, edit);
    QVERIFY(plan);
    // Belge 1, 3 and 4 hold KDV; Belge 2 does not.
    QCOMPARE(plan->documentsToChange(), 3);

    // The tool runs in the test folder with the password in PELVANO_PASSWORD and is handed an RTF
    // paragraph holding KDV.
    const ToolRun written = runTool({writer,
                                     {{QStringLiteral("PELVANO_PASSWORD"),
                                       QString::fromLatin1(content::test::kTestPasswordText)}},
                                     folder_->path(),
                                     rtfParagraph("yeni KDV")});
    QVERIFY2(written.exitCode == 0, written.standardError.constData());
    const QByteArray secondWritten = content::test::readBytes(second_);

    // Written from the stale plan, the run fails on the second archive by path without counting as
    // stopped; the first, listed earlier, stays as it was and the second keeps what the tool
    // wrote.
    const RunOutcome outcome = writeRun(*plan, edit);
    QVERIFY(!outcome.written);
    QVERIFY(!outcome.stopped);
    QVERIFY2(outcome.failure.startsWith(QDir::toNativeSeparators(second_) +
                                        QStringLiteral(": another program changed it")),
             qPrintable(outcome.failure));
    QVERIFY(outcome.replaced.isEmpty());
    QCOMPARE(content::test::readBytes(first_), firstBefore);
    QCOMPARE(content::test::readBytes(second_), secondWritten);
    QCOMPARE(folderEntries(folder_->path()), (QStringList{"kdvmd.dan", "vukmd.dan"}));

    // Counted again, the run goes through.
    const auto again = planRun(
        {{first_, testPassword(), std::nullopt}, {second_, testPassword(), std::nullopt}}, edit);
    QVERIFY(again);
    QVERIFY(writeRun(*again, edit).written);
    QCOMPARE(text(second_, QStringLiteral("Belge 3")), QStringLiteral("ÖTV"));
}

QTEST_MAIN(ReplaceRunTest)
#include "test_replace_run.moc"
