/*
 * Tests ContentArchive, which keeps titled documents as encrypted entries of a single zip file,
 * opened by bare name inside a given folder. Each test gets a fresh temporary folder from init and
 * writes through one ContentArchive. It reads back through the same object or a second one.
 * Helpers from archive_test_support read raw bytes and central-directory records, and libzip is
 * called directly to inspect methods or to write an unencrypted entry. Together the tests fix that
 * a missing file opens as empty and that adding a title again replaces it in place. They also fix
 * that refused writes leave the file byte for byte unchanged, that names are stored as code page
 * 1254 bytes, and that a write builds on the file as it is on disk.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

class ContentArchiveTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFileIsAnOpenEmptyArchive();
    void addCreatesTheFileAndEntriesReadBack();
    void addingAnExistingTitleReplacesItInPlace();
    void severalEntriesInOneRewrite();
    void deleteNeedsNoPasswordAndIgnoresAbsentNames();
    void deletingEveryEntryLeavesAnEmptyArchive();
    void namesReadBackUnchanged_data();
    void namesReadBackUnchanged();
    void compressionFollowsTheSuffixAndEveryEntryIsEncrypted_data();
    void compressionFollowsTheSuffixAndEveryEntryIsEncrypted();
    void unencryptedEntryReadsWithAnyPassword();
    void namesAndPasswordsThatCannotBeWrittenAreRefused_data();
    void namesAndPasswordsThatCannotBeWrittenAreRefused();
    void onlyBareArchiveNamesAreOpened();
    void aWriteKeepsWhatAnotherWindowWroteMeanwhile();

private:
    // Every test uses this one name, inside the folder made by init.
    QString archivePath() const { return folder_->filePath(QStringLiteral("deneme.dan")); }
    std::unique_ptr<QTemporaryDir> folder_;
};

// Qt runs init before each test slot, so each test starts in an empty folder. Replacing the
// unique_ptr destroys the previous QTemporaryDir, which removes its files.
void ContentArchiveTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// A name with no file behind it still opens: the archive counts as open, has a path and lists no
// entries.
void ContentArchiveTest::missingFileIsAnOpenEmptyArchive() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("yok.dan")));
    QVERIFY(archive.isOpen());
    QCOMPARE(archive.path(), folder_->filePath(QStringLiteral("yok.dan")));
    QVERIFY(archive.listEntries().isEmpty());
    QVERIFY(!archive.extractEntry(QStringLiteral("basla"), testPassword()));
    // Neither the open nor the failed extraction creates the file; only a write does.
    QVERIFY(!QFile::exists(archive.path()));
}

void ContentArchiveTest::addCreatesTheFileAndEntriesReadBack() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    // A large document, an empty one and a small one, so empty data also goes through the write
    // and the read.
    const QByteArray first = syntheticDocument(20000, 1);
    const QByteArray second = syntheticDocument(300, 2);
    QVERIFY2(archive.addEntry(QStringLiteral("VUK Madde 1 - Vergi Kanunlarının Uygulanması"), first,
                              testPassword()),
             qPrintable(archive.errorString()));
    QVERIFY(archive.addEntry(QStringLiteral("Boş belge"), QByteArray(), testPassword()));
    QVERIFY(archive.addEntry(QStringLiteral("Şirket İşlemleri"), second, testPassword()));
    QVERIFY(QFile::exists(archivePath()));

    ContentArchive reader(folder_->path());
    QVERIFY(reader.openArchive(QStringLiteral("deneme.dan")));
    // A separate reader sees the titles in the order they were added.
    QCOMPARE(reader.listEntries(),
             QStringList({QStringLiteral("VUK Madde 1 - Vergi Kanunlarının Uygulanması"),
                          QStringLiteral("Boş belge"), QStringLiteral("Şirket İşlemleri")}));
    QCOMPARE(reader.extractEntry(QStringLiteral("VUK Madde 1 - Vergi Kanunlarının Uygulanması"),
                                 testPassword()),
             first);
    QCOMPARE(reader.extractEntry(QStringLiteral("Boş belge"), testPassword()), QByteArray());
    QCOMPARE(reader.extractEntry(QStringLiteral("Şirket İşlemleri"), testPassword()), second);
    QVERIFY(reader.contains(QStringLiteral("Şirket İşlemleri")));
    // Title lookup is exact: the lower-case spelling of a stored title is not found.
    QVERIFY(!reader.contains(QStringLiteral("şirket işlemleri")));
}

void ContentArchiveTest::addingAnExistingTitleReplacesItInPlace() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    for (const char* title : {"a", "b", "c"})
        QVERIFY(archive.addEntry(QString::fromLatin1(title), syntheticDocument(500, 1),
                                 testPassword()));
    const QByteArray replacement = syntheticDocument(900, 7);
    QVERIFY(archive.addEntry(QStringLiteral("b"), replacement, testPassword()));
    // "b" keeps its place between "a" and "c", not moved to the end.
    QCOMPARE(archive.listEntries(), QStringList({"a", "b", "c"}));
    QCOMPARE(archive.extractEntry(QStringLiteral("b"), testPassword()), replacement);
    // Three central records on disk mean the old "b" left no record behind.
    QCOMPARE(centralRecords(archivePath()).size(), size_t(3));
}

void ContentArchiveTest::severalEntriesInOneRewrite() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.addEntry(QStringLiteral("eski"), "eski", testPassword()));
    // Within one call a title given twice keeps only its last document, so "ilk" reads back "2".
    // An existing title is replaced, so "eski" reads "yeni".
    QVERIFY(archive.addEntries({{QStringLiteral("eski"), "yeni"},
                                {QStringLiteral("ilk"), "1"},
                                {QStringLiteral("ilk"), "2"}},
                               testPassword()));
    QCOMPARE(archive.listEntries(), QStringList({"eski", "ilk"}));
    QCOMPARE(archive.extractEntry(QStringLiteral("eski"), testPassword()), QByteArray("yeni"));
    QCOMPARE(archive.extractEntry(QStringLiteral("ilk"), testPassword()), QByteArray("2"));
}

void ContentArchiveTest::deleteNeedsNoPasswordAndIgnoresAbsentNames() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.addEntries({{QStringLiteral("Madde 1"), syntheticDocument(800, 1)},
                                {QStringLiteral("Madde 2"), syntheticDocument(800, 2)},
                                {QStringLiteral("Madde 3"), syntheticDocument(800, 3)}},
                               testPassword()));
    // No password is passed here. The absent "Madde 9" does not make the call fail.
    QVERIFY(archive.deleteEntries({QStringLiteral("Madde 2"), QStringLiteral("Madde 9")}));
    QCOMPARE(archive.listEntries(), QStringList({"Madde 1", "Madde 3"}));
    QCOMPARE(archive.extractEntry(QStringLiteral("Madde 3"), testPassword()),
             syntheticDocument(800, 3));

    const QByteArray before = readBytes(archivePath());
    // Deleting only absent names still succeeds, and the file stays byte for byte as it was.
    QVERIFY(archive.deleteEntries({QStringLiteral("Madde 9")}));
    QCOMPARE(readBytes(archivePath()), before);
}

void ContentArchiveTest::deletingEveryEntryLeavesAnEmptyArchive() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.addEntry(QStringLiteral("tek"), "x", testPassword()));
    // Removing the only entry leaves the archive open and empty, not closed. Reopening the same
    // name also lists nothing, and adding afterwards works again.
    QVERIFY(archive.deleteEntries({QStringLiteral("tek")}));
    QVERIFY(archive.isOpen());
    QVERIFY(archive.listEntries().isEmpty());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.listEntries().isEmpty());
    QVERIFY(archive.addEntry(QStringLiteral("yeniden"), "y", testPassword()));
    QCOMPARE(archive.listEntries(), QStringList({"yeniden"}));
}

void ContentArchiveTest::namesReadBackUnchanged_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ascii") << QStringLiteral("VUK Madde 353");
    QTest::newRow("turkish") << QStringLiteral("İşçi ÇÖÜŞĞİ çöüşğı Gümrük Tarifesi");
    // Code page 1254 bytes that happen to be valid UTF-8 too.
    QTest::newRow("c3 96") << QStringLiteral("Ã–zel");
    QTest::newRow("dc 80, dd 93") << QStringLiteral("Ü€ ve İ“");
    // Path-like names are kept as plain titles. The folder check below shows extraction writes
    // nothing into the folder.
    QTest::newRow("parent path") << QStringLiteral("../../etc/passwd");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/belge");
    QTest::newRow("sub folder") << QStringLiteral("alt/klasör/belge");
    QTest::newRow("blanks") << QStringLiteral("  Başında ve sonunda boşluk  ");
}

void ContentArchiveTest::namesReadBackUnchanged() {
    QFETCH(QString, name);
    const QByteArray document = syntheticDocument(2000, 5);
    {
        ContentArchive writer(folder_->path());
        QVERIFY(writer.openArchive(QStringLiteral("deneme.dan")));
        // Entries before and after the tested name put it in the middle. The third add rewrites
        // the archive once more after the name was stored.
        QVERIFY(writer.addEntry(QStringLiteral("önce"), "x", testPassword()));
        QVERIFY2(writer.addEntry(name, document, testPassword()), qPrintable(writer.errorString()));
        // A later rewrite leaves the name as it was written.
        QVERIFY(writer.addEntry(QStringLiteral("sonra"), "y", testPassword()));
    }
    ContentArchive reader(folder_->path());
    QVERIFY(reader.openArchive(QStringLiteral("deneme.dan")));
    QCOMPARE(reader.listEntries(),
             QStringList({QStringLiteral("önce"), name, QStringLiteral("sonra")}));
    QCOMPARE(reader.extractEntry(name, testPassword()), document);

    // Record 1 is the tested name. Its raw bytes must equal the code page 1254 conversion, and the
    // UTF-8 name flag must be clear. The host byte 3 is the zip format's Unix value.
    const CentralRecord record = centralRecords(archivePath()).at(1);
    QCOMPARE(record.rawName, toCp1254(name));
    QCOMPARE(record.place.flags & kUtf8NameFlag, 0);
    QCOMPARE(record.host(), quint8(3));
    // Extraction is into memory only: the folder holds the archive and nothing else.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("deneme.dan")}));
}

void ContentArchiveTest::compressionFollowsTheSuffixAndEveryEntryIsEncrypted_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("method");
    // Titles without a suffix and .rtf documents are deflated. The already compressed suffixes are
    // stored, matched regardless of case ("PNG", "Zip").
    QTest::newRow("title") << QStringLiteral("Gelir Vergisi Kanunu") << int(ZIP_CM_DEFLATE);
    QTest::newRow("rtf") << QStringLiteral("belge.rtf") << int(ZIP_CM_DEFLATE);
    QTest::newRow("PNG") << QStringLiteral("resim.PNG") << int(ZIP_CM_STORE);
    QTest::newRow("zip") << QStringLiteral("arşiv.Zip") << int(ZIP_CM_STORE);
    QTest::newRow("gzip") << QStringLiteral("yedek.gzip") << int(ZIP_CM_STORE);
    QTest::newRow("tgz") << QStringLiteral("paket.tgz") << int(ZIP_CM_STORE);
    QTest::newRow("no dot") << QStringLiteral("kayıtlar.jar") << int(ZIP_CM_STORE);
}

void ContentArchiveTest::compressionFollowsTheSuffixAndEveryEntryIsEncrypted() {
    QFETCH(QString, name);
    QFETCH(int, method);
    const QByteArray document = syntheticDocument(10000, 3);
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(archive.addEntry(name, document, testPassword()));

    int error = 0;
    // libzip opens the file read-only so that it can report how the entry was written.
    zip_t* zip = zip_open(QFile::encodeName(archivePath()).constData(), ZIP_RDONLY, &error);
    QVERIFY(zip);
    zip_stat_t stat;
    QCOMPARE(zip_stat_index(zip, 0, 0, &stat), 0);
    // The handle is discarded before the comparisons, because a failed QCOMPARE returns from the
    // test at once.
    zip_discard(zip);
    QCOMPARE(int(stat.comp_method), method);
    // Every entry must carry traditional PKWARE encryption, whatever its compression method.
    QCOMPARE(int(stat.encryption_method), int(ZIP_EM_TRAD_PKWARE));
    QCOMPARE(archive.extractEntry(name, testPassword()), document);
}

void ContentArchiveTest::unencryptedEntryReadsWithAnyPassword() {
    int error = 0;
    // libzip writes the file directly, with no encryption, before ContentArchive ever opens it.
    zip_t* zip = zip_open(QFile::encodeName(archivePath()).constData(), ZIP_CREATE, &error);
    QVERIFY(zip);
    static const char kText[] = "{\\rtf1 acik metin}";
    // Passing 0 for freep stops libzip from freeing the static text. Leaving out the terminating
    // NUL makes the entry exactly the text.
    zip_source_t* source = zip_source_buffer(zip, kText, sizeof(kText) - 1, 0);
    QVERIFY(zip_file_add(zip, "acik", source, 0) == 0);
    QCOMPARE(zip_close(zip), 0);

    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    // The correct, empty and wrong passwords all read the unencrypted entry unchanged.
    for (const ArchivePassword& password :
         {testPassword(), ArchivePassword(), ArchivePassword(QByteArrayLiteral("baska"))})
        QCOMPARE(archive.extractEntry(QStringLiteral("acik"), password), QByteArray(kText));
}

void ContentArchiveTest::namesAndPasswordsThatCannotBeWrittenAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("password");
    // The rows give an empty name, a character code page 1254 cannot hold, an embedded NUL, and an
    // empty password.
    QTest::newRow("empty name") << QString() << kTestPasswordText;
    QTest::newRow("outside code page") << QStringLiteral("Vergi 稅") << kTestPasswordText;
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                         << kTestPasswordText;
    QTest::newRow("no password") << QStringLiteral("belge") << QByteArray();
}

void ContentArchiveTest::namesAndPasswordsThatCannotBeWrittenAreRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, password);
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    // One entry is written first, so the refused add has an existing file to leave alone.
    QVERIFY(archive.addEntry(QStringLiteral("var"), "x", testPassword()));
    const QByteArray before = readBytes(archivePath());
    QVERIFY(!archive.addEntry(name, "y", ArchivePassword(password)));
    QVERIFY(!archive.errorString().isEmpty());
    // After a refusal the file bytes and the entry list are exactly as before.
    QCOMPARE(readBytes(archivePath()), before);
    QCOMPARE(archive.listEntries(), QStringList({"var"}));
}

void ContentArchiveTest::onlyBareArchiveNamesAreOpened() {
    QDir(folder_->path()).mkdir(QStringLiteral("alt"));
    // The archive lives in the subfolder "alt" and is opened there first, so each failed open
    // below also has an open archive to close.
    ContentArchive archive(folder_->filePath(QStringLiteral("alt")));
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    for (const QString& name : {QStringLiteral("../deneme.dan"), QStringLiteral("alt/x.dan"),
                                QStringLiteral(".."), QString()}) {
        // Names with a separator, "..", or an empty name are refused. The refusal closes the
        // archive and clears its path, so the following add fails too.
        QVERIFY(!archive.openArchive(name));
        QVERIFY(!archive.isOpen());
        QVERIFY(archive.path().isEmpty());
        QVERIFY(!archive.addEntry(QStringLiteral("x"), "x", testPassword()));
    }
    // Nothing was created in the parent folder by any of the refused names.
    QVERIFY(!QFile::exists(archivePath()));
}

// Two objects on one file stand for two windows.
void ContentArchiveTest::aWriteKeepsWhatAnotherWindowWroteMeanwhile() {
    ContentArchive first(folder_->path());
    ContentArchive second(folder_->path());
    QVERIFY(first.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(first.addEntry(QStringLiteral("bir"), "1", testPassword()));
    // The second object opens after "bir" was written but before "iki".
    QVERIFY(second.openArchive(QStringLiteral("deneme.dan")));
    QVERIFY(first.addEntry(QStringLiteral("iki"), "2", testPassword()));

    // The second window still reads the directory it opened...
    QCOMPARE(second.listEntries(), QStringList({"bir"}));
    QCOMPARE(second.extractEntry(QStringLiteral("bir"), testPassword()), QByteArray("1"));
    // ...but writes on top of the file as it is now.
    QVERIFY(second.addEntry(QStringLiteral("üç"), "3", testPassword()));
    // "iki", written by the first object after the second opened, is kept, and the new entry comes
    // after it.
    QCOMPARE(second.listEntries(), QStringList({"bir", "iki", "üç"}));
}

QTEST_GUILESS_MAIN(ContentArchiveTest)
#include "test_content_archive.moc"
