// Entry counts around the end record's 16-bit limit and the ZIP64 records beyond it: what our
// add, remove and rewrite leave is read by us, Info-ZIP and Python at every count; what Python
// writes we read; a new version that does not read back never replaces the archive.
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_rewrite.h"
#include "content/archive/archive_snapshot.h"
#include "content/archive/content_archive.h"
#include "content/archive/name_flag_fix.h"
#include "content/archive/zip_layout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;
using namespace pelvano::content::zip_layout;

namespace {

// Stored, empty entries "e000000", "e000001", … through Python's zipfile, which writes no
// ZIP64 records for up to 65,535 entries.
constexpr char kPythonWriter[] = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as archive:
    for i in range(int(sys.argv[2])):
        archive.writestr(zipfile.ZipInfo('e%06d' % i), b'')
)";

// Prints how many entries Python's zipfile lists in the archive given as its first argument, for
// comparison with our count and Info-ZIP's.
constexpr char kPythonCounter[] = R"(
import sys, zipfile
print(len(zipfile.ZipFile(sys.argv[1]).infolist()))
)";

// Gives the name kPythonWriter wrote for an index, zero-padded to six digits: 7 becomes "e000007"
// and 65534 becomes "e065534".
QString pythonName(int index) {
    return QStringLiteral("e%1").arg(index, 6, 10, QLatin1Char('0'));
}

// Compares the four bytes where a ZIP64 locator would begin if it sat right before an end record
// without comment, so an archive with a comment would be misread.
bool hasZip64Locator(const QString& path) {
    const QByteArray bytes = readBytes(path);
    return bytes.mid(bytes.size() - kEndSize - kZip64LocatorSize, 4) ==
           littleEndian32(kZip64LocatorSignature);
}

// The eight-byte counterpart of littleEndian32 and littleEndian16, used for the 64-bit ZIP64
// fields.
QByteArray littleEndian64(quint64 value) {
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// An archive without comment, cut into its entries, its directory and its end record.
struct ArchiveParts {
    QByteArray entries;
    QByteArray directory;
    QByteArray end;
};

// Takes the last kEndSize bytes as the end record, so there must be no comment, and reads the
// 32-bit directory offset from it: a 1,000-byte archive whose directory starts at 800 yields 800
// bytes of entries and 200 − kEndSize bytes of directory.
ArchiveParts partsOf(const QByteArray& archive) {
    const QByteArray end = archive.right(kEndSize);
    const qint64 offset = qFromLittleEndian<quint32>(end.constData() + kEndDirectoryOffsetAt);
    return {archive.left(offset), archive.mid(offset, archive.size() - offset - kEndSize), end};
}

// The same archive with a ZIP64 end record and locator, the end record's fields all escaped.
// A broken locator points at the entries instead of the ZIP64 end record.
QByteArray withZip64End(const QByteArray& archive, bool brokenLocator) {
    const ArchiveParts parts = partsOf(archive);
    // The 16-bit total count is carried over as it stands, so this works only on archives whose
    // count still fits the end record.
    const quint64 count = qFromLittleEndian<quint16>(parts.end.constData() + kEndCountAt);
    // The ZIP64 end record goes right after the directory, so its offset is the combined size of
    // entries and directory, the place a sound locator points at.
    const quint64 zip64EndAt = quint64(parts.entries.size() + parts.directory.size());
    // The size field counts the record after its signature and its own eight bytes, hence 12 fewer
    // than kZip64EndSize; counts, directory size and directory offset follow as 64-bit values.
    QByteArray zip64End = littleEndian32(kZip64EndSignature) + littleEndian64(kZip64EndSize - 12) +
                          littleEndian16(45) + littleEndian16(45) + littleEndian32(0) +
                          littleEndian32(0) + littleEndian64(count) + littleEndian64(count) +
                          littleEndian64(quint64(parts.directory.size())) +
                          littleEndian64(quint64(parts.entries.size()));
    // Locator fields in order: signature, disk holding the ZIP64 end record, that record's offset
    // (0 when broken, where the first local header sits), one disk in total.
    const QByteArray locator = littleEndian32(kZip64LocatorSignature) + littleEndian32(0) +
                               littleEndian64(brokenLocator ? 0 : zip64EndAt) + littleEndian32(1);
    QByteArray end = parts.end;
    // Both entry counts, the directory's size and its offset.
    end.replace(8, 12, QByteArray(12, '\xff'));
    // Readers search from the back, so the order is ZIP64 end record, locator, then the end record
    // last.
    return parts.entries + parts.directory + zip64End + locator + end;
}

// The same archive with every central record's local-header offset escaped and given in a
// ZIP64 extra field, as a writer must past 4 GiB.
QByteArray withZip64Offsets(const QByteArray& archive) {
    const ArchiveParts parts = partsOf(archive);
    QByteArray directory;
    // Each central record is stepped over by its fixed part plus its name, extra and comment
    // lengths; the new extra field goes after any existing extra and before the comment.
    for (qint64 at = 0; at < parts.directory.size();) {
        const char* record = parts.directory.constData() + at;
        const qint64 nameSize = qFromLittleEndian<quint16>(record + kRecordNameSizeAt);
        const qint64 extraSize = qFromLittleEndian<quint16>(record + kRecordExtraSizeAt);
        const qint64 commentSize = qFromLittleEndian<quint16>(record + kRecordCommentSizeAt);
        QByteArray rewritten = parts.directory.mid(at, kRecordSize + nameSize + extraSize);
        const quint32 offset = qFromLittleEndian<quint32>(record + kRecordLocalOffsetAt);
        // With the offset escaped a reader has to take it from the ZIP64 extra field; sizes stay
        // unescaped, so that field carries the offset alone.
        rewritten.replace(kRecordLocalOffsetAt, 4, littleEndian32(kEscape32));
        // Twelve bytes more: the extra field's two-byte id, its two-byte length and the eight-byte
        // offset.
        rewritten.replace(kRecordExtraSizeAt, 2, littleEndian16(quint16(extraSize + 12)));
        rewritten += littleEndian16(kZip64ExtraId) + littleEndian16(8) + littleEndian64(offset);
        rewritten += parts.directory.mid(at + kRecordSize + nameSize + extraSize, commentSize);
        directory += rewritten;
        at += kRecordSize + nameSize + extraSize + commentSize;
    }
    QByteArray end = parts.end;
    // Each record grew by 12 bytes, so three records make the directory 36 bytes longer; the
    // directory's offset stays, since the entries before it are untouched.
    end.replace(kEndDirectorySizeAt, 4, littleEndian32(quint32(directory.size())));
    return parts.entries + directory + end;
}

// One action on the archive, together with what every reader must see after it.
struct Step {
    // Label put before any failure message.
    QString what;
    // Performs the step, returns whether it succeeded and leaves the archive's or rewrite's error
    // text in the string.
    std::function<bool(ContentArchive& archive, QString* error)> act;
    qsizetype count; // of the entries listed afterwards
    // Names that must be present afterwards.
    QStringList listed;
    // Names that must no longer be present afterwards.
    QStringList gone;
};

// One name goes through addEntry, several through one addEntries.
Step adding(const QString& what, const QStringList& names, qsizetype count) {
    // Each entry gets distinct content from syntheticDocument, seeded by its position; a single
    // name takes the addEntry path, so the steps cover both paths.
    return {what,
            [names](ContentArchive& archive, QString* error) {
                std::vector<std::pair<QString, QByteArray>> entries;
                for (const QString& name : names)
                    entries.emplace_back(name, syntheticDocument(300, int(entries.size())));
                const bool added =
                    entries.size() == 1
                        ? archive.addEntry(names.front(), entries.front().second, testPassword())
                        : archive.addEntries(entries, testPassword());
                *error = archive.errorString();
                return added;
            },
            count,
            names,
            {}};
}

Step removing(const QString& what, const QString& name, qsizetype count) {
    return {what,
            [name](ContentArchive& archive, QString* error) {
                const bool removed = archive.deleteEntries({name});
                *error = archive.errorString();
                return removed;
            },
            count,
            {},
            {name}};
}

// The rewrite of a bulk replacement, one entry given new data.
Step rewriting(const QString& what, const QString& path, const QString& name, qsizetype count) {
    // The archive passed in is ignored: the rewrite opens the file itself through ArchiveRewrite,
    // and the callback hands back the same new data for every named entry.
    return {what,
            [path, name](ContentArchive&, QString* error) {
                auto rewrite = ArchiveRewrite::open(path, error);
                // Short-circuits, so a failed open or write never reaches commit and error keeps
                // the message of the call that failed.
                return rewrite &&
                       rewrite->write(
                           {name}, testPassword(),
                           [](const QString&, QString*) { return syntheticDocument(200, 2); },
                           error) &&
                       rewrite->commit(error);
            },
            count,
            {name},
            {}};
}

enum class Corruption { CountShort, DirectoryCut, NameChanged };

// Breaks a written archive of two entries without comment.
void corrupt(QFile& written, Corruption corruption) {
    // Start of the end record, which holds only because the archive carries no comment.
    const qint64 end = written.size() - kEndSize;
    switch (corruption) {
    case Corruption::CountShort:
        // Only the total count becomes 1 while the directory still holds two records, so count and
        // directory disagree.
        written.seek(end + kEndCountAt);
        written.write(littleEndian16(1));
        break;
    case Corruption::DirectoryCut:
        // Halving a small archive drops its end record and the back of its directory.
        written.resize(written.size() / 2);
        break;
    case Corruption::NameChanged: {
        // The directory offset comes from the end record; the first name byte of the first central
        // record is then overwritten, so that name no longer matches its local header.
        written.seek(end + kEndDirectoryOffsetAt);
        const qint64 directory = qFromLittleEndian<quint32>(written.read(4).constData());
        written.seek(directory + kRecordSize);
        written.write("X");
        break;
    }
    }
}

} // namespace

// Each test starts from an empty temporary folder made by init, keeps its one archive at
// archivePath and checks results through our reader, Info-ZIP's unzip and Python.
class ArchiveZip64Test final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void countsAroundTheLimitThroughAddRemoveAndRewrite();
    void aHundredThousandEntriesThroughAddAndRemove();
    void zip64EndRecordSpeaksForTheDirectory();
    void zip64OffsetsOfCentralRecords();
    void aVersionThatDoesNotReadBackLeavesTheArchive_data();
    void aVersionThatDoesNotReadBackLeavesTheArchive();

private:
    QString archivePath() const { return folder_->filePath(QStringLiteral("deneme.dan")); }
    void writeWithPython(int count);
    // Each step acts on the archive, which then lists its count of entries to us, Info-ZIP and
    // Python alike.
    void runSteps(const std::vector<Step>& steps);
    void verifyEveryReader(const QString& step, qsizetype count, const QStringList& listed,
                           const QStringList& gone = {});
    // A small archive of ours with three entries.
    QByteArray writeSmallArchive();

    QString python_;
    QString unzip_;
    std::unique_ptr<QTemporaryDir> folder_;
};

// Both tools are needed by nearly every test, so their absence stops the whole case here.
void ArchiveZip64Test::initTestCase() {
    python_ = findTool(QStringLiteral("python3"));
    unzip_ = findTool(QStringLiteral("unzip"));
    QVERIFY2(!python_.isEmpty() && !unzip_.isEmpty(), "python3 and unzip: run scripts/setup");
}

void ArchiveZip64Test::init() {
    // A fresh folder for each test keeps archives and leftover files from carrying over; the
    // previous folder is removed when its QTemporaryDir is replaced.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void ArchiveZip64Test::writeWithPython(int count) {
    // The writer script runs through -c with the archive path and the entry count as its
    // arguments.
    const ToolRun run = runTool(python_, {QStringLiteral("-c"), QString::fromLatin1(kPythonWriter),
                                          archivePath(), QString::number(count)});
    QCOMPARE(run.exitCode, 0);
}

void ArchiveZip64Test::verifyEveryReader(const QString& step, qsizetype count,
                                         const QStringList& listed, const QStringList& gone) {
    const auto failure = [&step](const QString& what) {
        return (step + QStringLiteral(": ") + what).toUtf8();
    };
    // A fresh ContentArchive reads what is on disk, unaffected by the state of the archive that
    // acted.
    ContentArchive ours(folder_->path());
    QVERIFY2(ours.openPath(archivePath()), failure(ours.errorString()));
    QVERIFY2(ours.listEntries().size() == count, failure(QStringLiteral("our count")));
    for (const QString& name : listed)
        QVERIFY2(ours.contains(name), failure(name + QStringLiteral(" missing")));
    for (const QString& name : gone)
        QVERIFY2(!ours.contains(name), failure(name + QStringLiteral(" still listed")));

    // unzip -Z1 prints one name per line, so the number of newlines is the entry count.
    const ToolRun infoZip = runTool(unzip_, {QStringLiteral("-Z1"), archivePath()});
    QVERIFY2(infoZip.exitCode == 0 && infoZip.output.count('\n') == count,
             failure(QStringLiteral("Info-ZIP's count")));

    const ToolRun python = runTool(
        python_, {QStringLiteral("-c"), QString::fromLatin1(kPythonCounter), archivePath()});
    QVERIFY2(python.exitCode == 0 && python.output.trimmed().toLongLong() == count,
             failure(QStringLiteral("Python's count")));

    // The archive must be the folder's only file; a temporary left behind by a write would show up
    // here.
    QVERIFY2(QDir(folder_->path()).entryList(QDir::Files) ==
                 QStringList{QStringLiteral("deneme.dan")},
             failure(QStringLiteral("a temporary file stayed")));
}

void ArchiveZip64Test::runSteps(const std::vector<Step>& steps) {
    // One ContentArchive carries through all steps, so each step acts on the state the one before
    // left.
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    for (const Step& step : steps) {
        QString error;
        QVERIFY2(step.act(archive, &error), qPrintable(step.what + QStringLiteral(": ") + error));
        verifyEveryReader(step.what, step.count, step.listed, step.gone);
        // A failed QVERIFY2 in verifyEveryReader returns only from that function, so the test's
        // failure state is checked to stop later steps.
        if (QTest::currentTestFailed())
            return;
    }
}

void ArchiveZip64Test::countsAroundTheLimitThroughAddRemoveAndRewrite() {
    // 65,535 is the largest count the end record's 16-bit field holds, and at that count Python
    // writes no locator.
    writeWithPython(65535);
    QVERIFY(!hasZip64Locator(archivePath()));
    ContentArchive ours(folder_->path());
    QVERIFY2(ours.openPath(archivePath()), qPrintable(ours.errorString()));
    QCOMPARE(ours.listEntries().size(), 65535);
    QVERIFY(ours.contains(pythonName(65534)));

    // Counts run 65,535 → 65,534 → 65,535 → 65,536, which needs ZIP64 records, → 65,535 → 65,535,
    // crossing the limit in both directions.
    runSteps(
        {removing(QStringLiteral("remove one of 65,535"), pythonName(0), 65534),
         adding(QStringLiteral("add the 65,535th"), {QStringLiteral("eklenen 1")}, 65535),
         adding(QStringLiteral("add the 65,536th"), {QStringLiteral("eklenen 2")}, 65536),
         removing(QStringLiteral("remove one of 65,536"), pythonName(1), 65535),
         rewriting(QStringLiteral("rewrite one of 65,535"), archivePath(), pythonName(7), 65535)});
}

void ArchiveZip64Test::aHundredThousandEntriesThroughAddAndRemove() {
    // Python writes this count beyond the 16-bit limit; two entries added through one addEntries
    // call bring it to 100,000.
    writeWithPython(99998);
    runSteps({adding(QStringLiteral("add two to 100,000"),
                     {QStringLiteral("eklenen 1"), QStringLiteral("eklenen 2")}, 100000),
              removing(QStringLiteral("remove one of 100,000"), pythonName(5), 99999)});
}

QByteArray ArchiveZip64Test::writeSmallArchive() {
    ContentArchive archive(folder_->path());
    // Opens by name inside the folder and returns empty bytes on failure, which every caller
    // checks; the non-ASCII names matter to the UTF-8 name flag.
    if (!archive.openArchive(QStringLiteral("deneme.dan")) ||
        !archive.addEntries({{QStringLiteral("Birinci"), syntheticDocument(400, 1)},
                             {QStringLiteral("İkinci"), syntheticDocument(400, 2)},
                             {QStringLiteral("Üçüncü"), syntheticDocument(400, 3)}},
                            testPassword()))
        return {};
    return readBytes(archivePath());
}

// With a locator the ZIP64 end record gives count, size and offset, whatever the end record
// says; a locator that leads nowhere leaves the archive unread rather than read in part.
void ArchiveZip64Test::zip64EndRecordSpeaksForTheDirectory() {
    const QByteArray archive = writeSmallArchive();
    QVERIFY(!archive.isEmpty());

    writeBytes(archivePath(), withZip64End(archive, false));
    verifyEveryReader(QStringLiteral("ZIP64 end record"), 3, {QStringLiteral("İkinci")});
    ContentArchive ours(folder_->path());
    QVERIFY(ours.openPath(archivePath()));
    // Extraction through the directory that the ZIP64 end record points at must give back the
    // third entry's exact data.
    QCOMPARE(ours.extractEntry(QStringLiteral("Üçüncü"), testPassword()),
             syntheticDocument(400, 3));

    writeBytes(archivePath(), withZip64End(archive, true));
    // The same ContentArchive must refuse the archive once the locator points at the first local
    // header.
    QVERIFY(!ours.openPath(archivePath()));
}

// A record's escaped offset is read from its ZIP64 extra field, by the reader and by the
// before-commit fix-up of name flags, which patches the local header found there.
void ArchiveZip64Test::zip64OffsetsOfCentralRecords() {
    const QByteArray archive = writeSmallArchive();
    QVERIFY(!archive.isEmpty());
    // Offsets parsed before escaping serve as the reference.
    const std::vector<CentralRecord> plain = centralRecords(archivePath());
    writeBytes(archivePath(), withZip64Offsets(archive));
    const std::vector<CentralRecord> escaped = centralRecords(archivePath());
    QCOMPARE(escaped.size(), plain.size());
    // Equal local-header offsets show the escaped values were taken from the extra field.
    for (size_t i = 0; i < plain.size(); ++i)
        QCOMPARE(escaped[i].place.localHeaderOffset, plain[i].place.localHeaderOffset);
    verifyEveryReader(QStringLiteral("ZIP64 offsets"), 3, {QStringLiteral("İkinci")});

    const CentralRecord& last = escaped.back();
    // The UTF-8 name flag is set on the last record in both its central record and its local
    // header, the latter reached through the offset read from the extra field.
    patchBytes(archivePath(), last.recordOffset + kRecordFlagsAt,
               littleEndian16(last.place.flags | kUtf8NameFlag));
    // Local flags before the patch, to compare once the flags are cleared again.
    const QByteArray localFlags =
        readBytes(archivePath()).mid(last.place.localHeaderOffset + kLocalFlagsAt, 2);
    patchBytes(archivePath(), last.place.localHeaderOffset + kLocalFlagsAt,
               littleEndian16(qFromLittleEndian<quint16>(localFlags.constData()) | kUtf8NameFlag));
    QFile file(archivePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QString error;
    // clearUtf8NameFlags must find the local header through the escaped offset; both flags must
    // return to their earlier values.
    QVERIFY2(clearUtf8NameFlags(file, {last.rawName}, &error), qPrintable(error));
    file.close();
    QCOMPARE(readBytes(archivePath()).mid(last.place.localHeaderOffset + kLocalFlagsAt, 2),
             localFlags);
    QCOMPARE(centralRecords(archivePath()).back().place.flags, last.place.flags);
}

void ArchiveZip64Test::aVersionThatDoesNotReadBackLeavesTheArchive_data() {
    // The corruption travels as an int and is cast back in the test.
    QTest::addColumn<int>("corruption");
    QTest::newRow("an entry fewer counted") << int(Corruption::CountShort);
    QTest::newRow("directory cut off") << int(Corruption::DirectoryCut);
    QTest::newRow("a name changed") << int(Corruption::NameChanged);
}

// The corruption stands for any fault between libzip's write and the rename: the read-back
// refuses the version, the archive stays byte for byte and no temporary file remains.
void ArchiveZip64Test::aVersionThatDoesNotReadBackLeavesTheArchive() {
    QFETCH(int, corruption);
    const QByteArray before = writeSmallArchive();
    QVERIFY(!before.isEmpty());

    // Deleting entry 0 through libzip gives the snapshot's commit a change to write.
    auto snapshot = ArchiveSnapshot::open(archivePath());
    QVERIFY(snapshot);
    QVERIFY(zip_delete(snapshot->zip(), 0) == 0);
    QString error;
    // The hook corrupts the written file yet reports success through flush, so the refusal has to
    // come from reading the version back.
    QVERIFY(!snapshot->commit(
        {},
        [corruption](QFile& written, QString*) {
            corrupt(written, Corruption(corruption));
            return written.flush();
        },
        &error));
    QVERIFY2(error.contains(QStringLiteral("not put in place")), qPrintable(error));
    QCOMPARE(readBytes(archivePath()), before);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files),
             QStringList{QStringLiteral("deneme.dan")});
}

QTEST_GUILESS_MAIN(ArchiveZip64Test)
#include "test_archive_zip64.moc"
