// Exporting a 1 MB document and preparing a preview of about 100 pages, each beside its
// baseline measured in the same run: the RTF writer to memory plus a synced write of its
// bytes, and QTextDocument::print to a QPdfWriter. Wall-clock times, best of several rounds.
// Targets: RTF export at most 1.5x, PDF export at most 1.5x, preview at most 2x.
//
//   bench_output

#include "output/core/document_export.h"
#include "output/window/prepared_pages.h"
#include "rtf/rtf_document.h"
#include "support/rtf_fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace pelvano;

namespace {

// Each measurement is the minimum over this many rounds, so one slow round from a busy machine
// does not count.
constexpr int kRounds = 3;
constexpr qint64 kDocumentSize = 1024 * 1024;
// The same seed in main and in documentOfPages means the benchmark's synthetic documents come from
// a fixed seed rather than a new one per run.
constexpr quint64 kSeed = 2026;

double bestSeconds(const std::function<void()>& run) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        // best starts at 1e300, so the first round always replaces it. Nanoseconds are divided by
        // 1e9 to give seconds, which report turns into milliseconds.
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// This is the RTF baseline's write. flush hands Qt's buffer to the OS before fsync, so the synced
// bytes include everything written. If open fails, nothing is written and only the failed open is
// timed.
void syncedWrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.flush();
        ::fsync(file.handle());
    }
}

// This is the plain Qt path that the PDF export and the preview are compared against.
void printToPdf(const QTextDocument& document, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    document.print(&writer);
}

// The ratio is the measured time divided by its baseline, so 1.5 means 50% slower than the
// baseline.
void report(const char* name, double seconds, double baseline) {
    std::printf("%s: %.0f ms, baseline %.0f ms, ratio %.2f\n", name, seconds * 1e3, baseline * 1e3,
                seconds / baseline);
}

// A fresh frame is built on each call, and its cost falls inside the timed lambdas that call it.
output::ReportFrame frame() {
    return {.which = output::ReportTemplate::Full,
            .texts = output::reportTexts(QStringLiteral("VERGİ USUL KANUNU"),
                                         QStringLiteral("Nivora Yazılım Tel: (0212) 555 00 00"))};
}

// A synthetic document of about `pages` report pages.
QByteArray documentOfPages(int pages) {
    // The search starts small and scales the size up from the page count it actually gets.
    qint64 size = 64 * 1024;
    for (;;) {
        const QByteArray rtf = testing::syntheticDocument(size, kSeed);
        const output::PreparedPages prepared =
            output::preparePages({.rtf = rtf,
                                  .font = {},
                                  .which = output::ReportTemplate::Full,
                                  .texts = frame().texts})
                .result();
        if (prepared.pages.size() >= pages)
            return rtf;
        // The size is scaled by wanted/got pages plus 1 KB. For example, 65536 bytes giving 40
        // pages for 100 wanted leads to 65536*100/40+1024 = 164864 bytes. The max guard keeps a
        // zero page count from dividing by zero.
        size = size * pages / std::max<qsizetype>(1, prepared.pages.size()) + 1024;
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray rtf = testing::syntheticDocument(kDocumentSize, kSeed);
    QTextDocument document;
    // Every export below works from this parsed document, so RTF parsing of the source stays
    // outside the timings.
    rtf::readDocument(rtf, document);
    std::printf("document: %.2f MB of RTF\n", double(rtf.size()) / (1024.0 * 1024.0));

    const QString rtfPath = dir.filePath(QStringLiteral("export.rtf"));
    const double rtfExport = bestSeconds([&] {
        // Every round writes to the same path, overwriting the previous round's file.
        output::exportDocument(document, output::ExportFormat::Rtf, rtfPath, frame(), nullptr);
    });
    const double rtfBaseline = bestSeconds([&] {
        syncedWrite(dir.filePath(QStringLiteral("raw.rtf")), rtf::writeDocument(document));
    });
    report("RTF export", rtfExport, rtfBaseline);

    const QString pdfPath = dir.filePath(QStringLiteral("export.pdf"));
    const double pdfExport = bestSeconds([&] {
        output::exportDocument(document, output::ExportFormat::Pdf, pdfPath, frame(), nullptr);
    });
    const double pdfBaseline =
        bestSeconds([&] { printToPdf(document, dir.filePath(QStringLiteral("print.pdf"))); });
    report("PDF export", pdfExport, pdfBaseline);
    // As a window exports: the viewer's RTF is read again and the pages written on a worker.
    const double windowPdfExport = bestSeconds([&] {
        // Serialising the viewer's RTF is inside the timed lambda. waitForFinished blocks, so the
        // worker's whole run is counted.
        output::writePdfPages({.rtf = rtf::writeDocument(document),
                               .font = document.defaultFont(),
                               .which = output::ReportTemplate::Full,
                               .texts = frame().texts},
                              pdfPath)
            .waitForFinished();
    });
    report("PDF export from a window", windowPdfExport, pdfBaseline);

    // The document only needs at least 100 pages, so the preview may count somewhat more.
    const QByteArray hundred = documentOfPages(100);
    QTextDocument longDocument;
    rtf::readDocument(hundred, longDocument);
    qsizetype pages = 0;
    const double preview = bestSeconds([&] {
        output::PageRequest request{.rtf = rtf::writeDocument(longDocument),
                                    .font = longDocument.defaultFont(),
                                    .which = output::ReportTemplate::Full,
                                    .texts = frame().texts};
        // pages is overwritten each round, and the value printed is the one from the last round.
        pages = output::preparePages(std::move(request)).result().pages.size();
    });
    const double previewBaseline =
        bestSeconds([&] { printToPdf(longDocument, dir.filePath(QStringLiteral("long.pdf"))); });
    std::printf("preview of %lld pages (RTF out of the viewer, read, laid out, drawn)\n",
                static_cast<long long>(pages));
    report("preview ready", preview, previewBaseline);
    return 0;
}
