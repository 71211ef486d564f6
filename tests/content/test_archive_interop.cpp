/*
 * Checks in both directions that ContentArchive and other tools agree on the archive format.
 * Archives that ContentArchive writes must pass unzip, 7z and Python's zipfile, and archives
 * written by zip and 7z must read back through ContentArchive. All of them use the shared test
 * password. Each test skips when its tool is not found. On the tools' side, names are compared as
 * code page 1254 bytes. oemNamesFromDosHosts builds archives with code page 857 names, then
 * changes each record's version-made-by value to check which hosts make names decode as OEM.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;

namespace {

// One entry's name and data, used both for what is written and for what is expected back.
struct Document {
    QString name;
    QByteArray data;
};

// Covers a large document, Turkish letters, a binary entry, an empty entry and a name containing a
// slash.
std::vector<Document> ourDocuments() {
    return {
        {QStringLiteral("basla"), syntheticDocument(30000, 1)},
        {QStringLiteral("Türkçe İçerik ĞğŞşıİ"), syntheticDocument(8000, 2)},
        {QStringLiteral("Ã–zel"), syntheticDocument(500, 3)},
        {QStringLiteral("resim.png"), binaryData(5000)},
        {QStringLiteral("boş"), QByteArray()},
        {QStringLiteral("alt/belge"), syntheticDocument(700, 4)},
    };
}

// Names as stored bytes and entry data digests, as Python's zipfile reads them.
constexpr char kPythonReader[] = R"(
import hashlib, sys, zipfile
password = sys.stdin.buffer.read()
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    raw = info.orig_filename.encode('utf-8' if info.flag_bits & 0x800 else 'cp437')
    data = zipfile.ZipFile(sys.argv[1]).read(info, pwd=password)
    print(raw.hex(), hashlib.sha256(data).hexdigest())
)";

// unzip -p and 7z -so write every entry to standard output in archive order. The expected output
// is therefore the data joined in the order writeOurArchive adds it.
QByteArray concatenated(const std::vector<Document>& documents) {
    QByteArray all;
    for (const Document& document : documents)
        all += document.data;
    return all;
}

// Compares listings as sets, because an archive's order need not match the order of the expected
// list.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Produces the raw code page 857 bytes used as file names on disk for the OEM test.
QByteArray encodeOem857(const QString& text) {
    QStringEncoder encoder("IBM857");
    return encoder.encode(text);
}

} // namespace

class ArchiveInteropTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void infoZipReadsWhatWeWrite();
    void sevenZipReadsWhatWeWrite();
    void pythonReadsWhatWeWrite();
    void weReadWhatInfoZipWrites();
    void weReadWhatSevenZipWrites();
    void oemNamesFromDosHosts_data();
    void oemNamesFromDosHosts();

private:
    QString archivePath() const { return folder_->filePath(QStringLiteral("deneme.dan")); }
    QString tool(const QString& name);
    void writeOurArchive();
    void checkDocuments(const QString& path, const std::vector<Document>& expected);
    // The tool archives the documents, saved as files, into "out.zip"; we read them back.
    void readWhatToolWrites(const QString& program, QStringList arguments,
                            const std::vector<Document>& documents);
    std::unique_ptr<QTemporaryDir> folder_;
};

void ArchiveInteropTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// An empty result, with a warning, lets each caller skip instead of failing when the tool is
// absent.
QString ArchiveInteropTest::tool(const QString& name) {
    const QString path = findTool(name);
    if (path.isEmpty())
        qWarning("%s is not installed", qPrintable(name));
    return path;
}

// Adds the documents one addEntry call at a time, in ourDocuments order, which the concatenated
// output checks rely on.
void ArchiveInteropTest::writeOurArchive() {
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    for (const Document& document : ourDocuments())
        QVERIFY(archive.addEntry(document.name, document.data, testPassword()));
}

// Each entry must extract with the test password and give nothing with a wrong one. The listing
// must then hold exactly the expected names.
void ArchiveInteropTest::checkDocuments(const QString& path,
                                        const std::vector<Document>& expected) {
    ContentArchive archive(folder_->path());
    // openPath is used because the tool's archive is "out.zip", not the default name.
    QVERIFY2(archive.openPath(path), qPrintable(archive.errorString()));
    QStringList names;
    for (const Document& document : expected) {
        names.push_back(document.name);
        QCOMPARE(archive.extractEntry(document.name, testPassword()), document.data);
        QVERIFY(!archive.extractEntry(document.name, ArchivePassword("yanlis")));
    }
    QCOMPARE(sorted(archive.listEntries()), sorted(names));
}

// arguments is taken by value, so the file names appended here do not reach the caller. The names
// are relative because the tool runs inside folder_.
void ArchiveInteropTest::readWhatToolWrites(const QString& program, QStringList arguments,
                                            const std::vector<Document>& documents) {
    for (const Document& document : documents) {
        writeBytes(folder_->filePath(document.name), document.data);
        arguments.push_back(document.name);
    }
    // The third argument of runTool is the working directory, so the documents and "out.zip" are
    // resolved in folder_.
    QCOMPARE(runTool(program, arguments, folder_->path()).exitCode, 0);
    checkDocuments(folder_->filePath(QStringLiteral("out.zip")), documents);
}

// unzip -tqq tests every entry quietly, -p writes the data to standard output, and -Z1 lists only
// the names, one per line.
void ArchiveInteropTest::infoZipReadsWhatWeWrite() {
    const QString unzip = tool(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        QSKIP("no unzip");
    writeOurArchive();
    const QString password = QString::fromLatin1(kTestPasswordText);
    QCOMPARE(runTool(unzip, {"-tqq", "-P", password, archivePath()}).exitCode, 0);
    const ToolRun extracted = runTool(unzip, {"-p", "-P", password, archivePath()});
    QCOMPARE(extracted.exitCode, 0);
    QCOMPARE(extracted.output, concatenated(ourDocuments()));
    QByteArray names;
    for (const Document& document : ourDocuments())
        names += toCp1254(document.name) + '\n';
    QCOMPARE(runTool(unzip, {"-Z1", archivePath()}).output, names);
}

void ArchiveInteropTest::sevenZipReadsWhatWeWrite() {
    const QString sevenZip = tool(QStringLiteral("7z"));
    if (sevenZip.isEmpty())
        QSKIP("no 7z");
    writeOurArchive();
    // 7z takes the password attached to the option, as "-p" followed by the password with no
    // space.
    const QString password = QStringLiteral("-p") + QString::fromLatin1(kTestPasswordText);
    QCOMPARE(runTool(sevenZip, {"t", password, archivePath()}).exitCode, 0);
    const ToolRun extracted = runTool(sevenZip, {"x", "-so", password, archivePath()});
    QCOMPARE(extracted.exitCode, 0);
    QCOMPARE(extracted.output, concatenated(ourDocuments()));
    // A wrong password must make 7z's test exit with a nonzero code.
    QCOMPARE(runTool(sevenZip, {"t", "-pyanlis", archivePath()}).exitCode == 0, false);
}

void ArchiveInteropTest::pythonReadsWhatWeWrite() {
    const QString python = tool(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    writeOurArchive();
    // zipfile decoded each name with UTF-8 or code page 437 according to flag 0x800. The script
    // re-encodes with the same codec to recover the stored bytes, which must equal the code page
    // 1254 form.
    QByteArray expected;
    for (const Document& document : ourDocuments())
        expected += toCp1254(document.name).toHex() + ' ' +
                    QCryptographicHash::hash(document.data, QCryptographicHash::Sha256).toHex() +
                    '\n';
    // The password goes to the script's standard input, which it reads as raw bytes before opening
    // the archive.
    const ToolRun read = runTool(python, {"-c", QString::fromLatin1(kPythonReader), archivePath()},
                                 {}, kTestPasswordText);
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.output, expected);
}

void ArchiveInteropTest::weReadWhatInfoZipWrites() {
    const QString zip = tool(QStringLiteral("zip"));
    if (zip.isEmpty())
        QSKIP("no zip");
    const std::vector<Document> documents{
        {QStringLiteral("belge1.rtf"), syntheticDocument(12000, 5)},
        {QStringLiteral("resim.gif"), binaryData(3000)},
        {QStringLiteral("bos.txt"), QByteArray()},
    };
    // zip -X leaves out extra file attributes, and -P sets the password for traditional
    // encryption.
    readWhatToolWrites(zip, {"-q", "-X", "-P", QString::fromLatin1(kTestPasswordText), "out.zip"},
                       documents);
}

void ArchiveInteropTest::weReadWhatSevenZipWrites() {
    const QString sevenZip = tool(QStringLiteral("7z"));
    if (sevenZip.isEmpty())
        QSKIP("no 7z");
    const std::vector<Document> documents{
        {QStringLiteral("Türkçe İçerik ĞğŞşıİ.rtf"), syntheticDocument(12000, 6)},
        {QStringLiteral("basla.rtf"), syntheticDocument(900, 7)},
    };
    // -tzip writes a zip archive, and -mem=ZipCrypto selects the traditional encryption that the
    // test password is read with.
    readWhatToolWrites(
        sevenZip,
        {"a", "-tzip", "-mem=ZipCrypto", "-p" + QString::fromLatin1(kTestPasswordText), "out.zip"},
        documents);
}

// Following the zip format, the high byte of version-made-by names the host and the low byte the
// version times ten: 0x32 is 50, which is 5.0. DOS and HPFS names decode as OEM at any version.
// NTFS names do so only from 5.0, and Unix names never do.
void ArchiveInteropTest::oemNamesFromDosHosts_data() {
    QTest::addColumn<int>("versionMadeBy");
    QTest::addColumn<bool>("oem");
    QTest::newRow("MS-DOS 2.0") << 0x0014 << true;
    QTest::newRow("HPFS 2.0") << 0x0614 << true;
    QTest::newRow("NTFS 5.0") << 0x0b32 << true;
    QTest::newRow("NTFS 2.0") << 0x0b14 << false;
    QTest::newRow("Unix 3.0") << 0x031e << false;
}

// Made with Info-ZIP from files whose names are code page 857 bytes, then marked as
// coming from another host, as the archives of Turkish DOS and Windows systems are.
void ArchiveInteropTest::oemNamesFromDosHosts() {
    QFETCH(int, versionMadeBy);
    QFETCH(bool, oem);
    const QString zip = tool(QStringLiteral("zip"));
    if (zip.isEmpty())
        QSKIP("no zip");
    const QStringList titles{QStringLiteral("İı Şş Ğğ Çç Öö Üü"),
                             QStringLiteral("VERGİ USUL KANUNU ÖZEL İŞLEMLER"),
                             QStringLiteral("ığüşöç")};
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("kaynak")));
    const QString source = folder_->filePath(QStringLiteral("kaynak"));
    for (int i = 0; i < titles.size(); ++i) {
        // std::ofstream is used because the names are code page 857 bytes, which a QString path
        // would not keep.
        std::ofstream file(QFile::encodeName(source).toStdString() + '/' +
                           encodeOem857(titles[i]).toStdString());
        file << syntheticDocument(1000, i).toStdString();
    }
    // -r recurses into the folder and -D stores no directory entries, so the archive holds exactly
    // the three files.
    QCOMPARE(runTool(zip,
                     {"-q", "-r", "-D", "-P", QString::fromLatin1(kTestPasswordText), archivePath(),
                      "."},
                     source)
                 .exitCode,
             0);
    // Names that are not UTF-8 are beyond QDir; the folder goes before QTemporaryDir's turn.
    std::filesystem::remove_all(QFile::encodeName(source).toStdString());
    // Marks every entry as coming from the row's host, leaving the stored name bytes as they are.
    for (int entry = 0; entry < titles.size(); ++entry)
        patchVersionMadeBy(archivePath(), entry, quint16(versionMadeBy));

    // For OEM hosts the code page 857 bytes decode back to the title. For other hosts the same
    // bytes are read as code page 1254 and give other characters.
    QStringList expected;
    for (const QString& title : titles)
        expected.push_back(oem ? title : fromCp1254(encodeOem857(title)));
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openArchive(QStringLiteral("deneme.dan")));
    QStringList listed = archive.listEntries();
    QCOMPARE(sorted(listed), sorted(expected));
    // The listing order need not match titles, so the data seed is found from the name's place in
    // expected.
    const int first = int(expected.indexOf(listed.front()));
    QCOMPARE(archive.extractEntry(listed.front(), testPassword()), syntheticDocument(1000, first));

    // Replacing one entry rewrites its name in our form; the others keep theirs.
    QVERIFY2(archive.addEntry(listed.front(), "yeni", testPassword()),
             qPrintable(archive.errorString()));
    // The added entry goes to the end of the listing, after the replaced one, which keeps its
    // place.
    QVERIFY(archive.addEntry(QStringLiteral("Ek"), "ek", testPassword()));
    QCOMPARE(archive.listEntries(), listed << QStringLiteral("Ek"));
    QCOMPARE(archive.extractEntry(listed.front(), testPassword()), QByteArray("yeni"));
    // An untouched OEM-named entry still decodes and extracts after the other entry has been
    // rewritten.
    QCOMPARE(archive.extractEntry(listed.at(1), testPassword()),
             syntheticDocument(1000, int(expected.indexOf(listed.at(1)))));
}

QTEST_GUILESS_MAIN(ArchiveInteropTest)
#include "test_archive_interop.moc"
