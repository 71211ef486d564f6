// Marking a five-term search text in a 1 MB synthetic document, beside loading that document
// from its RTF, in the same run. Times are the thread's CPU time, best of several rounds, each
// round on a freshly loaded document; the target is under 100 ms for the marks.
//
//   bench_highlight

#include "rtf/rtf_document.h"
#include "search/scan/highlight.h"
#include "search/scan/search_terms.h"
#include "support/rtf_fixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace pelvano;

namespace {

constexpr int kRounds = 5;
constexpr qint64 kDocumentSize = 1024 * 1024;
constexpr quint64 kSeed = 2026;
// Frequent words of the synthetic legislation; "beyan" also lies inside "beyanname".
const QString kSearchText = QStringLiteral("Vergi+madde+KANUN+gelir+beyan");

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Figures {
    double loadSeconds = 1e300;
    double markSeconds = 1e300;
    qsizetype hits = 0;
};

// Without a layout is how a window marks a search result: before the viewer lays it out.
// withLayout gives the document a layout first, as a document already on screen has, so that
// the marks also pay for the layout's change notification.
Figures measure(const QByteArray& rtf, const QString& searchText, bool withLayout) {
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
        QTextDocument document;
        if (withLayout) {
            document.documentLayout();
            document.setTextWidth(800);
        }
        double start = threadSeconds();
        if (!rtf::readDocument(rtf, document))
            return {};
        figures.loadSeconds = std::min(figures.loadSeconds, threadSeconds() - start);
        start = threadSeconds();
        figures.hits =
            search::highlightTerms(document, search::splitSearchTerms(searchText)).size();
        figures.markSeconds = std::min(figures.markSeconds, threadSeconds() - start);
    }
    return figures;
}

// The layout's share of the marks: one edit block that makes the first and last characters
// bold changes the same range as marking the whole text does, so it costs the same relayout.
double relayoutSeconds(const QByteArray& rtf) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QTextDocument document;
        document.documentLayout();
        document.setTextWidth(800);
        document.setUndoRedoEnabled(false);
        if (!rtf::readDocument(rtf, document))
            return 0;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        const double start = threadSeconds();
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
        cursor.endEditBlock();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

// A worst case for a plain substring search: 5,000 'a's, a 'b' and 4,999 'a's over a text of a
// million 'a's, where every start matches half the term (QStringView::indexOf: over a second).
double runOfOneLetterSeconds() {
    QTextDocument document(QString(1'000'000, u'a'));
    const QString term = QString(5'000, u'a') + u'b' + QString(4'999, u'a');
    const double start = threadSeconds();
    search::highlightTerms(document, search::splitSearchTerms(term));
    return threadSeconds() - start;
}

void report(const char* name, const Figures& figures) {
    std::printf("%s: load %.1f ms, %lld marks in %.1f ms, marks/load %.2f\n", name,
                figures.loadSeconds * 1e3, static_cast<long long>(figures.hits),
                figures.markSeconds * 1e3, figures.markSeconds / figures.loadSeconds);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QByteArray rtf = testing::syntheticDocument(kDocumentSize, kSeed);
    std::printf("document: %.2f MB of RTF, search text \"%s\"\n",
                double(rtf.size()) / (1024.0 * 1024.0), qPrintable(kSearchText));
    report("without layout", measure(rtf, kSearchText, false));
    report("with layout", measure(rtf, kSearchText, true));
    std::printf("  of which relayout of the whole text: %.1f ms\n", relayoutSeconds(rtf) * 1e3);
    // A pasted paragraph as the search text: one 10,000-character term that never occurs.
    report("10,000-character term", measure(rtf, QStringLiteral("vergi ").repeated(1667), false));
    std::printf("10,000-character term over a million 'a's: %.1f ms\n",
                runOfOneLetterSeconds() * 1e3);
    return 0;
}
