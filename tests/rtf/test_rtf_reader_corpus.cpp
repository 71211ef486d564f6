/*
 * Runs every .rtf file in the source tree's fixture folder through plainText and viewerText, one
 * data row per file, and requires both to equal the matching .txt file.
 */
#include "rtf/reader_text.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace pelvano::rtf;

// Every fixture shows one feature; its .txt holds the exact plain text, UTF-8.
class RtfReaderCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void fixture_data();
    void fixture();
};

namespace {

// A missing or unreadable file aborts the whole run through qFatal instead of failing one row, so
// a fixture without its .txt cannot pass unseen.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

void RtfReaderCorpusTest::fixture_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // PELVANO_SOURCE_DIR must point at the source root; if it is unset the folder is wrong and the
    // size check below fails.
    const QDir folder(qEnvironmentVariable("PELVANO_SOURCE_DIR") + "/tests/fixtures/rtf");
    const QStringList names = folder.entryList({"*.rtf"}, QDir::Files, QDir::Name);
    // A wrong or empty folder would otherwise give zero rows and a run that passes with nothing
    // tested.
    QVERIFY(names.size() >= 20);
    for (const QString& name : names) {
        const QString expected =
            QString::fromUtf8(contents(folder.filePath(QString(name).replace(".rtf", ".txt"))));
        QTest::newRow(qPrintable(name)) << contents(folder.filePath(name)) << expected;
    }
}

void RtfReaderCorpusTest::fixture() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QVERIFY(isRtf(rtf));
    QCOMPARE(plainText(rtf), expected);
    QCOMPARE(viewerText(rtf), expected);
}

QTEST_MAIN(RtfReaderCorpusTest)
#include "test_rtf_reader_corpus.moc"
