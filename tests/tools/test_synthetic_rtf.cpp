#include "rtf/rtf_document.h"
#include "synthetic/corpus_entries.h"
#include "synthetic/corpus_text.h"
#include "synthetic/corpus_words.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace pelvano;
using synthetic::CorpusEntries;
using synthetic::CorpusText;

namespace {

const QString kTitle = QStringLiteral("Başlık");
// The digests of allEntries(2026, 5, 4000) and of one HTML document.
constexpr char kPinnedDigest[] = "2ef8228361d3672dac27a5d963a35df92aec2f591ebd91c82ee1917ea08274fc";
constexpr char kPinnedHtmlDigest[] =
    "1d8d579e9b00523c2a8a3cbf6d8971c0904deb46150c05bc461d60d11af95b6e";

// How far past the requested size a document may run: one sentence, a link and the close.
constexpr qint64 kMaxOvershoot = 600;

QList<QPair<QString, QByteArray>> allEntries(quint64 seed, int count, qint64 size) {
    QList<QPair<QString, QByteArray>> entries;
    for (CorpusEntries corpus(seed, count, size); !corpus.atEnd();) {
        auto [title, document] = corpus.next();
        entries.append({title, document});
    }
    return entries;
}

// Every word a document may show besides its title: the vocabulary in both cases, the article
// labels and the link's text.
QSet<QString> shownWords() {
    QSet<QString> words{QStringLiteral("Madde"), QStringLiteral("-")};
    for (const synthetic::CorpusWord& word : synthetic::corpusWords())
        words << word.text << word.capitalised;
    for (const QString& word : QString::fromUtf16(synthetic::kLinkText).split(u' '))
        words << word;
    return words;
}

QStringList blockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

} // namespace

// The seeded generator behind the tool's corpora, the test fixtures and the benchmarks.
class SyntheticRtfTest final : public QObject {
    Q_OBJECT

private slots:
    void entriesFollowTheirSeed() {
        const auto entries = allEntries(7, 12, 3000);
        QCOMPARE(entries.size(), 12);
        QCOMPARE(allEntries(7, 12, 3000), entries);
        QVERIFY(allEntries(8, 12, 3000) != entries);
        QVERIFY(entries.first().first.startsWith(u"Belge 01 - "));
        QVERIFY(entries.last().first.startsWith(u"Belge 12 - "));
        QSet<QString> titles;
        for (const auto& [title, document] : entries)
            titles << title;
        QCOMPARE(titles.size(), entries.size());
    }

    // Benchmark figures are compared across runs and machines, so the bytes for a seed are
    // pinned: a change here is a new baseline, never an accident of the platform.
    void bytesArePinned() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const auto& [title, document] : allEntries(2026, 5, 4000)) {
            hash.addData(title.toUtf8());
            hash.addData(document);
        }
        QCOMPARE(hash.result().toHex(), QByteArray(kPinnedDigest));
        QCOMPARE(QCryptographicHash::hash(CorpusText(3).htmlDocument(kTitle, 4000).toUtf8(),
                                          QCryptographicHash::Sha256)
                     .toHex(),
                 QByteArray(kPinnedHtmlDigest));
    }

    void documentSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("smallest the tool writes") << qint64(512);
        QTest::newRow("archive entry") << qint64(20 * 1024);
        QTest::newRow("large document") << qint64(1024 * 1024);
    }

    void documentSize() {
        QFETCH(qint64, size);
        for (quint64 seed = 1; seed <= 20; ++seed) {
            CorpusText text(seed);
            const QString title = text.title(int(seed), 2);
            const QByteArray document = text.document(title, size);
            QVERIFY(document.size() >= size);
            QVERIFY2(document.size() <= size + kMaxOvershoot, qPrintable(QString::number(seed)));
            QVERIFY(rtf::isRtf(document));
            QVERIFY(document.endsWith("}\r\n"));
            QVERIFY(rtf::plainText(document).startsWith(title + u'\n'));
        }
    }

    // Nothing of the markup leaks into the text: every word shown is a word of the corpus,
    // and the articles count up from one.
    void textIsMadeOfTheVocabulary() {
        const QSet<QString> words = shownWords();
        const QStringList lines = rtf::plainText(CorpusText(11).document(kTitle, 64 * 1024))
                                      .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), kTitle);
        int articles = 0;
        for (const QString& line : lines.sliced(1)) {
            QStringList tokens = QString(line).remove(u'.').split(u' ');
            if (tokens.first() == u"Madde") {
                QCOMPARE(tokens.at(1).toInt(), ++articles);
                tokens.removeAt(1);
            }
            for (const QString& token : std::as_const(tokens))
                QVERIFY2(words.contains(token), qPrintable(line));
        }
        QVERIFY(articles > 10);
    }

    // What the viewer shows: a centred navy title, justified articles with bold labels, red
    // headings and sentences, bullet lists and links.
    void readsAsRichText() {
        QTextDocument document;
        QVERIFY(rtf::readDocument(CorpusText(5).document(kTitle, 64 * 1024), document));
        const QTextBlock title = document.begin();
        QCOMPARE(title.text(), kTitle);
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
        QCOMPARE(titleFormat.foreground().color(), QColor(0, 0, 128));
        QVERIFY(titleFormat.font().bold());
        QCOMPARE(titleFormat.font().pointSize(), 12);

        int articles = 0, listItems = 0, redHeadings = 0, redSentences = 0, links = 0;
        for (QTextBlock block = title.next(); block.isValid(); block = block.next()) {
            if (block.textList()) {
                ++listItems;
                QCOMPARE(block.textList()->format().style(), QTextListFormat::ListDisc);
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const bool red = format.foreground().color() == QColor(192, 0, 0);
                if (format.isAnchor()) {
                    QCOMPARE(format.anchorHref(), QString::fromUtf16(synthetic::kLinkUrl));
                    ++links;
                } else if (format.font().bold() && !red) {
                    QVERIFY(it.fragment().text().startsWith(u"Madde "));
                    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                             Qt::AlignJustify);
                    ++articles;
                } else if (red) {
                    ++(format.font().bold() ? redHeadings : redSentences);
                }
            }
        }
        QVERIFY(articles > 10);
        QVERIFY(listItems > 0);
        QVERIFY(redHeadings > 0);
        QVERIFY(redSentences > 0);
        QVERIFY(links > 0);
    }

    // The HTML holds the same blocks in the same order, up to where the shorter one ends.
    void htmlHasTheSameContent() {
        QTextDocument fromRtf;
        QVERIFY(rtf::readDocument(CorpusText(9).document(kTitle, 32 * 1024), fromRtf));
        QTextDocument fromHtml;
        fromHtml.setHtml(CorpusText(9).htmlDocument(kTitle, 32 * 1024));
        const QStringList rtfBlocks = blockTexts(fromRtf);
        const QStringList htmlBlocks = blockTexts(fromHtml);
        const qsizetype common = std::min(rtfBlocks.size(), htmlBlocks.size()) - 1;
        QVERIFY(common > 20);
        QCOMPARE(htmlBlocks.first(common), rtfBlocks.first(common));
    }
};

QTEST_MAIN(SyntheticRtfTest)
#include "test_synthetic_rtf.moc"
