/*
 * Checks the report output layer. The export path rules and the walk through findable pages are
 * tested with hand-built data. The report texts and the format filters are checked directly. RTF
 * export is read back through the rtf reader, and PDF export is checked through the text and
 * first-page image helpers from the fixtures, for both the full and the short template. A failed
 * write is made by turning off write permission on a temporary folder. It must leave the earlier
 * file unchanged, leave no other file, and report a reason.
 */
#include "output/core/document_export.h"
#include "output/core/export_file.h"
#include "output/core/page_lines.h"
#include "report_fixtures.h"
#include "rtf/rtf_document.h"
#include "support/writable_folder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <tuple>

using namespace pelvano;
using namespace pelvano::output;
using namespace pelvano::output::testing;

namespace {

// A full-template frame whose list header and banner the PDF tests look for on every page.
ReportFrame fullFrame() {
    return {.which = ReportTemplate::Full,
            .texts = reportTexts(QStringLiteral("KDV KANUNU MADDELERİ"),
                                 QStringLiteral("Deneme Yayıncılık Tel: 0212 000 00 00"))};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, so a comparison against expected bytes fails rather
    // than throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void exportPathAppendsTheSuffixUnlessTheFileNameHoldsIt_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("written");
        const int rtf = int(ExportFormat::Rtf), pdf = int(ExportFormat::Pdf);
        QTest::newRow("bare") << "/d/belge" << rtf << "/d/belge.rtf";
        // The suffix check is case-sensitive, so ".RTF" does not count and ".rtf" is appended
        // after it.
        QTest::newRow("upper case") << "/d/belge.RTF" << rtf << "/d/belge.RTF.rtf";
        // The suffix anywhere in the file name is enough, even when another suffix follows it.
        QTest::newRow("inside") << "/d/a.rtf.txt" << rtf << "/d/a.rtf.txt";
        QTest::newRow("ends") << "/d/a.rtf" << rtf << "/d/a.rtf";
        // Only the file name counts, so ".rtf" in a folder name still gets the suffix appended.
        QTest::newRow("folder only") << "/d/x.rtf/belge" << rtf << "/d/x.rtf/belge.rtf";
        QTest::newRow("pdf") << "/d/rapor" << pdf << "/d/rapor.pdf";
        QTest::newRow("pdf upper") << "/d/rapor.PDF" << pdf << "/d/rapor.PDF.pdf";
        // Only the chosen format's suffix counts, so an RTF name exported as PDF gets ".pdf"
        // added.
        QTest::newRow("other suffix for pdf") << "/d/rapor.rtf" << pdf << "/d/rapor.rtf.pdf";
    }
    void exportPathAppendsTheSuffixUnlessTheFileNameHoldsIt() {
        QFETCH(QString, chosen);
        QFETCH(int, format);
        QFETCH(QString, written);
        QCOMPARE(exportPath(chosen, ExportFormat(format)), written);
    }

    // Places are found line by line in reading order, a page whose lines are unknown as a
    // whole, round to the start; each place carries where its characters stand.
    void findWalksThePlacesInReadingOrder() {
        // Each character is 10 wide starting at x 10, so edges has one entry more than the text.
        // For "yok" the edges are 10, 20, 30 and 40.
        const auto line = [](const QString& text, double top) {
            PageLine made{
                .text = text, .box = QRectF(10, top, 10.0 * text.size(), 12), .edges = {}};
            for (int at = 0; at <= text.size(); ++at)
                made.edges << 10.0 + 10.0 * at;
            return made;
        };
        const QList<QList<PageLine>> lines = {
            {line(QStringLiteral("Vergi usul"), 100), line(QStringLiteral("vergi VERGİ"), 120)},
            {},
            {line(QStringLiteral("yok"), 100)}};
        // Page 0's text is empty but its lines are searched. Page 1 has no lines, so its text
        // alone decides whether the page holds a hit.
        const QStringList texts = {QString(), QStringLiteral("sayfa vergİ metni"),
                                   QStringLiteral("yok")};
        const FindablePages pages{.lines = lines, .texts = texts};

        QList<std::tuple<int, int, int>> walked;
        PageHit hit;
        // Each call starts after the previous hit, so five calls take three hits on page 0, one on
        // page 1 and then wrap back to the first.
        for (int n = 0; n < 5; ++n) {
            hit = findNextHit(pages, QStringLiteral("VERGI"), hit, 0);
            walked << std::tuple(hit.page, hit.line, hit.start);
        }
        // The third hit is at start 6 because "İ" matches "I". Page 1's hit has line -1 and start
        // 0, although the match lies at character 6 of its text. Page 2's "yok" never matches.
        QCOMPARE(walked, (QList<std::tuple<int, int, int>>{
                             {0, 0, 0}, {0, 1, 0}, {0, 1, 6}, {1, -1, 0}, {0, 0, 0}}));

        const PageHit third =
            findNextHit(pages, QStringLiteral("vergi"), {.page = 0, .line = 1}, 0);
        QCOMPARE(third.box, QRectF(70, 120, 50, 12));
        // With the last argument 2 and no earlier hit, the test expects page 0. Page 2 has no
        // match.
        QCOMPARE(findNextHit(pages, QStringLiteral("vergi"), {}, 2).page, 0);
        QVERIFY(!findNextHit(pages, QStringLiteral("kdv"), {}, 0).found());
        // An empty query finds nothing instead of matching at every place.
        QVERIFY(!findNextHit(pages, QString(), {}, 0).found());
    }

    void reportTextsCarryTheProgramLineAndToday() {
        const ReportTexts texts = reportTexts(QStringLiteral("Başlık"), QStringLiteral("Afiş"));
        // Two blanks separate the program name from "Version".
        QCOMPARE(texts.programLine,
                 QStringLiteral("Nivora Pelvano Programı  Version: 5.6 Guncelleme: 0"));
        // The date is always today's, day first with dots.
        QCOMPARE(texts.date, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(texts.listHeader, QStringLiteral("Başlık"));
        QCOMPARE(texts.banner, QStringLiteral("Afiş"));
    }

    void filtersAndSuffixesNameTheFormats() {
        const QStringList filters = exportFilters();
        QCOMPARE(filters.size(), 2);
        QVERIFY(filters.at(0).startsWith(QStringLiteral("Word Dosyası (.rtf)")));
        QCOMPARE(formatOfFilter(filters.at(1)), ExportFormat::Pdf);
        // An empty or unknown filter falls back to RTF.
        QCOMPARE(formatOfFilter(QString()), ExportFormat::Rtf);
        QCOMPARE(formatOfSuffix(QStringLiteral("a.RTF")), ExportFormat::Rtf);
        QCOMPARE(formatOfSuffix(QStringLiteral("a.pdf")), ExportFormat::Pdf);
        // An unknown suffix gives no format, while the suffix's case does not matter.
        QVERIFY(!formatOfSuffix(QStringLiteral("a.txt")));
    }

    // The written RTF reads back to the same text and keeps the heading's formats.
    void rtfExportReadsBack() {
        QTemporaryDir dir;
        const auto document = sampleDocument(3);
        const QString path = dir.filePath(QStringLiteral("belge.rtf"));
        QString reason;
        QVERIFY2(exportDocument(*document, ExportFormat::Rtf, path, fullFrame(), &reason),
                 qPrintable(reason));
        QTextDocument back;
        // Reading back through the RTF reader shows that the written file is well formed and that
        // its text matches.
        QVERIFY(rtf::readDocument(fileBytes(path), back));
        QCOMPARE(back.toPlainText(), document->toPlainText());
        // The fixture's heading is the first fragment of the first block, bold and red.
        const QTextCharFormat heading = back.begin().begin().fragment().charFormat();
        QVERIFY(heading.font().bold());
        QCOMPARE(heading.foreground().color(), QColor(Qt::red));
    }

    // Every page carries the header lines, the date, the banner and its number; the body
    // keeps its Turkish letters and runs over as many pages as it needs.
    void pdfExportPrintsTheFullTemplateOnEveryPage() {
        QTemporaryDir dir;
        const auto document = sampleDocument(150);
        const QString path = dir.filePath(QStringLiteral("rapor.pdf"));
        QString reason;
        QVERIFY2(exportDocument(*document, ExportFormat::Pdf, path, fullFrame(), &reason),
                 qPrintable(reason));
        // The text of all pages comes back in one string. Pages are separated by form feeds, which
        // both the page count and the split below rely on.
        const QString text = pdfText(path);
        const int pages = pdfPageCount(text);
        // The page count goes into the failure message so a short document is visible.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QVERIFY(text.contains(QString::fromUtf8(kTurkish)));
        QVERIFY(text.contains(QStringLiteral("Paragraf 150 vergi")));
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (int page = 0; page < pages; ++page) {
            const QString& on = pageTexts.at(page);
            // pdftotext shows the two blanks after "Programı" as one.
            QVERIFY2(on.contains(QStringLiteral("Nivora Pelvano Programı Version: 5.6 "
                                                "Guncelleme: 0")),
                     qPrintable(on.left(300)));
            QVERIFY(on.contains(date));
            QVERIFY(on.contains(QStringLiteral("KDV KANUNU MADDELERİ")));
            QVERIFY(on.contains(QStringLiteral("Deneme Yayıncılık Tel: 0212 000 00 00")));
            // The page number is the last text on its page, followed at most by whitespace. For
            // page index 0 the pattern is "Sayfa 1\s*$".
            QVERIFY2(on.contains(QRegularExpression(QStringLiteral("Sayfa %1\\s*$").arg(page + 1))),
                     qPrintable(on.right(200)));
        }
    }

    // The heading keeps its colour on the page.
    void pdfExportKeepsColours() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("renkli.pdf"));
        QVERIFY(exportDocument(*sampleDocument(1), ExportFormat::Pdf, path, fullFrame(), nullptr));
        const QImage page = pdfFirstPage(path);
        QVERIFY(!page.isNull());
        int red = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                // Only strongly red pixels count: red above 160 with green and blue below 100.
                red += pixel.red() > 160 && pixel.green() < 100 && pixel.blue() < 100;
            }
        }
        // More than 20 such pixels are needed, so a few stray red pixels from anti-aliasing do not
        // pass.
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
    }

    void pdfShortTemplatePrintsOnlyTheBodyAndPageNumbers() {
        QTemporaryDir dir;
        const auto document = sampleDocument(80);
        const QString path = dir.filePath(QStringLiteral("kisa.pdf"));
        ReportFrame frame = fullFrame();
        // Only the template changes, so the banner and header texts are still present in the frame
        // but must not be printed.
        frame.which = ReportTemplate::Short;
        QVERIFY(exportDocument(*document, ExportFormat::Pdf, path, frame, nullptr));
        const QString text = pdfText(path);
        QVERIFY(pdfPageCount(text) >= 2);
        QVERIFY(!text.contains(QStringLiteral("Nivora")));
        QVERIFY(!text.contains(QStringLiteral("KDV KANUNU")));
        QVERIFY(!text.contains(QStringLiteral("Deneme Yayıncılık")));
        // The short template still numbers its pages.
        QVERIFY(text.contains(QStringLiteral("Sayfa 2")));
    }

    // A failed write leaves the earlier file byte for byte and says why.
    void failedExportLeavesTheEarlierFile_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("rtf") << int(ExportFormat::Rtf);
        QTest::newRow("pdf") << int(ExportFormat::Pdf);
    }
    void failedExportLeavesTheEarlierFile() {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eski"));
        // The earlier file is written while the folder is still writable.
        QVERIFY(writeFileAtomically(path, "eski içerik", nullptr));
        QVERIFY(pelvano::testing::setFolderWritable(dir.path(), false));
        QString reason;
        const bool written =
            exportDocument(*sampleDocument(2), ExportFormat(format), path, fullFrame(), &reason);
        // Write permission is restored before any check, so a failed check cannot leave a folder
        // that the temporary directory cannot remove.
        QVERIFY(pelvano::testing::setFolderWritable(dir.path(), true));
        QVERIFY(!written);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("eski içerik"));
        // No half-written or temporary file is left beside the earlier one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("eski")});
        // The message quotes the path, adds a full stop and a blank, then appends the reason.
        QCOMPARE(cannotCreateText(QStringLiteral("/a/b.rtf"), reason),
                 QStringLiteral("Cannot create file \"/a/b.rtf\". ") + reason);
    }

    void missingFolderIsAFailure() {
        QString reason;
        // A missing folder fails with a reason instead of creating the folder.
        QVERIFY(!writeFileAtomically(QStringLiteral("/nonexistent-folder/x.rtf"), "x", &reason));
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_MAIN(ReportTest)
#include "test_report.moc"
