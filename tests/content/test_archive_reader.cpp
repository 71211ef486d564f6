/*
 * Checks that archive reading gives the same result however it is reached: readers opened on
 * several threads at once, a ContentArchive window, and readers opened after the file changed or
 * stayed the same. Each test gets a fresh temporary folder from init and writes archives through
 * ContentArchive with the shared test password. It then sets the file's modification time, because
 * the tests expect a reading to be kept only for a file last changed long enough ago. The last
 * test drives DirectoryCache directly with counted, slowed reads to check shared waiting, identity
 * changes, failed and recent reads, and the size budget.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/archive/directory_cache.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

namespace {

using Contents = std::map<QString, std::optional<QByteArray>>;

const QString kArchive = QStringLiteral("deneme.dan");
const QString kDamaged = QStringLiteral("Bozuk belge");
// Any password other than testPassword(); readAll uses it on the first title and expects no
// content.
const ArchivePassword kWrongPassword(QByteArrayLiteral("yanlis sifre"));
constexpr int kThreads = 4;

// A modification time long enough ago that the cache may keep what it reads.
qint64 longAgo(int minutes) {
    // Seconds since the epoch, less one hour and `minutes` more, as nanoseconds: longAgo(10) is
    // now minus 4200 seconds, times 1e9.
    return (QDateTime::currentSecsSinceEpoch() - 3600 - 60 * minutes) * 1'000'000'000;
}

// Every entry of the archive as one reader extracts it, and the first one with a wrong
// password, which must give nothing.
Contents readAll(ArchiveReader& reader) {
    // The extra key "wrong password" is not one of the titles, so the map holds one more item than
    // the archive has entries.
    Contents contents;
    const QStringList titles = reader.titles();
    for (const QString& title : titles)
        contents[title] = reader.extract(title, testPassword());
    // titles.front() needs at least one title, so this must not be called on an empty archive.
    contents[QStringLiteral("wrong password")] = reader.extract(titles.front(), kWrongPassword);
    return contents;
}

// Stored entries of equal sizes under titles of equal lengths: two such archives differ in
// their bytes but not in their size.
std::vector<std::pair<QString, QByteArray>> sameSizeEntries(char mark) {
    // The 'a' entries keep binaryData's order and any other mark reverses it. Sizes (3000 and
    // 1000) and title lengths stay equal, so both archives come out the same size.
    QByteArray data = binaryData(3000);
    if (mark != 'a')
        std::reverse(data.begin(), data.end());
    return {{QStringLiteral("%1-bir.png").arg(QLatin1Char(mark)), data},
            {QStringLiteral("%1-iki.png").arg(QLatin1Char(mark)), data.left(1000)}};
}

// A directory of `titles` entries, counting how often one is made.
DirectoryCache::Read directoryRead(int titles, std::atomic<int>& reads) {
    return [titles, &reads] {
        ++reads;
        // The pause keeps the first read running while the other threads arrive, so they have to
        // wait on it instead of finding a finished entry.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<CentralRecord> records(titles);
        for (int i = 0; i < titles; ++i)
            records[i].rawName = QByteArray::number(i);
        // Each record gets only a rawName, its index as text, which is enough for the directory's
        // size to count `titles`.
        return std::make_shared<const ArchiveDirectory>(records);
    };
}

} // namespace

class ArchiveReaderTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readersOnSeveralThreadsReadWhatOneReaderReads();
    void openingFollowsTheArchiveRules();
    void aChangedFileIsReadAnew_data();
    void aChangedFileIsReadAnew();
    void anUnchangedFileIsNotReadAgain();
    void theCacheReadsEachVersionOnceWithinItsBudget();

private:
    QString archivePath() const { return folder_->filePath(kArchive); }
    void writeArchive(const QString& path,
                      const std::vector<std::pair<QString, QByteArray>>& entries);
    // Replaced by init before every test function, so each test writes into an empty folder.
    std::unique_ptr<QTemporaryDir> folder_;
};

void ArchiveReaderTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void ArchiveReaderTest::writeArchive(const QString& path,
                                     const std::vector<std::pair<QString, QByteArray>>& entries) {
    ContentArchive writer(QFileInfo(path).absolutePath());
    QVERIFY(writer.openPath(path));
    QVERIFY2(writer.addEntries(entries, testPassword()), qPrintable(writer.errorString()));
}

void ArchiveReaderTest::readersOnSeveralThreadsReadWhatOneReaderReads() {
    std::vector<std::pair<QString, QByteArray>> entries;
    // 120 text entries of growing sizes (500, 597, 694, ...) with long non-ASCII titles, then one
    // binary entry and the damaged one last.
    for (int i = 0; i < 120; ++i)
        entries.emplace_back(QStringLiteral("Madde %1 - Gümrük İşlemleri").arg(i),
                             syntheticDocument(500 + 97 * i, i));
    entries.emplace_back(QStringLiteral("resim.png"), binaryData(40000));
    entries.emplace_back(kDamaged, syntheticDocument(9000, 500));
    writeArchive(archivePath(), entries);
    // The damaged entry was added last, so its index is entries.size() - 1. Writing a CRC it
    // cannot match makes its extraction give nothing.
    patchCrc(archivePath(), int(entries.size()) - 1, 0x12345678);
    // Set old enough that the cache may keep this directory, so the threads below can be served
    // the kept copy as well as fresh reads.
    setModifiedAt(archivePath(), longAgo(0));

    std::optional<ArchiveReader> one = ArchiveReader::open(archivePath());
    QVERIFY(one);
    const Contents expected = readAll(*one);
    // 122 entries plus the "wrong password" key.
    QCOMPARE(expected.size(), entries.size() + 1);
    for (const auto& [title, data] : entries)
        QCOMPARE(expected.at(title), title == kDamaged ? std::nullopt : std::optional(data));
    QCOMPARE(expected.at(QStringLiteral("wrong password")), std::nullopt);

    // Every thread opens its own reader and reads every entry, all at the same time.
    std::vector<Contents> results(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([this, &results, t] {
            // A thread whose open fails leaves its result empty, which then fails the comparison
            // below.
            if (auto reader = ArchiveReader::open(archivePath()))
                results[t] = readAll(*reader);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const Contents& result : results)
        QVERIFY(result == expected);

    // The window reads through ContentArchive by name within the folder and must agree with the
    // reader on both titles and contents.
    ContentArchive window(folder_->path());
    QVERIFY(window.openArchive(kArchive));
    QCOMPARE(window.listEntries(), one->titles());
    for (const auto& [title, data] : entries)
        QCOMPARE(window.extractEntry(title, testPassword()), expected.at(title));
}

void ArchiveReaderTest::openingFollowsTheArchiveRules() {
    // A missing archive still opens, as an empty reader that knows its path. Opening must not
    // create the file.
    const auto missing = ArchiveReader::openInFolder(folder_->path(), QStringLiteral("yok.dan"));
    QVERIFY(missing);
    QCOMPARE(missing->path(), folder_->filePath(QStringLiteral("yok.dan")));
    QVERIFY(missing->titles().isEmpty());
    QVERIFY(!QFile::exists(missing->path()));

    // Document bytes under the archive's name are not an archive, so opening fails and sets the
    // error text.
    writeBytes(archivePath(), syntheticDocument(3000, 1));
    QString error;
    QVERIFY(!ArchiveReader::open(archivePath(), &error));
    QVERIFY(!error.isEmpty());

    QDir(folder_->path()).mkdir(QStringLiteral("alt"));
    // alt/x.dan really exists, so the refusals below come from the name alone and not from a
    // missing file.
    writeArchive(folder_->filePath(QStringLiteral("alt/x.dan")), sameSizeEntries('a'));
    // Names that leave the folder, reach into a subfolder, are the parent itself, or are empty are
    // all refused with an error.
    for (const QString& name : {QStringLiteral("../x.dan"), QStringLiteral("alt/x.dan"),
                                QStringLiteral(".."), QString()}) {
        error.clear();
        QVERIFY(!ArchiveReader::openInFolder(folder_->path(), name, &error));
        QVERIFY(!error.isEmpty());
    }
}

void ArchiveReaderTest::aChangedFileIsReadAnew_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("rewritten in place, new time") << "in place";
    QTest::newRow("replaced by rename, same size and time") << "rename";
    // A rewrite in the same timestamp tick as the reading keeps the time: such a reading is
    // never kept.
    QTest::newRow("rewritten in place right after it was written") << "same tick";
}

void ArchiveReaderTest::aChangedFileIsReadAnew() {
    QFETCH(QString, change);
    // The replacement has the same size as the archive, so the reader can tell the change only
    // from time or file identity.
    const QString replacement = folder_->filePath(QStringLiteral("yeni.dan"));
    writeArchive(archivePath(), sameSizeEntries('a'));
    writeArchive(replacement, sameSizeEntries('b'));
    QCOMPARE(QFileInfo(replacement).size(), QFileInfo(archivePath()).size());
    const qint64 written = modifiedAt(archivePath());
    if (change != QLatin1String("same tick"))
        setModifiedAt(archivePath(), longAgo(10));
    const qint64 firstTime = modifiedAt(archivePath());
    ContentArchive window(folder_->path());
    QVERIFY(window.openArchive(kArchive));
    QCOMPARE(window.listEntries(), QStringList({"a-bir.png", "a-iki.png"}));

    if (change == QLatin1String("rename")) {
        // Same size and same time, but a different file under the same name.
        setModifiedAt(replacement, firstTime);
        QVERIFY(QFile::remove(archivePath()));
        QVERIFY(QFile::rename(replacement, archivePath()));
    } else {
        writeBytes(archivePath(), readBytes(replacement));
        // "in place" gets a new old time. "same tick" gets back the time of its first write, so
        // size and time both match the first reading.
        setModifiedAt(archivePath(), change == QLatin1String("in place") ? longAgo(5) : written);
    }
    // Only the in-place rewrite shows a new time. The other two rows must be caught by something
    // other than the time.
    QCOMPARE(modifiedAt(archivePath()) == firstTime, change != QLatin1String("in place"));

    const QStringList changed{"b-bir.png", "b-iki.png"};
    auto reader = ArchiveReader::open(archivePath());
    QVERIFY(reader);
    QCOMPARE(reader->titles(), changed);
    QCOMPARE(reader->extract(changed.front(), testPassword()), sameSizeEntries('b').front().second);
    // Opening the archive again in the same window must also see the new entries and content.
    QVERIFY(window.openArchive(kArchive));
    QCOMPARE(window.listEntries(), changed);
    QCOMPARE(window.extractEntry(changed.back(), testPassword()),
             sameSizeEntries('b').back().second);
}

// A rewrite that keeps inode, size and time is invisible to the cache by design; here it shows
// that a second opening takes the directory from the cache instead of reading it again.
void ArchiveReaderTest::anUnchangedFileIsNotReadAgain() {
    // Both archives come from sameSizeEntries, so copying one over the other keeps the size, and
    // the time is restored below.
    const QString other = folder_->filePath(QStringLiteral("baska.dan"));
    writeArchive(archivePath(), sameSizeEntries('a'));
    writeArchive(other, sameSizeEntries('b'));
    const qint64 time = longAgo(0);
    setModifiedAt(archivePath(), time);
    const QStringList original{"a-bir.png", "a-iki.png"};

    ContentArchive window(folder_->path());
    QVERIFY(window.openArchive(kArchive));
    QCOMPARE(window.listEntries(), original);
    QCOMPARE(window.extractEntry(original.front(), testPassword()),
             sameSizeEntries('a').front().second);

    // The rewrite keeps the file, size and time, so nothing the cache compares has changed.
    writeBytes(archivePath(), readBytes(other));
    setModifiedAt(archivePath(), time);
    QVERIFY(window.openArchive(kArchive));
    QCOMPARE(window.listEntries(), original);
    // The window kept libzip's handle too: libzip did not read the other directory either.
    QVERIFY(window.extractEntry(original.front(), testPassword()) !=
            sameSizeEntries('b').front().second);
    // A new reader gets the old titles too, so the directory came from the cache rather than from
    // the file.
    auto reader = ArchiveReader::open(archivePath());
    QVERIFY(reader);
    QCOMPARE(reader->titles(), original);
}

void ArchiveReaderTest::theCacheReadsEachVersionOnceWithinItsBudget() {
    // Budget of 5. Two three-entry directories already exceed it.
    DirectoryCache cache(5);
    std::atomic<int> reads = 0;
    // a and b differ only in their second field, so each has its own cache entry.
    const FileIdentity a{1, 10, 100, longAgo(0)};
    const FileIdentity b{1, 11, 100, longAgo(0)};

    // Readers of one uncached version wait for one reading.
    std::vector<std::shared_ptr<const ArchiveDirectory>> seen(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back(
            [&, t] { seen[t] = cache.directory("a", a, directoryRead(3, reads)); });
    for (std::thread& worker : workers)
        worker.join();
    // Four threads asked for one uncached version, the read ran once, and every thread got the
    // same shared directory.
    QCOMPARE(reads.load(), 1);
    QVERIFY(std::all_of(seen.begin(), seen.end(), [&](const auto& d) { return d == seen[0]; }));

    // The same name with a changed third field is a new version and is read again.
    QCOMPARE(
        cache.directory("a", {1, 10, 101, a.modifiedNanoseconds}, directoryRead(3, reads))->size(),
        3);
    QCOMPARE(reads.load(), 2);
    // A read that gives a null directory passes null back to the caller (read 3).
    QVERIFY(!cache.directory("c", a, [&reads] {
        ++reads;
        return std::shared_ptr<const ArchiveDirectory>();
    }));
    // A file changed just now: both calls read it (reads 4 and 5), so such a reading is not kept.
    const FileIdentity recent{1, 12, 100, systemClockNanoseconds()};
    cache.directory("r", recent, directoryRead(1, reads));
    cache.directory("r", recent, directoryRead(1, reads));
    QCOMPARE(reads.load(), 5);

    // Over the budget the least recently used goes; the one just read stays even alone.
    reads = 0;
    cache.directory("a", a, directoryRead(3, reads));
    cache.directory("b", b, directoryRead(3, reads));
    cache.directory("b", b, directoryRead(3, reads));
    // a and the first b are read, and the second b is served, so the count is 2.
    QCOMPARE(reads.load(), 2);
    cache.directory("a", a, directoryRead(3, reads));
    // Adding b went over the budget of 5 and dropped a, the least recently used, so a is read
    // again.
    QCOMPARE(reads.load(), 3);
    cache.directory("big", b, directoryRead(9, reads));
    // Nine entries alone exceed the budget, yet the second call is served. The later a is read
    // again (5).
    cache.directory("big", b, directoryRead(9, reads));
    cache.directory("a", a, directoryRead(3, reads));
    QCOMPARE(reads.load(), 5);
}

QTEST_GUILESS_MAIN(ArchiveReaderTest)
#include "test_archive_reader.moc"
