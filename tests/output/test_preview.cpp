/*
 * Tests report page preparation and the ReportPreview dialog. preparePages takes a PageRequest
 * made of a sample document's RTF, a font, a template and the header texts; its result holds the
 * pages and each page's plain text. writePages plays those pages into a PDF so pdfText shows what
 * was drawn. Preview tests build the dialog on prepared pages and dialogs_, a RecordingDialogs
 * whose save target, open path and answer are set before an action and whose messages are read
 * after it. Find and zoom are checked on the widget's own rendering, by counting pixels inside the
 * rectangle viewRectOf gives for a hit.
 */
#include "output/core/export_file.h"
#include "output/core/export_format.h"
#include "output/window/prepared_pages.h"
#include "output/window/preview_opener.h"
#include "output/window/report_preview.h"
#include "report_fixtures.h"
#include "rtf/rtf_document.h"
#include "support/recording_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace pelvano;
using namespace pelvano::output;
using namespace pelvano::output::testing;

namespace {

// The banner line of reportTexts; the full template prints it on every page, the short one never.
constexpr const char* kBanner = "Deneme Yayıncılık Tel: 0212 000 00 00";

// paragraphs sets the document's length and so its page count: 10 fit on one page, 150 fill at
// least three, as the tests check.
PageRequest request(ReportTemplate which, int paragraphs) {
    return {.rtf = rtf::writeDocument(*sampleDocument(paragraphs)),
            .font = QFont(QStringLiteral("Arial"), 10),
            .which = which,
            .texts =
                reportTexts(QStringLiteral("KDV KANUNU MADDELERİ"), QString::fromUtf8(kBanner))};
}

// How many pixels of `place` pass `test`.
template <typename Test> int pixelsIn(const QImage& view, const QRect& place, Test test) {
    int count = 0;
    // Clipping to the image keeps a place reaching past the view's edge from reading pixels
    // outside it; both loops include their last row and column, as QRect's edges do.
    const QRect inside = place.intersected(view.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(view.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// Pixels of the colour that marks what a find found.
int markedPixels(const QImage& view, const QRect& place) {
    return pixelsIn(view, place, [](const QColor& pixel) {
        // High red and green with low blue: white paper fails on blue and dark ink on red, so only
        // the mark's colour passes.
        return pixel.red() > 200 && pixel.green() > 180 && pixel.blue() < 150;
    });
}

// Pixels of the text's ink.
int inkPixels(const QImage& view, const QRect& place) {
    // Lightness below 100 of 255 counts as ink. A marked pixel has red of at least 201, so its
    // lightness, (max + min) / 2, is at least 100 and it is never counted as ink.
    return pixelsIn(view, place, [](const QColor& pixel) { return pixel.lightness() < 100; });
}

// Gives the PDF's extracted text, or on failure the reason writePdfFile reported, so a failed
// write shows up in the checks as text lacking the expected content.
QString writePages(const PreparedPages& pages, const QString& path) {
    QString reason;
    const auto play = [&pages](QPainter& painter, int index) {
        playPage(painter, pages.pages.at(index));
    };
    return writePdfFile(path, int(pages.pages.size()), play, &reason) ? pdfText(path) : reason;
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    pelvano::testing::RecordingDialogs dialogs_;

    // The help callback counts into *helps only when a counter is given; with a null parent the
    // caller owns the dialog, and the tests hold it in a unique_ptr.
    ReportPreview* preview(const PreparedPages& pages, int* helps = nullptr) {
        return new ReportPreview(
            pages, dialogs_,
            [helps] {
                if (helps)
                    ++*helps;
            },
            nullptr);
    }

private slots:
    // Clears recorded messages, answers and targets so that no test's dialog state reaches the
    // next.
    void init() { dialogs_ = {}; }

    // Played on a PDF, the prepared pages show the header lines, the date, the banner and
    // "Sayfa N" on each page N.
    void preparedPagesCarryTheFullTemplate() {
        const PreparedPages pages = preparePages(request(ReportTemplate::Full, 150)).result();
        // One page text is kept per page, so find can search the same pages that are drawn.
        QVERIFY(pages.pages.size() >= 3);
        QCOMPARE(pages.texts.size(), pages.pages.size());
        const QString text = writePages(pages, dir_.filePath(QStringLiteral("full.pdf")));
        QCOMPARE(pdfPageCount(text), int(pages.pages.size()));
        // pdfText separates pages with form feeds, so each part is one page's text, index 0 being
        // page 1.
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (int page = 0; page < pages.pages.size(); ++page) {
            const QString& on = pageTexts.at(page);
            QVERIFY2(
                on.contains(QStringLiteral("Nivora Pelvano Programı Version: 5.6 Guncelleme: 0")),
                qPrintable(on.left(200)));
            QVERIFY(on.contains(date));
            QVERIFY(on.contains(QStringLiteral("KDV KANUNU MADDELERİ")));
            QVERIFY(on.contains(QString::fromUtf8(kBanner)));
            QVERIFY(on.contains(QStringLiteral("Sayfa %1").arg(page + 1)));
            // The page text kept for find carries the page number too, so it matches what is
            // printed.
            QVERIFY(pages.texts.at(page).contains(QStringLiteral("Sayfa %1").arg(page + 1)));
        }
        // The sample's Turkish text must reach the PDF intact; its first page is enough to show
        // that.
        QVERIFY(pageTexts.first().contains(QString::fromUtf8(kTurkish)));
    }

    void preparedPagesOfTheShortTemplateHoldBodyAndNumbers() {
        const PreparedPages pages = preparePages(request(ReportTemplate::Short, 100)).result();
        const QString text = writePages(pages, dir_.filePath(QStringLiteral("short.pdf")));
        QVERIFY(pdfPageCount(text) >= 2);
        QVERIFY(text.contains(QString::fromUtf8(kTurkish)));
        QVERIFY(text.contains(QStringLiteral("Sayfa 2")));
        // The short template prints body and page numbers only: neither the program line, the list
        // header nor the banner.
        for (const char* absent : {"Nivora", "KDV KANUNU", "Deneme Yayıncılık"})
            QVERIFY2(!text.contains(QString::fromUtf8(absent)), absent);
    }

    void previewIsModalWithItsCaptionAndButtons() {
        std::unique_ptr<ReportPreview> shown(
            preview(preparePages(request(ReportTemplate::Full, 10)).result()));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Nivora Rapor Önizleme - Pelvano"));
        QVERIFY(shown->isModal());
        QCOMPARE(shown->windowModality(), Qt::WindowModal);
        QStringList buttons;
        // Only actions given an object name count, and sorting makes the order in which they were
        // found irrelevant.
        for (const QAction* action : shown->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty())
                buttons << action->objectName();
        }
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"close", "find", "help", "open", "print", "save"}));
        QVERIFY(shown->findChild<QComboBox*>(QStringLiteral("zoom")));
        QCOMPARE(shown->pageCount(), 1);
    }

    // Find shows the next page holding the text, round to the start; a miss is told.
    void findGoesToTheNextPageWithAHit() {
        const PreparedPages pages = preparePages(request(ReportTemplate::Full, 150)).result();
        int hit = -1;
        // Finds the 1-based page whose text holds paragraph 120; it must lie past the first page,
        // so reaching it shows that find moved forward.
        for (int page = 0; page < pages.texts.size() && hit < 0; ++page) {
            if (pages.texts.at(page).contains(QStringLiteral("Paragraf 120 ")))
                hit = page + 1;
        }
        QVERIFY(hit > 1);
        std::unique_ptr<ReportPreview> shown(preview(pages));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // Lower-case input against the capitalised text checks that find ignores case.
        shown->findChild<QLineEdit*>(QStringLiteral("findText"))
            ->setText(QStringLiteral("paragraf 120 "));
        shown->findChild<QAction*>(QStringLiteral("find"))->trigger();
        QCOMPARE(shown->currentPage(), hit);
        // This text is on the first page, before the current one, so landing on page 1 shows the
        // search wraps round to the start.
        shown->findChild<QLineEdit*>(QStringLiteral("findText"))
            ->setText(QStringLiteral("çalişma ĞÜŞIÖÇ"));
        shown->findNext();
        QCOMPARE(shown->currentPage(), 1);
        QVERIFY(dialogs_.messages.isEmpty());
        shown->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("yokyok"));
        // A miss only tells the not-found message and leaves the current page as it was.
        shown->findNext();
        QCOMPARE(dialogs_.messages, QStringList{QStringLiteral("\"yokyok\" bulunamadı.")});
        QCOMPARE(shown->currentPage(), 1);
    }

    // However small the screen, the whole window is on it: the footer and scroll bars too.
    void previewFitsTheScreen() {
        std::unique_ptr<ReportPreview> shown(
            preview(preparePages(request(ReportTemplate::Full, 10)).result()));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QRect free = shown->screen()->availableGeometry();
        // frameGeometry includes the window frame, so title bar and borders must fit in the
        // available area too; on failure the message gives both sizes.
        QVERIFY2(free.contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(shown->frameGeometry().width())
                                .arg(shown->frameGeometry().height())
                                .arg(free.width())
                                .arg(free.height())));
    }

    // Each find marks the next place, on a one-page report too, and the place is in view.
    void findMarksEachPlaceInTurn() {
        std::unique_ptr<ReportPreview> shown(
            preview(preparePages(request(ReportTemplate::Full, 10)).result()));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        shown->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("USUL"));
        QList<int> lines;
        // Eleven finds over ten hits: the first ten walk through them and the eleventh wraps round
        // to the first.
        for (int n = 0; n < 11; ++n) {
            shown->findNext();
            const PageHit& hit = shown->markedHit();
            QCOMPARE(hit.page, 0);
            QVERIFY(!hit.box.isEmpty());
            lines << hit.line;
            // viewRectOf takes a 1-based page number while hit.page is 0-based, hence 1 for page
            // 0.
            const QRect place = shown->viewRectOf(1, hit.box);
            QVERIFY(shown->pageView()->rect().contains(place));
            // The mark lies under the word found.
            const QImage view = shown->pageView()->grab().toImage();
            // Both counts in one rectangle show that the mark lies under the word's ink without
            // hiding it.
            QVERIFY2(markedPixels(view, place) > 0 && inkPixels(view, place) > 0,
                     qPrintable(QStringLiteral("find %1").arg(n + 1)));
        }
        // Ten paragraphs, then round to the first again.
        QCOMPARE(lines.mid(1, 9),
                 (QList<int>{lines[0] + 1, lines[0] + 2, lines[0] + 3, lines[0] + 4, lines[0] + 5,
                             lines[0] + 6, lines[0] + 7, lines[0] + 8, lines[0] + 9}));
        QCOMPARE(lines[10], lines[0]);
        QVERIFY(dialogs_.messages.isEmpty());
    }

    // At any zoom the page shown, and the place marked on it, stay in view.
    void zoomKeepsThePageInView() {
        const PreparedPages pages = preparePages(request(ReportTemplate::Full, 150)).result();
        std::unique_ptr<ReportPreview> shown(preview(pages));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        shown->findChild<QLineEdit*>(QStringLiteral("findText"))
            ->setText(QStringLiteral("paragraf 120 "));
        shown->findNext();
        const PageHit hit = shown->markedHit();
        QVERIFY(hit.page > 0);
        auto* zoom = shown->findChild<QComboBox*>(QStringLiteral("zoom"));
        // Walks from the last zoom entry to the first, so each level is checked right after a
        // change from its neighbour.
        for (int index = zoom->count() - 1; index >= 0; --index) {
            zoom->setCurrentIndex(index);
            // hit.page is 0-based; viewRectOf and currentPage are 1-based.
            const QRect place = shown->viewRectOf(hit.page + 1, hit.box);
            QVERIFY2(shown->pageView()->rect().contains(place), qPrintable(zoom->itemText(index)));
            QVERIFY2(markedPixels(shown->pageView()->grab().toImage(), place) > 0,
                     qPrintable(zoom->itemText(index)));
            // A change of zoom must not move to another page.
            QCOMPARE(shown->currentPage(), hit.page + 1);
        }
    }

    // The saved report is the prepared pages as PDF, and it opens again in the preview.
    void saveThenOpenTheReport() {
        const PreparedPages pages = preparePages(request(ReportTemplate::Full, 150)).result();
        int helps = 0;
        std::unique_ptr<ReportPreview> shown(preview(pages, &helps));
        const QString chosen = dir_.filePath(QStringLiteral("rapor"));
        // The name has no extension; the PDF filter makes it rapor.pdf.
        dialogs_.saveTarget = {chosen, exportFilters().at(1)};
        shown->findChild<QAction*>(QStringLiteral("save"))->trigger();
        const QString saved = chosen + QStringLiteral(".pdf");
        QCOMPARE(pdfPageCount(pdfText(saved)), int(pages.pages.size()));

        // other starts with a one-page short report, so its page count changing to the saved
        // report's shows the opened file replaced it.
        std::unique_ptr<ReportPreview> other(
            preview(preparePages(request(ReportTemplate::Short, 1)).result()));
        dialogs_.openPath = saved;
        other->openReport();
        QCOMPARE(other->pageCount(), int(pages.pages.size()));
        QVERIFY(dialogs_.messages.isEmpty());

        dialogs_.openPath = dir_.filePath(QStringLiteral("yok.pdf"));
        // A missing file gives one message and leaves the report already shown in place.
        other->openReport();
        QCOMPARE(dialogs_.messages.size(), 1);
        QCOMPARE(other->pageCount(), int(pages.pages.size()));

        shown->findChild<QAction*>(QStringLiteral("help"))->trigger();
        QCOMPARE(helps, 1);
    }

    // An existing file is replaced only on Yes.
    void saveAsksBeforeReplacing() {
        const QString path = dir_.filePath(QStringLiteral("eski.pdf"));
        // Four bytes that are not a PDF, so after No they must read back unchanged.
        QVERIFY(writeFileAtomically(path, "eski", nullptr));
        std::unique_ptr<ReportPreview> shown(
            preview(preparePages(request(ReportTemplate::Full, 1)).result()));
        dialogs_.saveTarget = {path, exportFilters().at(1)};
        dialogs_.answer = dialogs::UserDialogs::Answer::No;
        shown->saveReport();
        QCOMPARE(dialogs_.messages, QStringList{QString::fromUtf8(kOverwriteQuestion)});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("eski"));
        file.close();
        dialogs_.answer = dialogs::UserDialogs::Answer::Yes;
        // With Yes the one-page report replaces the old content.
        shown->saveReport();
        QCOMPARE(pdfPageCount(pdfText(path)), 1);
    }

    // The pages are prepared off the window's thread; the preview then opens over the window.
    void openerShowsThePreviewOverItsWindow() {
        QWidget window;
        window.show();
        // An empty help callback is passed; the preview appears only after the pages are prepared,
        // so it is polled for.
        openReportPreview(request(ReportTemplate::Full, 150), &window, dialogs_, {});
        QPointer<ReportPreview> shown;
        QTRY_VERIFY((shown = window.findChild<ReportPreview*>()));
        QVERIFY(shown->isVisible());
        QVERIFY(shown->pageCount() >= 3);
        // The progress widget shown while pages are prepared must be gone once the preview is up.
        QTRY_VERIFY(!window.findChild<QWidget*>(QStringLiteral("PreviewProgress")));
        shown->close();
        // Closing the preview destroys it, which the QPointer sees as null.
        QTRY_VERIFY(shown.isNull());
    }
};

QTEST_MAIN(PreviewTest)
#include "test_preview.moc"
