/*
 * Checks the RTF reader and writer against LibreOffice as a reference. initTestCase writes the
 * HTML samples and the writer fixtures into a temporary tree. It then has soffice turn the HTML
 * into RTF and every RTF into flat ODF. The two data-driven tests read those flat ODF files back
 * and compare them with what our reader and writer give. Both tests only read files that
 * initTestCase wrote, so they rely on it having run first. Without soffice the whole case is
 * skipped.
 */
#include "rtf/fodt_reader.h"
#include "rtf/libreoffice.h"
#include "rtf/rtf_document.h"
#include "rtf/writer_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace pelvano::rtf;
using namespace pelvano::rtf::test;

namespace {

// One HTML sample; name goes into the oracle file names and the test row names, and body is
// wrapped into a full UTF-8 page before it is saved.
struct HtmlSample {
    const char* name;
    const char* body;
};

// Documents LibreOffice writes as RTF, one feature group each.
constexpr HtmlSample htmlSamples[] = {
    {"karakter", "<p>Vergi Usul Kanunu: <b>kalın</b>, <i>italik</i>, <u>altı çizili</u>, "
                 "<s>üstü çizili</s>, <span style=\"color:#c00000\">kırmızı</span>, "
                 "<span style=\"color:#0000ff;background:#ffff00\">mavi vurgulu</span>.</p>"
                 "<p><span style=\"font-size:14pt\">On dört punto</span> "
                 "<span style=\"font-size:9pt\">dokuz punto</span> "
                 "<span style=\"font-family:'Times New Roman'\">Times</span> "
                 "<span style=\"font-family:'Courier New'\">Courier</span></p>"
                 "<p>m<sup>2</sup> ve H<sub>2</sub>O; ĞÜŞİÖÇ ğüşıöç € “tırnak” — tire Ω</p>"},
    {"paragraf",
     "<p style=\"text-align:left\">Sola dayalı</p>"
     "<p style=\"text-align:center\">Ortalı başlık</p>"
     "<p style=\"text-align:right\">Sağa dayalı</p>"
     "<p style=\"text-align:justify\">İki yana dayalı, satırları dolduran uzun bir paragraf; "
     "vergi mükellefleri beyannamelerini süresinde verir.</p>"
     "<p style=\"margin-left:1in;text-indent:-0.25in\">Girintili paragraf</p>"},
    {"liste", "<p>İşaretli:</p><ul><li>Birinci madde</li><li>İkinci madde</li></ul>"
              "<p>Numaralı:</p><ol><li>Bir</li><li>İki</li><li>Üç</li></ol>"},
    {"baglanti", "<p>Ayrıntı için <a href=\"https://www.gib.gov.tr/mevzuat\">Gelir İdaresi</a> ve "
                 "<a href=\"mailto:bilgi@example.com\">e-posta</a> adresine bakınız.</p>"},
    {"tablo", "<table border=\"1\"><tr><td><b>Madde</b></td><td>Oran</td></tr>"
              "<tr><td>KDV</td><td><span style=\"color:#ff0000\">%18</span></td></tr></table>"
              "<p>Tablodan sonra</p>"},
};

// Returns an empty array when the file cannot be opened, so a missing conversion output shows up
// later as a failed isRtf check or an empty flat document rather than an error here.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool save(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestRtfLibreOffice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void libreOfficeRtfReadsAsLibreOfficeSeesIt_data();
    void libreOfficeRtfReadsAsLibreOfficeSeesIt();
    void ourRtfReadsInLibreOffice_data();
    void ourRtfReadsInLibreOffice();

private:
    // Builds a path below the temporary root; with an empty name it gives the folder itself, which
    // is how the conversion output folders and the profile folder are passed.
    QString path(const QString& folder, const QString& name) const {
        return QDir(work.path()).filePath(folder + u'/' + name);
    }

    // Holds all four folders and is removed with the test object, so every file lives only for one
    // run.
    QTemporaryDir work;
    // Keeps each fixture document alive after it is written, so ourRtfReadsInLibreOffice can
    // flatten the very document that produced the RTF and compare it with LibreOffice's reading.
    std::vector<std::pair<QString, std::unique_ptr<QTextDocument>>> ourDocuments;
};

// Both conversions run here, each as one soffice call: the HTML samples to RTF, then every
// RTF (LibreOffice's and ours) to flat ODF.
void TestRtfLibreOffice::initTestCase() {
    // An empty program path means soffice was not found, and QSKIP then skips the whole test case.
    if (LibreOffice::program().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed: the comparison with it is skipped");
    QVERIFY(work.isValid());
    // The profile folder gives soffice its own user profile inside the temporary tree.
    for (const char* folder : {"html", "rtf", "fodt", "profile"})
        QVERIFY(QDir(work.path()).mkdir(QString::fromLatin1(folder)));

    QStringList htmlFiles;
    for (const HtmlSample& sample : htmlSamples) {
        const QString file = path("html", QStringLiteral("oracle-%1.html").arg(sample.name));
        // The meta charset line is what tells the HTML import to read the Turkish and symbol
        // characters in the bodies as UTF-8.
        QVERIFY(save(file, QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                      "</head><body>") +
                               sample.body + "</body></html>"));
        htmlFiles << file;
    }
    // These names become writer-every.rtf and so on, and they also become the row names in
    // ourRtfReadsInLibreOffice_data.
    ourDocuments.emplace_back(QStringLiteral("every"), everyFormatDocument());
    ourDocuments.emplace_back(QStringLiteral("merged"), mergedCellsDocument());
    ourDocuments.emplace_back(QStringLiteral("nested"), nestedTableDocument());
    ourDocuments.emplace_back(QStringLiteral("picture"), pictureDocument());
    QStringList rtfFiles;
    for (const auto& [name, document] : ourDocuments) {
        rtfFiles << path("rtf", QStringLiteral("writer-%1.rtf").arg(name));
        QVERIFY(save(rtfFiles.back(), writeDocument(*document)));
    }

    // convert returns the inputs whose output is missing, so an empty list means every file was
    // produced.
    const LibreOffice soffice(path("profile", {}));
    // The named import filter makes soffice read the .html files as Writer documents, so the RTF
    // it writes comes from its word processor.
    const QStringList rtfMissing = soffice.convert(
        htmlFiles, QStringLiteral("rtf"), path("rtf", {}), QStringLiteral("HTML (StarWriter)"));
    QVERIFY2(rtfMissing.isEmpty(), qPrintable(rtfMissing.join(u'\n')));
    // The oracle RTF names are added only after they exist, so the single fodt conversion below
    // covers LibreOffice's RTF and ours together.
    for (const HtmlSample& sample : htmlSamples)
        rtfFiles << path("rtf", QStringLiteral("oracle-%1.rtf").arg(sample.name));
    const QStringList fodtMissing =
        soffice.convert(rtfFiles, QStringLiteral("fodt"), path("fodt", {}));
    QVERIFY2(fodtMissing.isEmpty(), qPrintable(fodtMissing.join(u'\n')));
}

void TestRtfLibreOffice::libreOfficeRtfReadsAsLibreOfficeSeesIt_data() {
    QTest::addColumn<QString>("name");
    for (const HtmlSample& sample : htmlSamples)
        QTest::newRow(sample.name) << QString::fromLatin1(sample.name);
}

void TestRtfLibreOffice::libreOfficeRtfReadsAsLibreOfficeSeesIt() {
    QFETCH(QString, name);
    // isRtf guards against a conversion that wrote something other than RTF under the expected
    // name.
    const QByteArray rtf = contents(path("rtf", QStringLiteral("oracle-%1.rtf").arg(name)));
    QVERIFY(isRtf(rtf));
    const FlatDocument libreOffice =
        readFodt(contents(path("fodt", QStringLiteral("oracle-%1.fodt").arg(name))));
    QString text;
    for (const FlatParagraph& paragraph : libreOffice)
        text += paragraph.text;
    // Without this check an empty or unreadable fodt would flatten to nothing, and a reader that
    // also read nothing would pass the comparison.
    QVERIFY2(!text.trimmed().isEmpty(), "LibreOffice's view of its own RTF is empty");
    QTextDocument document;
    QVERIFY(readDocument(rtf, document));
    // Any formatting or text mismatch between LibreOffice's flat reading and our flattened
    // document comes back as one line per difference.
    const QStringList found = differences(libreOffice, flatten(document));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestRtfLibreOffice::ourRtfReadsInLibreOffice_data() {
    QTest::addColumn<int>("index");
    // Indexes ourDocuments, which only initTestCase fills; Qt Test runs initTestCase before any
    // test's data function, so the rows match the documents that were written.
    for (int i = 0; i < int(ourDocuments.size()); ++i)
        QTest::newRow(qPrintable(ourDocuments[i].first)) << i;
}

void TestRtfLibreOffice::ourRtfReadsInLibreOffice() {
    QFETCH(int, index);
    const auto& [name, document] = ourDocuments[index];
    const FlatDocument libreOffice =
        readFodt(contents(path("fodt", QStringLiteral("writer-%1.fodt").arg(name))));
    // Compares our own document, flattened, with how LibreOffice read the RTF we wrote from it.
    const QStringList found = differences(flatten(*document), libreOffice);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestRtfLibreOffice)
#include "test_rtf_libreoffice.moc"
