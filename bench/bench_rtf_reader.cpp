// RTF to plain text in MB/s, on the synthetic rich-edit corpus and on RTF that LibreOffice
// writes from the same kind of content (when soffice is installed), beside single-thread
// inflate of the same bytes in the same run; the time to read a 1 MB document into a
// QTextDocument; and the time to read tables of 5,000 and 20,000 rows, whose ratio shows how
// table building grows with the number of cells (4 for linear growth). Times are the thread's CPU
// time, best of several rounds, so that other work on the machine does not count.
//
//   bench_rtf_reader

#include "rtf/rtf_document.h"
#include "synthetic/corpus_entries.h"
#include "synthetic/corpus_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Rounds per timing; only the best round counts.
constexpr int kRounds = 5;
constexpr quint64 kCorpusSeed = 1;
constexpr int kCorpusDocuments = 1000;
constexpr int kCorpusDocumentSize = 20 * 1024;
constexpr int kConvertedDocuments = 8;
constexpr int kConvertedDocumentSize = 256 * 1024;
constexpr int kLargeDocumentSize = 1024 * 1024;
constexpr int kSmallTableRows = 5000;
constexpr int kLargeTableRows = 20000;
constexpr int kTableColumns = 3;

// CPU time of the calling thread alone, so waiting, other threads and other processes are not
// counted.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template <typename Run> double bestSeconds(Run run, int rounds = kRounds) {
    // Starts above any real time so the first round always sets best.
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const double start = threadSeconds();
        run();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

void benchPlainText(const char* name, const QList<QByteArray>& documents) {
    qint64 bytes = 0;
    QList<QByteArray> compressed;
    for (const QByteArray& document : documents) {
        bytes += document.size();
        // Compressed once at level 9, outside the timing, so the inflate baseline times only
        // decompressing the same bytes.
        compressed << qCompress(document, 9);
    }
    const double megabytes = double(bytes) / (1024.0 * 1024.0);
    qint64 characters = 0;
    const double text = bestSeconds([&] {
        // Reset each round, so the printed count comes from one pass rather than the sum of
        // rounds.
        characters = 0;
        for (const QByteArray& document : documents)
            characters += pelvano::rtf::plainText(document).size();
    });
    const double inflate = bestSeconds([&] {
        for (const QByteArray& data : compressed)
            qUncompress(data);
    });
    std::printf("%s: %lld documents, %.1f MB of RTF, %lld characters of text\n", name,
                qlonglong(documents.size()), megabytes, qlonglong(characters));
    std::printf("  RTF to plain text: %.1f MB/s\n", megabytes / text);
    std::printf("  inflate (zlib, one thread): %.1f MB/s\n", megabytes / inflate);
    // Both speeds use the uncompressed megabytes, so inflate / text is how many times faster
    // conversion is than inflating; below 1 it is slower.
    std::printf("  plain text runs at %.2fx inflate speed\n", inflate / text);
}

void benchDocument(const char* name, const QByteArray& rtf) {
    QTextDocument document;
    // A single round on the fresh document gives the first load; the best of kRounds that follows
    // reads into the same, already filled document.
    const double firstSeconds = bestSeconds([&] { pelvano::rtf::readDocument(rtf, document); }, 1);
    const double best = bestSeconds([&] { pelvano::rtf::readDocument(rtf, document); });
    // blockCount reflects the last read.
    std::printf("%s (%.2f MB, %d blocks) into QTextDocument: %.1f ms (first load %.1f ms)\n", name,
                double(rtf.size()) / (1024.0 * 1024.0), document.blockCount(), best * 1e3,
                firstSeconds * 1e3);
}

// A table of `rows` rows of three short cells, as the rich-edit control writes it.
QByteArray tableDocument(int rows) {
    // One font and code page 1254; each row then sets cell edges at 2000, 5000 and 9000 twips
    // before its three cells.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}\\f0\\fs20 ";
    for (int row = 0; row < rows; ++row) {
        rtf += "\\trowd\\cellx2000\\cellx5000\\cellx9000";
        for (int column = 0; column < kTableColumns; ++column)
            rtf += "\\pard\\intbl Madde " + QByteArray::number(row) + "." +
                   QByteArray::number(column) + "\\cell";
        rtf += "\\row\n";
    }
    // A paragraph after the last \row takes the text out of the table before the closing brace.
    return rtf + "\\pard Son\\par}";
}

void benchTables() {
    const QByteArray smallTable = tableDocument(kSmallTableRows);
    const QByteArray largeTable = tableDocument(kLargeTableRows);
    QTextDocument document;
    const double small = bestSeconds([&] { pelvano::rtf::readDocument(smallTable, document); });
    const double large = bestSeconds([&] { pelvano::rtf::readDocument(largeTable, document); });
    // The row count grows 4 times (kLargeTableRows / kSmallTableRows, integer division) at three
    // columns, so a time ratio near 4 means linear growth in cells.
    std::printf("tables into QTextDocument: %d rows %.0f ms, %d rows %.0f ms (%.1fx for %dx "
                "the cells)\n",
                kSmallTableRows, small * 1e3, kLargeTableRows, large * 1e3, large / small,
                kLargeTableRows / kSmallTableRows);
}

// The documents converted to RTF by LibreOffice in one call; empty when soffice is missing or
// converted nothing.
QList<QByteArray> libreOfficeDocuments() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QTemporaryDir folder;
    if (soffice.isEmpty() || !folder.isValid())
        return {};
    // A profile folder inside the temporary folder keeps the run apart from the user's own
    // LibreOffice profile.
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + folder.filePath("u"),
                          QStringLiteral("--headless"),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("rtf:Rich Text Format"),
                          QStringLiteral("--outdir"),
                          folder.filePath("rtf")};
    // Every input path is appended to one argument list, so soffice starts once for all documents;
    // each HTML comes from CorpusText seeded by its index.
    for (int i = 0; i < kConvertedDocuments; ++i) {
        const QString path = folder.filePath(QStringLiteral("doc%1.html").arg(i));
        QFile file(path);
        // One unwritable input drops the comparison rather than converting part of the set.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        pelvano::synthetic::CorpusText text{quint64(i)};
        file.write(text.htmlDocument(text.title(i + 1, 1), kConvertedDocumentSize).toUtf8());
        arguments << path;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(soffice, arguments);
    // Waits without a timeout; the exit status is not read, and whatever RTF files appeared are
    // used.
    process.waitForFinished(-1);
    QList<QByteArray> documents;
    const QDir output(folder.filePath("rtf"));
    // Name order makes doc0.rtf the first document when it was converted, which main then times
    // into a QTextDocument.
    for (const QString& name : output.entryList({"*.rtf"}, QDir::Files, QDir::Name)) {
        QFile file(output.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            documents << file.readAll();
    }
    return documents;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication starts, so the run needs no display unless the caller chose a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QList<QByteArray> corpus;
    pelvano::synthetic::CorpusEntries entries(kCorpusSeed, kCorpusDocuments, kCorpusDocumentSize);
    // Only the RTF bytes, the second member of each entry, are kept.
    while (!entries.atEnd())
        corpus << entries.next().second;
    benchPlainText("rich-edit corpus", corpus);

    const QList<QByteArray> converted = libreOfficeDocuments();
    if (converted.isEmpty())
        std::printf("LibreOffice-written RTF: soffice missing or converted nothing, left out\n");
    else
        benchPlainText("LibreOffice-written RTF", converted);

    benchDocument("1 MB rich-edit document",
                  pelvano::synthetic::CorpusText(4242).document(QStringLiteral("Büyük Belge"),
                                                                kLargeDocumentSize));
    // Only with LibreOffice output; the first file by name stands for it.
    if (!converted.isEmpty())
        benchDocument("LibreOffice-written document", converted.first());
    benchTables();
    return 0;
}
