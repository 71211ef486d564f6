// A section window loading a category of 10,000 entries (list filled and painted, first
// document shown) and opening a 1 MB document from the list, each beside a baseline of the
// same work without the window in the same run: the archive listed and sorted, and the
// document extracted and read into a QTextDocument.
//
//   bench_section_window
//
// Uses the offscreen platform unless QT_QPA_PLATFORM says otherwise. Target: 300 ms each.

#include "browser/section_window.h"
#include "content/archive/content_archive.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/title_order.h"
#include "content/install/install_settings.h"
#include "reading/window/document_list.h"
#include "rtf/rtf_document.h"
#include "support/recording_dialogs.h"
#include "support/recording_navigator.h"
#include "synthetic/corpus_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace pelvano;

namespace {

constexpr int kRounds = 5;
constexpr int kEntries = 10000;
constexpr int kSmallDocumentSize = 2 * 1024;
constexpr int kLargeDocumentSize = 1024 * 1024;
// Every report compares its window time, not the baseline, against this bound.
constexpr double kTargetMs = 300;
const QString kLargeTitle = QStringLiteral("Büyük Belge 1 MB");

// Values for a throwaway library; only the tax archive password is used below, to write and read
// every archive.
content::InstallSettings::Values benchValues() {
    return {.startPagePassword = QStringLiteral("bench sayfa 11 x"),
            .taxArchivePassword = QStringLiteral("Bench123 Vergi45678 Parola90123"),
            .sectionArchivePassword = QStringLiteral("Bench123 Bolum4567 Parola9012345"),
            .updateBaseAddress = QStringLiteral("http://localhost/"),
            .bannerText = QStringLiteral("Bench"),
            .bannerTextWithPhone = QStringLiteral("Bench Tel"),
            .rightsLine = {},
            .webAddressLine = {},
            .telephoneLine = {}};
}

// Titles of the length and shape of the content: numbers, Turkish letters, and every
// seventh one long enough to wrap onto several lines.
QString entryTitle(int i) {
    // The year cycles over 2000 to 2023 and the index is padded to five digits, e.g. i = 31 gives
    // 2007/00031.
    QString title = QStringLiteral("%1/%2 Sayılı Özelge - Kurumlar Vergisi İstisnası")
                        .arg(2000 + i % 24)
                        .arg(i, 5, 10, QLatin1Char('0'));
    if (i % 7 == 0)
        title += QStringLiteral(" Kapsamında Yurt Dışı İştirak Kazançlarının Değerlendirilmesi");
    return title;
}

// Wall-clock time of run in milliseconds, best of kRounds, so painting and event handling inside
// run count too.
template <typename Run> double bestMs(Run run) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

void report(const char* name, double ms, double baselineMs, const char* baselineName) {
    // The ratio divides window time by baseline time; above 1 the window costs more than the bare
    // work.
    std::printf("%-44s %8.1f ms   %-32s %8.1f ms   ratio %5.2f   %s\n", name, ms, baselineName,
                baselineMs, ms / baselineMs, ms < kTargetMs ? "under 300 ms" : "OVER 300 ms");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const auto values = benchValues();
    // The settings file is written into the library folder, and settings built from the same
    // values give the password used to fill and read the archives.
    content::InstallSettings::write(dir.path(), values);
    const auto settings = content::InstallSettings::fromValues(values);
    const auto& password = settings.password(content::PasswordRole::TaxArchive);

    // A sorted and a descending category of 10,000 entries, and one with a 1 MB document.
    const auto* sorted = content::categoryByHandler(content::Section::Tax, u"zelgeler1Click");
    // The three pointers are dereferenced without a check, so each handler name must match a tax
    // category.
    const auto* descending = content::categoryByHandler(content::Section::Tax, u"sirkulerVUK");
    const auto* large = content::categoryByHandler(content::Section::Tax, u"KanunMaddeleri1Click");
    std::vector<std::pair<QString, QByteArray>> entries;
    for (int i = 0; i < kEntries; ++i) {
        QString title = entryTitle(i);
        // Each entry's RTF is seeded by its index, giving the same 10,000 documents every run.
        QByteArray document = synthetic::CorpusText(quint64(i)).document(title, kSmallDocumentSize);
        entries.emplace_back(std::move(title), std::move(document));
    }
    // Both archives get the same entries, so the sorted and descending timings share one content.
    for (const auto* row : {sorted, descending}) {
        content::ContentArchive archive(dir.path());
        archive.openArchive(row->archiveName());
        archive.addEntries(entries, password);
    }
    const QByteArray largeDocument =
        synthetic::CorpusText(7).document(kLargeTitle, kLargeDocumentSize);
    {
        // The scope ends this archive object before the window is built.
        content::ContentArchive archive(dir.path());
        archive.openArchive(large->archiveName());
        archive.addEntries(
            {{QStringLiteral("Aaa Kısa Belge"), entries[0].second}, {kLargeTitle, largeDocument}},
            password);
    }

    testing::RecordingDialogs dialogs;
    testing::RecordingNavigator navigator;
    browser::SectionWindow window(content::Section::Tax,
                                  {dir.path(), &settings, &navigator, &dialogs});
    // The window lives on the stack, so a close must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1400, 900);
    window.show();
    // Looked up by object name and used unchecked, so the window must hold a DocumentList named
    // ListBox1.
    auto* list = window.findChild<reading::DocumentList*>(QStringLiteral("ListBox1"));

    std::printf("%d entries of %d bytes; large document %lld bytes; best of %d rounds\n", kEntries,
                kSmallDocumentSize, static_cast<long long>(largeDocument.size()), kRounds);

    window.loadCategory(*sorted); // the first layout and paint of the window are not measured
    // grab lays out and paints the window into a pixmap, which makes painting happen on the
    // offscreen platform too.
    window.grab();
    // Baseline: the same listing and sorting with no widget involved.
    const double listBaseline = bestMs([&] {
        content::ContentArchive archive(dir.path());
        archive.openArchive(sorted->archiveName());
        QStringList titles = archive.listEntries();
        content::sortTitles(titles);
    });
    for (const auto* row : {sorted, descending}) {
        const double ms = bestMs([&] {
            window.loadCategory(*row);
            window.grab();
        });
        // Checked after the last round; a short list is printed rather than ending the run.
        const bool filled = list->count() == kEntries;
        report(row == sorted ? "category of 10,000, sorted, shown"
                             : "category of 10,000, descending, shown",
               ms, listBaseline, "archive listed and sorted");
        if (!filled)
            std::printf("  list holds %d entries\n", list->count());
    }

    // A click in the large category: the read re-opens the archive, so its directory is
    // read again with every document.
    window.loadCategory(*sorted);
    const double clickMs = bestMs([&] {
        // Row 5,000 of 10,000, the same row in every round.
        list->setCurrentRow(kEntries / 2);
        window.openCurrentItem();
        window.grab();
    });
    // The title the click opened, so the baseline extracts the same entry.
    const QString middleTitle = list->currentTitle();
    const double extractBaseline = bestMs([&] {
        content::ContentArchive archive(dir.path());
        archive.openArchive(sorted->archiveName());
        archive.extractEntry(middleTitle, password);
    });
    report("document of a 10,000 category opened, shown", clickMs, extractBaseline,
           "archive opened, entry extracted");

    window.loadCategory(*large);
    // Located by title in the list the window filled, rather than by a fixed position.
    const int largeRow = static_cast<int>(list->titles().indexOf(kLargeTitle));
    const double openMs = bestMs([&] {
        list->setCurrentRow(largeRow);
        window.openCurrentItem();
        window.grab();
    });
    const double readBaseline = bestMs([&] {
        content::ContentArchive archive(dir.path());
        archive.openArchive(large->archiveName());
        QTextDocument document;
        // Dereferenced unchecked; the entry was written above under this title and password.
        rtf::readDocument(*archive.extractEntry(kLargeTitle, password), document);
    });
    report("1 MB document opened from the list, shown", openMs, readBaseline,
           "extracted and read into a document");
    // Messages sent to the recording dialogs are printed, so an error during any load shows beside
    // the timings.
    for (const QString& message : dialogs.messages)
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    return 0;
}
