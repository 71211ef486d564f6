/*
 * Tests the favourites and working-files stores against real archive files in a temporary folder.
 * Each check reopens the file with a fresh ContentArchive instead of trusting the store's own
 * view. Both stores sit on one ContentArchive and share kPassword; favourites live in kFavourites
 * and working files in "aa.dan". Refusal tests read the file's bytes before the call and compare
 * them afterwards. A failed write must leave the archive byte for byte, report a non-empty error
 * and leave no other file in the folder.
 */
#include "collections/stores/favourites_archive.h"
#include "collections/stores/working_files_archive.h"
#include "content/archive/content_archive.h"
#include "support/rtf_fixtures.h"
#include "support/writable_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using collections::FavouritesArchive;
using collections::WorkingFilesArchive;
using testing::rtfText;

namespace {

// Used both to write fixtures and to read them back; the "other password" row relies on a
// different password failing to extract.
const content::ArchivePassword kPassword(QByteArrayLiteral("Qw2eRt5y Ui8oPa3sD"));

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with one archive written in it.
struct Folder {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // QVERIFY here returns only from this helper, so a failed write is recorded, but the calling
    // test carries on with whatever the folder holds.
    void write(const QString& name, const std::vector<std::pair<QString, QByteArray>>& entries) {
        content::ContentArchive archive(dir.path());
        QVERIFY(archive.openArchive(name));
        QVERIFY2(archive.addEntries(entries, kPassword), qPrintable(archive.errorString()));
    }
    // Entry name to its text, read with a fresh archive object.
    QMap<QString, QByteArray> read(const QString& name) const {
        content::ContentArchive archive(dir.path());
        QMap<QString, QByteArray> entries;
        // A missing or unopenable archive yields an empty map. An entry that fails to extract maps
        // to "unreadable", so comparisons show it instead of dropping it.
        if (!archive.openArchive(name))
            return entries;
        for (const QString& title : archive.listEntries())
            entries.insert(title, archive.extractEntry(title, kPassword).value_or("unreadable"));
        return entries;
    }
};

// Restores the folder's permissions when a test ends early.
struct ReadOnly {
    QString folder;
    // Makes the folder unwritable for the guard's lifetime. The destructor puts write permission
    // back even when a QVERIFY returns early, so QTemporaryDir can still delete the folder.
    explicit ReadOnly(QString path) : folder(std::move(path)) {
        QVERIFY(testing::setFolderWritable(folder, false));
    }
    ~ReadOnly() { testing::setFolderWritable(folder, true); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
};

const QString kFavourites = QStringLiteral("populer.dan");

} // namespace

class TestCollectionStores : public QObject {
    Q_OBJECT
private slots:
    void favouritesAddReplaceAndRemove();
    void removingAllKeepsTheDescriptionBytes();
    void removingAllWithoutADescriptionChangesNothing_data();
    void removingAllWithoutADescriptionChangesNothing();
    void refusedWritesLeaveTheFile_data();
    void refusedWritesLeaveTheFile();
    void workingFilesStoreListAndRemove();
    void workingFileNames_data();
    void workingFileNames();
};

void TestCollectionStores::favouritesAddReplaceAndRemove() {
    Folder folder;
    content::ContentArchive archive(folder.dir.path());
    FavouritesArchive favourites(archive, kFavourites, kPassword);
    QVERIFY(favourites.isReadable()); // missing: empty

    // Parts are joined with " - " and kept untrimmed: "GELİR VERGİSİ / TEBLİĞLER " and " Tebliğ 1
    // " give two blanks on each side of the dash and keep the trailing blank.
    const QString name = collections::favouriteName(QStringLiteral("GELİR VERGİSİ / TEBLİĞLER "),
                                                    QStringLiteral(" Tebliğ 1 "));
    QCOMPARE(name, QStringLiteral("GELİR VERGİSİ / TEBLİĞLER  -  Tebliğ 1 "));
    QVERIFY(favourites.add(name, rtfText(QStringLiteral("ilk"))));
    QVERIFY(favourites.add(QStringLiteral("B - ikinci"), rtfText(QStringLiteral("iki"))));
    // Adding an existing name replaces its text, so the archive ends with two entries and the
    // first one holds "yeni".
    QVERIFY(favourites.add(name, rtfText(QStringLiteral("yeni"))));
    QCOMPARE(folder.read(kFavourites),
             (QMap<QString, QByteArray>{{name, rtfText(QStringLiteral("yeni"))},
                                        {QStringLiteral("B - ikinci"), rtfText("iki")}}));

    QVERIFY(favourites.remove(name));
    QCOMPARE(folder.read(kFavourites).keys(), QStringList{QStringLiteral("B - ikinci")});
    QString error;
    // A refused name sets the error text and leaves the archive's entries as they were.
    QVERIFY(!favourites.add(QStringLiteral("A - €uro ✓"), rtfText("x"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(folder.read(kFavourites).keys(), QStringList{QStringLiteral("B - ikinci")});
}

void TestCollectionStores::removingAllKeepsTheDescriptionBytes() {
    Folder folder;
    const QString description = collections::favouritesDescriptionName();
    const QByteArray explanation = rtfText(QStringLiteral("Popüler dosyalar hakkında"));
    folder.write(kFavourites, {{QStringLiteral("A - bir"), rtfText("1")},
                               {description, explanation},
                               {QStringLiteral("Z - iki"), rtfText("2")}});
    content::ContentArchive archive(folder.dir.path());
    FavouritesArchive favourites(archive, kFavourites, kPassword);

    QString error;
    // The description entry cannot be removed on its own; the refusal leaves all three entries.
    QVERIFY(!favourites.remove(description, &error));
    QCOMPARE(folder.read(kFavourites).size(), 3);

    // keepOnlyDescription drops every other entry and returns the description's bytes; a second
    // call on the emptied archive returns the same bytes.
    QCOMPARE(favourites.keepOnlyDescription(&error), std::optional<QByteArray>(explanation));
    QCOMPARE(folder.read(kFavourites), (QMap<QString, QByteArray>{{description, explanation}}));
    QCOMPARE(favourites.keepOnlyDescription(), std::optional<QByteArray>(explanation));
}

void TestCollectionStores::removingAllWithoutADescriptionChangesNothing_data() {
    QTest::addColumn<QByteArray>("archive"); // "missing", "no description", "other password"
    QTest::newRow("missing file") << QByteArray("missing");
    QTest::newRow("no description") << QByteArray("no description");
    QTest::newRow("description unreadable") << QByteArray("other password");
    QTest::newRow("damaged archive") << QByteArray("damaged");
}

void TestCollectionStores::removingAllWithoutADescriptionChangesNothing() {
    QFETCH(QByteArray, archive);
    Folder folder;
    if (archive == "no description") {
        folder.write(kFavourites, {{QStringLiteral("A - bir"), rtfText("1")}});
    } else if (archive == "other password") {
        content::ContentArchive writer(folder.dir.path());
        QVERIFY(writer.openArchive(kFavourites));
        QVERIFY(writer.addEntry(collections::favouritesDescriptionName(), rtfText("a"),
                                content::ArchivePassword(QByteArrayLiteral("başka"))));
    } else if (archive == "damaged") {
        QFile file(folder.path(kFavourites));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 300 bytes that are not an archive at all.
        file.write(QByteArray(300, 'x'));
    }
    // For the "missing file" row this is empty, and the last check also confirms that the failed
    // call created no file.
    const QByteArray before = fileBytes(folder.path(kFavourites));
    content::ContentArchive contents(folder.dir.path());
    FavouritesArchive favourites(contents, kFavourites, kPassword);
    QString error;
    // Without a readable description nothing is kept: the call gives nullopt and an error whether
    // the file is missing, lacks the entry, needs another password or is damaged.
    QCOMPARE(favourites.keepOnlyDescription(&error), std::nullopt);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(folder.path(kFavourites)), before);
    QCOMPARE(QFile::exists(folder.path(kFavourites)), archive != "missing");
}

// Every write that fails keeps the archive byte for byte and says why.
void TestCollectionStores::refusedWritesLeaveTheFile_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("readOnlyFolder"); // else the archive is damaged
    for (const char* operation : {"add favourite", "remove favourite", "remove all favourites",
                                  "store working file", "remove working file"}) {
        QTest::addRow("%s, read-only folder", operation) << QString::fromLatin1(operation) << true;
        QTest::addRow("%s, damaged archive", operation) << QString::fromLatin1(operation) << false;
    }
}

void TestCollectionStores::refusedWritesLeaveTheFile() {
    QFETCH(QString, operation);
    QFETCH(bool, readOnlyFolder);
    Folder folder;
    const bool working = operation.contains(QLatin1String("working"));
    // Working-file operations act on "aa.dan" and favourite operations on kFavourites; the other
    // file never exists in this test.
    const QString file = working ? QStringLiteral("aa.dan") : kFavourites;
    if (readOnlyFolder) {
        // The read-only rows need a well-formed archive holding the description and "B - bir", so
        // each operation has the entry it acts on.
        folder.write(file, {{collections::favouritesDescriptionName(), rtfText("a")},
                            {QStringLiteral("B - bir"), rtfText("b")}});
    } else {
        QFile damaged(folder.path(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A short file that begins like an archive but is cut off, so the store cannot open or
        // rewrite it.
        damaged.write(QByteArrayLiteral("PK\x03\x04 not a whole archive"));
    }
    const QByteArray before = fileBytes(folder.path(file));
    // Declared after folder, so it is destroyed first and restores write permission before
    // QTemporaryDir removes the folder. It is empty on damaged-archive rows, which leave
    // permissions alone.
    std::optional<ReadOnly> guard;
    if (readOnlyFolder)
        guard.emplace(folder.dir.path());

    content::ContentArchive archive(folder.dir.path());
    FavouritesArchive favourites(archive, kFavourites, kPassword);
    WorkingFilesArchive workingFiles(archive, kPassword);
    QString error;
    bool done = true;
    if (operation == "add favourite")
        done = favourites.add(QStringLiteral("C - yeni"), rtfText("c"), &error);
    else if (operation == "remove favourite")
        done = favourites.remove(QStringLiteral("B - bir"), &error);
    else if (operation == "remove all favourites")
        done = favourites.keepOnlyDescription(&error).has_value();
    else if (operation == "store working file")
        done = workingFiles.store(QStringLiteral("Dilekçe"), rtfText("d"), &error);
    else
        done = workingFiles.remove(QStringLiteral("B - bir"), &error);
    QVERIFY(!done);
    QVERIFY(!error.isEmpty());
    // Besides the unchanged bytes, the folder must hold only this one file, with no temporary file
    // or copy left by the failed write.
    QCOMPARE(fileBytes(folder.path(file)), before);
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList{file});
}

void TestCollectionStores::workingFilesStoreListAndRemove() {
    Folder folder;
    content::ContentArchive archive(folder.dir.path());
    WorkingFilesArchive files(archive, kPassword);
    // A missing working-files archive lists as an empty list rather than nullopt, and listing does
    // not create "aa.dan".
    QCOMPARE(files.list(), std::optional<QStringList>(QStringList{}));
    QVERIFY(!QFile::exists(folder.path(QStringLiteral("aa.dan"))));

    QVERIFY(files.store(QStringLiteral("Zeta"), rtfText("z")));
    QVERIFY(files.store(QStringLiteral("Çek örneği"), rtfText("ç")));
    QVERIFY(files.store(QStringLiteral("ahmet"), rtfText("a")));
    // Storing "Zeta" again replaces its text, so the list keeps three names and the entry reads
    // "z2".
    QVERIFY(files.store(QStringLiteral("Zeta"), rtfText("z2")));
    // Names come back in this order whatever order they were stored in: "ahmet", "Çek örneği",
    // "Zeta".
    QCOMPARE(files.list(),
             std::optional<QStringList>(QStringList{
                 QStringLiteral("ahmet"), QStringLiteral("Çek örneği"), QStringLiteral("Zeta")}));
    QCOMPARE(folder.read(QStringLiteral("aa.dan")).value(QStringLiteral("Zeta")), rtfText("z2"));
    QVERIFY(files.contains(QStringLiteral("ahmet")));

    QVERIFY(files.remove(QStringLiteral("ahmet")));
    QVERIFY(!files.contains(QStringLiteral("ahmet")));
    QString error;
    // A slash is refused with exactly this message and nothing is stored, leaving two names after
    // "ahmet" was removed.
    QVERIFY(!files.store(QStringLiteral("a/b"), rtfText("x"), &error));
    QCOMPARE(error, QStringLiteral("A name cannot contain \"/\"."));
    QCOMPARE(files.list()->size(), 2);
}

void TestCollectionStores::workingFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // Blanks at either end and Turkish letters are accepted as they are. An empty name, a slash, a
    // tab, a line break or Cyrillic letters are refused.
    QTest::newRow("Turkish letters and blanks")
        << QStringLiteral(" Şirket ĞÜŞİÖÇ ığüşiöç ") << true;
    QTest::newRow("apostrophe and dots") << QStringLiteral("Ali'nin dilekçesi v1.2") << true;
    QTest::newRow("initial text") << QStringLiteral("Saklanacak dosya adını buraya giriniz")
                                  << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("slash") << QStringLiteral("2024/1") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("line break") << QStringLiteral("a\nb") << false;
    QTest::newRow("outside code page 1254") << QStringLiteral("Ключ") << false;
}

void TestCollectionStores::workingFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // workingFileNameProblem gives a value for a refused name and nullopt for an accepted one.
    QCOMPARE(!collections::workingFileNameProblem(name).has_value(), accepted);
}

QTEST_GUILESS_MAIN(TestCollectionStores)
#include "test_collection_stores.moc"
