// pelvano-dan index and search --all as a content editor uses them.
#include "index_fixture.h"

#include "search/scan/search_terms.h"

#include <QTest>

using namespace pelvano;
using namespace pelvano::testing;
using namespace Qt::StringLiterals;

namespace {

// Splits the tool's output into lines and each line into tab-separated fields. Empty lines, such
// as the one after a final newline, are dropped.
QList<QByteArrayList> fieldsOf(const QByteArray& output) {
    QList<QByteArrayList> lines;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty())
            lines.append(line.split('\t'));
    }
    return lines;
}

} // namespace

class IndexCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // After indexing, an OR search of every category must print one line per title that the
    // fixture's own index search finds, in the same category and title order. Each line has four
    // fields, the second being the category and the third the title.
    void searchAllPrintsGroupedLines() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(15, 1200);
        QByteArray output;
        QCOMPARE(fixture.runTool({QStringLiteral("index")}, &output), 0);
        // The index report starts with the count of the full indexedArchives list, not of the
        // archives the fixture wrote.
        QVERIFY(output.startsWith(
            QByteArray::number(qsizetype(search::index::indexedArchives().size())) + " archives"));
        QCOMPARE(fixture.runTool({QStringLiteral("search"), QStringLiteral("--all"),
                                  QStringLiteral("--or"), QStringLiteral("VERGİ+kanun")},
                                 &output),
                 0);
        const auto result =
            fixture.search(search::splitSearchTerms(u"VERGİ+kanun"), search::MatchMode::Any);
        const QList<QByteArrayList> lines = fieldsOf(output);
        QCOMPARE(lines.size(), result.count());
        qsizetype line = 0;
        for (const auto& category : result.categories) {
            for (const QString& title : category.titles) {
                QCOMPARE(lines.at(line).size(), 4);
                QCOMPARE(QString::fromUtf8(lines.at(line).at(1)), category.archive.category);
                QCOMPARE(QString::fromUtf8(lines.at(line).at(2)), title);
                ++line;
            }
        }
        // The first line's first field is "start".
        QCOMPARE(lines.front().front(), QByteArray("start"));

        // With --section tax the output must not be empty, and every line's first field must be
        // "tax".
        QCOMPARE(fixture.runTool({QStringLiteral("search"), QStringLiteral("--all"),
                                  QStringLiteral("--section"), QStringLiteral("tax"),
                                  QStringLiteral("vergi")},
                                 &output),
                 0);
        QVERIFY(!output.isEmpty());
        for (const QByteArrayList& fields : fieldsOf(output))
            QCOMPARE(fields.front(), QByteArray("tax"));
    }

    void exitStatuses() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(5, 1000);
        const QStringList all{QStringLiteral("search"), QStringLiteral("--all")};
        QByteArray output;
        // A search that finds nothing exits with 1 and prints nothing. An unknown section and a
        // missing search text both exit with 2.
        QCOMPARE(fixture.runTool(all + QStringList{QStringLiteral("zzqxw")}, &output), 1);
        QVERIFY(output.isEmpty());
        QCOMPARE(fixture.runTool(all + QStringList{QStringLiteral("--section"),
                                                   QStringLiteral("sport"), QStringLiteral("x")}),
                 2);
        QCOMPARE(fixture.runTool(all), 2);
        // As the last word, "--all" is the text an archive is searched for: found nowhere.
        const auto archive =
            std::find_if(fixture.archives().begin(), fixture.archives().end(), [](const auto& one) {
                return one.role == content::PasswordRole::TaxArchive;
            });
        // The search is given an archive path and the tax password. Exit 0 with empty output shows
        // that the trailing "--all" was searched as text and matched nothing.
        QCOMPARE(fixture.runTool({u"--password"_s, u"tax"_s, u"search"_s,
                                  fixture.library() + u'/' + archive->name, u"--all"_s},
                                 &output),
                 0);
        QVERIFY(output.isEmpty());
        // index exits with 2 for an unknown option and for --rebuild together with --status.
        QCOMPARE(fixture.runTool({QStringLiteral("index"), QStringLiteral("--fast")}), 2);
        QCOMPARE(fixture.runTool({QStringLiteral("index"), QStringLiteral("--rebuild"),
                                  QStringLiteral("--status")}),
                 2);
        // With the library's pelvano.ini removed, both search and index exit with 2.
        QVERIFY(QFile::remove(fixture.library() + QStringLiteral("/pelvano.ini")));
        QCOMPARE(fixture.runTool(all + QStringList{QStringLiteral("vergi")}), 2);
        QCOMPARE(fixture.runTool({QStringLiteral("index")}), 2);
    }
};

QTEST_GUILESS_MAIN(IndexCommandsTest)
#include "test_index_commands.moc"
