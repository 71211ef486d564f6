/*
 * Draws legislation-like documents from a splitmix64 stream and feeds them as blocks to either
 * writer through the one compose template, so RTF and HTML share the same layout rules. Every draw
 * comes from next() in a fixed order, so a seed determines the text. Moving, adding or removing a
 * draw changes all later output for that seed. The writers report their own size, which compose
 * uses to decide when to stop.
 */
#include "corpus_text.h"

#include "corpus_html_writer.h"
#include "corpus_rtf_writer.h"
#include "corpus_words.h"

namespace pelvano::synthetic {

namespace {

constexpr int kTitleWords = 4;

} // namespace

CorpusText::CorpusText(quint64 seed) : state_(seed) {}

// splitmix64: tiny, fast and defined bit for bit, unlike the standard distributions.
quint64 CorpusText::next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Sentence CorpusText::sentence(int minimumWords, int maximumWords) {
    const auto& words = corpusWords();
    Sentence drawn;
    // For sentence(6, kMaxSentenceWords) the modulus is 12, giving 6 to 17 words; maximumWords
    // must not exceed kMaxSentenceWords, the length of the words array.
    drawn.count = minimumWords + int(next() % quint64(maximumWords - minimumWords + 1));
    for (int i = 0; i < drawn.count; ++i)
        drawn.words[size_t(i)] = &words[next() % words.size()];
    return drawn;
}

QString CorpusText::title(int index, int indexDigits) {
    const auto& words = corpusWords();
    // Index 7 with indexDigits 3 gives "Belge 007 -", and four capitalised words follow.
    QString title = QStringLiteral("Belge %1 -").arg(index, indexDigits, 10, QLatin1Char('0'));
    for (int i = 0; i < kTitleWords; ++i)
        title += u' ' + words[next() % words.size()].capitalised;
    return title;
}

// Blocks follow one another until the writer holds size; within a block the size is checked
// before every sentence, so a document ends less than a sentence past it.
template <typename Writer> void CorpusText::compose(Writer& writer, qint64 size) {
    int article = 0;
    while (writer.size() < size) {
        // Sixteen outcomes: 0 and 1 give a heading, 2 a list of two to four items, and 3 to 15
        // (thirteen in sixteen) an article.
        const quint64 block = next() % 16;
        if (block < 2) {
            writer.heading(sentence(2, 3));
        } else if (block == 2) {
            for (int items = 2 + int(next() % 3); items > 0 && writer.size() < size; --items)
                writer.bulletItem(sentence(4, 9));
        } else {
            writer.beginArticle(++article);
            const int sentences = 3 + int(next() % 5);
            // One article in four gets a red sentence; the second draw happens only then, and its
            // index may fall past the last sentence written if size is reached first.
            const int red = next() % 4 == 0 ? int(next() % quint64(sentences)) : -1;
            for (int i = 0; i < sentences && writer.size() < size; ++i)
                writer.sentence(sentence(6, kMaxSentenceWords), i == red);
            if (next() % 8 == 0)
                writer.link();
            writer.endParagraph();
        }
    }
}

QByteArray CorpusText::document(const QString& title, qint64 size) {
    // size also serves as the capacity hint for the writer's buffer.
    CorpusRtfWriter writer(title, size);
    compose(writer, size);
    return writer.finish();
}

QString CorpusText::htmlDocument(const QString& title, qint64 size) {
    CorpusHtmlWriter writer(title, size);
    compose(writer, size);
    return writer.finish();
}

} // namespace pelvano::synthetic
