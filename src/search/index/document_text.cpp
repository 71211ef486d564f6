/*
 * Turns archive entries into the index's text. Several threads claim batches of titles from a
 * shared counter, each with a reader of its own; it extracts the batch, takes the RTF's plain text
 * and converts it to UTF-8. extractTexts only stores each text at its title's index.
 * readDocumentBatch also compresses each text and collects its words into one set per thread. The
 * sets are merged after every helper has been waited for, so the callbacks need no lock.
 */
#include "document_text.h"

#include "content/archive/archive_reader.h"
#include "rtf/rtf_document.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace pelvano::search::index {
namespace {

// zlib's fastest level: the reading threads compress every document they index, and prose
// keeps most of its gain at this level.
constexpr int kCompressionLevel = 1;

// Reads the titles on `threads` threads, each through a reader of its own, and hands each
// text to `handle(worker, index, text)` on the thread that read it.
void readInParallel(const QString& folder, const QString& name,
                    const content::ArchivePassword& password, const QStringList& titles,
                    int threads, const std::function<void(int, qsizetype, DocumentText)>& handle) {
    constexpr qsizetype kTogether = content::ArchiveReader::kEntriesTogether;
    std::atomic<qsizetype> next{0};
    const auto work = [&](int worker) {
        auto reader = content::ArchiveReader::openInFolder(folder, name);
        // Each fetch_add claims the next kTogether titles; a worker leaves the loop once its claim
        // starts at or past the end.
        for (qsizetype first = next.fetch_add(kTogether); first < titles.size();
             first = next.fetch_add(kTogether)) {
            const QStringList some = titles.mid(first, kTogether);
            auto entries = reader
                               ? reader->extractSeveral(some, password)
                               : std::vector<std::optional<QByteArray>>(std::size_t(some.size()));
            for (qsizetype i = 0; i < some.size(); ++i) {
                const auto& data = entries[std::size_t(i)];
                handle(worker, first + i,
                       data ? DocumentText(indexUtf8(rtf::plainText(*data))) : std::nullopt);
            }
        }
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    for (int n = 1; n < threads; ++n) {
        helpers.emplace_back(QThread::create(work, n));
        helpers.back()->start();
    }
    // The calling thread works as worker 0, so `threads` workers run with threads - 1 helpers. The
    // waits keep the counter and the captured references alive until every helper has finished.
    work(0);
    for (const auto& helper : helpers)
        helper->wait();
}

int threadCount(qsizetype titles, int wanted) {
    const int ideal = wanted > 0 ? wanted : QThread::idealThreadCount();
    // At least one thread and at most one per title; 3 titles with 8 wanted give 3 threads, and 0
    // wanted falls back to QThread::idealThreadCount.
    return int(std::clamp<qsizetype>(titles, 1, std::max(ideal, 1)));
}

} // namespace

QByteArray indexUtf8(const QString& plainText) {
    QString text = plainText;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A whole surrogate pair is kept and stepped over, while a lone half becomes U+FFFD.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text.toUtf8();
}

QByteArray packText(const QByteArray& utf8) {
    return qCompress(utf8, kCompressionLevel);
}

QByteArray unpackText(const QByteArray& packed) {
    return qUncompress(packed);
}

std::vector<DocumentText> extractTexts(const QString& folder, const QString& name,
                                       const content::ArchivePassword& password,
                                       const QStringList& titles, int threads) {
    std::vector<DocumentText> texts(std::size_t(titles.size()));
    readInParallel(folder, name, password, titles, threadCount(titles.size(), threads),
                   [&](int, qsizetype index, DocumentText text) {
                       // Each index is handed to exactly one worker, so the threads write
                       // different slots without a lock.
                       texts[std::size_t(index)] = std::move(text);
                   });
    return texts;
}

DocumentBatch readDocumentBatch(const QString& folder, const QString& name,
                                const content::ArchivePassword& password, const QStringList& titles,
                                int threads) {
    DocumentBatch batch;
    batch.documents.resize(std::size_t(titles.size()));
    const int count = threadCount(titles.size(), threads);
    std::vector<WordSet> words;
    words.resize(std::size_t(count));
    readInParallel(folder, name, password, titles, count,
                   [&](int worker, qsizetype index, DocumentText text) {
                       IndexedDocument& document = batch.documents[std::size_t(index)];
                       if (text) {
                           // Words go into the set of this worker only, selected by its number, so
                           // no set is written by two threads.
                           collectWords(*text, words[std::size_t(worker)]);
                           document.packed = packText(*text);
                       }
                       document.text = std::move(text);
                   });
    for (WordSet& some : words)
        batch.words.unite(some);
    return batch;
}

} // namespace pelvano::search::index
