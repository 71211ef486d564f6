/*
 * Runs the replace command as a separate process against two small encrypted archives and checks
 * its exit codes, its output and what it leaves on disk. init gives every test function a fresh
 * temporary folder holding a.dan, b.dan and a semicolon-separated list, so no test sees another's
 * files. replace() runs the tool in that folder with the archive password in its environment. Each
 * report line the tests compare holds row, replacement count and word, separated by tabs, followed
 * by a summary line. Exit code 0 means success and 1 means some archive was not read while the
 * others were still written; in the cases here, 2 comes with a.dan left byte for byte as it was.
 */
#include "archive_test_support.h"
#include "support/replaced_archives.h"
#include "support/rtf_fixtures.h"
#include "tools/tool_process.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace pelvano;
using content::test::readBytes;
using content::test::testPassword;
using content::test::writeBytes;
using testing::rtfParagraph;

class ReplaceToolTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dryRunThenWrite();
    void warningsNeedForce();
    void unreadableArchiveIsNamedAndOthersWritten();
    void archivesWithoutChangesLoseWhatKilledWritersLeft();
    void usageAndListErrors_data();
    void usageAndListErrors();
    void killsAtRandomPointsLeaveEachArchiveOldOrNew();

private:
    ToolRun replace(const QStringList& arguments) const;
    QString path(const QString& name) const { return folder_->filePath(name); }

    // Recreated by init before every test function; replacing it destroys the previous
    // QTemporaryDir, which removes that test's folder.
    std::unique_ptr<QTemporaryDir> folder_;
};

void ReplaceToolTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    // Each archive holds a document Belge with the words the list looks for, and a document Diğer
    // holding "yok", which row 4 of the list matches in both archives.
    for (const auto& [name, text] : {std::pair{QStringLiteral("a.dan"), QByteArray("KDV ve KDV")},
                                     std::pair{QStringLiteral("b.dan"), QByteArray("Kanun KDV")}}) {
        content::ContentArchive archive(folder_->path());
        QVERIFY(archive.openArchive(name));
        QVERIFY(archive.addEntries({{QStringLiteral("Belge"), rtfParagraph(text)},
                                    {QStringLiteral("Diğer"), rtfParagraph("yok")}},
                                   testPassword()));
    }
    // Rows: 1 turns KDV into ÖTV, 2 has both cells empty, 3 turns Kanun into Yasa, 4 turns yok
    // into var; row 2 gets no line in the tool's report.
    writeBytes(path(QStringLiteral("liste.csv")), "KDV;ÖTV\n;\nKanun;Yasa\nyok;var\n");
}

ToolRun ReplaceToolTest::replace(const QStringList& arguments) const {
    // The subcommand always comes first; the password travels in the environment, not on the
    // command line.
    return runTool({QStringList{QStringLiteral("replace")} + arguments,
                    {{QStringLiteral("PELVANO_PASSWORD"),
                      QString::fromLatin1(content::test::kTestPasswordText)}},
                    folder_->path()});
}

void ReplaceToolTest::dryRunThenWrite() {
    const QByteArray before = readBytes(path(QStringLiteral("a.dan")));
    const QStringList arguments{QStringLiteral("a.dan"), QStringLiteral("b.dan"),
                                QStringLiteral("--list"), QStringLiteral("liste.csv")};
    // Row 1 finds KDV twice in a.dan's Belge and once in b.dan's, 3 in all; row 3 finds Kanun once
    // in b.dan; row 4 finds yok in both Diğer documents. That makes 6 replacements in 4 documents,
    // and --dry-run must leave a.dan's bytes unchanged.
    const ToolRun dry = replace(QStringList{QStringLiteral("--dry-run")} + arguments);
    QCOMPARE(dry.exitCode, 0);
    QCOMPARE(dry.standardOutput,
             "1\t3\tKDV\n3\t1\tKanun\n4\t2\tyok\n"
             "6 replacements in 4 documents of 2 archives (dry run: nothing written).\n");
    QCOMPARE(readBytes(path(QStringLiteral("a.dan"))), before);

    const ToolRun written = replace(arguments);
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.standardOutput,
             "1\t3\tKDV\n3\t1\tKanun\n4\t2\tyok\n6 replacements in 4 documents of 2 archives.\n");
    // b.dan's Belge went from "Kanun KDV" to "Yasa ÖTV", so rows 1 and 3 were both applied to the
    // same document.
    auto reader = content::ArchiveReader::open(path(QStringLiteral("b.dan")));
    QVERIFY(reader);
    QCOMPARE(rtf::plainText(*reader->extract(QStringLiteral("Belge"), testPassword())).trimmed(),
             QStringLiteral("Yasa ÖTV"));

    // After the write, Kanun and yok are gone, so rows 3 and 4 report 0; row 1 comes before
    // --first-row and gets no line at all.
    const ToolRun fromRow3 =
        replace(QStringList{QStringLiteral("--first-row"), QStringLiteral("3")} + arguments);
    QCOMPARE(fromRow3.exitCode, 0);
    QCOMPARE(fromRow3.standardOutput,
             "3\t0\tKanun\n4\t0\tyok\n0 replacements in 0 documents of 0 archives.\n");
}

void ReplaceToolTest::warningsNeedForce() {
    // A comma-separated list whose replacement contains the word it replaces; the tool treats this
    // as a warning, refuses with exit 2 and leaves a.dan alone until --force is given.
    writeBytes(path(QStringLiteral("liste.csv")), "KDV,KDV-ÖTV\n");
    const QByteArray before = readBytes(path(QStringLiteral("a.dan")));
    const QStringList arguments{QStringLiteral("a.dan"), QStringLiteral("--list"),
                                QStringLiteral("liste.csv")};
    const ToolRun refused = replace(arguments);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.standardError.contains("Warning: Satır 1: yeni kelime \"KDV-ÖTV\", "
                                           "değiştirilecek kelime \"KDV\""));
    QCOMPARE(readBytes(path(QStringLiteral("a.dan"))), before);
    const ToolRun forced = replace(QStringList{QStringLiteral("--force")} + arguments);
    QCOMPARE(forced.exitCode, 0);
    // With --force the row is applied to the two KDV in a.dan's Belge.
    QVERIFY(forced.standardOutput.startsWith("1\t2\tKDV\n"));
}

void ReplaceToolTest::unreadableArchiveIsNamedAndOthersWritten() {
    // bozuk.dan comes first, so the run must go on past it: exit 1 names it on standard error
    // while a.dan still gets its 3 replacements, two KDV and one yok, in 2 documents.
    writeBytes(path(QStringLiteral("bozuk.dan")), "not an archive");
    const ToolRun run = replace({QStringLiteral("bozuk.dan"), QStringLiteral("a.dan"),
                                 QStringLiteral("--list"), QStringLiteral("liste.csv")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.contains("Not read: bozuk.dan: "), run.standardError.constData());
    QVERIFY(run.standardOutput.endsWith("3 replacements in 2 documents of 1 archives.\n"));
}

// A run that changes nothing in an archive still removes the lock file and the copy a killed
// writer of that archive left beside it.
void ReplaceToolTest::archivesWithoutChangesLoseWhatKilledWritersLeft() {
    // Only a.dan's "KDV ve KDV" holds ve, so b.dan needs no change; its stray lock and temporary
    // copy must still be gone afterwards, and the final listing includes hidden files.
    writeBytes(path(QStringLiteral("liste.csv")), "ve;ile\n");
    writeBytes(path(QStringLiteral("b.dan.lock")), {});
    writeBytes(path(QStringLiteral("b.dan.pelvano-tmp-0a1b2c")),
               readBytes(path(QStringLiteral("b.dan"))));
    const QByteArray before = readBytes(path(QStringLiteral("b.dan")));
    const ToolRun run = replace({QStringLiteral("a.dan"), QStringLiteral("b.dan"),
                                 QStringLiteral("--list"), QStringLiteral("liste.csv")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.endsWith("1 replacements in 1 documents of 1 archives.\n"));
    QCOMPARE(readBytes(path(QStringLiteral("b.dan"))), before);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"a.dan", "b.dan", "liste.csv"}));
}

void ReplaceToolTest::usageAndListErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("error");

    // Each row gives the arguments, a list to write over init's (an empty one keeps init's), and
    // text that standard error must contain.
    QTest::newRow("no list") << QStringList{"a.dan"} << QByteArray()
                             << QByteArray("replace needs at least one ARCHIVE and --list FILE.");
    QTest::newRow("no archive") << QStringList{"--list", "liste.csv"} << QByteArray()
                                << QByteArray("replace needs at least one ARCHIVE");
    QTest::newRow("bad first row")
        << QStringList{"--first-row", "0", "a.dan", "--list", "liste.csv"} << QByteArray()
        << QByteArray("--first-row takes a row number from 1 to 99999.");
    QTest::newRow("unknown option") << QStringList{"--hepsi", "a.dan", "--list", "liste.csv"}
                                    << QByteArray() << QByteArray("\"--hepsi\"");
    // An opening quote that is never closed makes the list unreadable at row 1.
    QTest::newRow("unreadable list") << QStringList{"a.dan", "--list", "liste.csv"}
                                     << QByteArray("\"KDV,x\n") << QByteArray("liste.csv, row 1");
    // An empty word to find paired with a replacement fails the list check.
    QTest::newRow("failed check") << QStringList{"a.dan", "--list", "liste.csv"}
                                  << QByteArray(",x\n")
                                  << QByteArray(
                                         "Satır 1: yeni kelime var, değiştirilecek kelime yok.");
}

void ReplaceToolTest::usageAndListErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, error);
    if (!list.isEmpty())
        writeBytes(path(QStringLiteral("liste.csv")), list);
    const QByteArray before = readBytes(path(QStringLiteral("a.dan")));
    const ToolRun run = replace(arguments);
    // Every case must fail with exit 2, print nothing on standard output and leave a.dan
    // unchanged.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.contains(error), run.standardError.constData());
    QVERIFY(run.standardOutput.isEmpty());
    QCOMPARE(readBytes(path(QStringLiteral("a.dan"))), before);
}

// A run killed anywhere leaves each archive wholly old or wholly new (its renames come after
// every archive is written), and the next run leaves nothing beside the archives.
void ReplaceToolTest::killsAtRandomPointsLeaveEachArchiveOldOrNew() {
    // Both archives are written with the same count, 150, that the version check below passes to
    // uniformWord.
    for (const QString& name : {QStringLiteral("a.dan"), QStringLiteral("b.dan")})
        testing::writeUniformArchive(folder_->path(), name, 150);
    // Each run turns every document from one word to the other, so the two versions alternate.
    const auto listFor = [this](const QByteArray& find, const QByteArray& replacement) {
        writeBytes(path(QStringLiteral("liste.csv")), find + ';' + replacement + '\n');
    };
    // The check after each kill accepts only the two words, so an archive left between the old and
    // the new version fails it.
    const auto version = [this](const QString& name) {
        return testing::uniformWord(path(name), 150);
    };
    // The killed run is started directly with QProcess, not through replace(), so it can be
    // stopped mid-run; it gets the system environment plus the password, and the binary's path
    // comes from PELVANO_DAN.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELVANO_PASSWORD"),
                       QString::fromLatin1(content::test::kTestPasswordText));
    const QStringList arguments{QStringLiteral("a.dan"), QStringLiteral("b.dan"),
                                QStringLiteral("--list"), QStringLiteral("liste.csv")};
    const QByteArray from = "KDV";
    const QByteArray to = "ÖTV";
    for (int kill = 0; kill < 10; ++kill) {
        listFor(from, to);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(folder_->path());
        run.start(qEnvironmentVariable("PELVANO_DAN"), QStringList{"replace"} + arguments);
        QVERIFY(run.waitForStarted());
        // Waits 20 to 399 ms, since the upper bound is exclusive, so the kills land at different
        // stages of the run.
        QThread::msleep(QRandomGenerator::global()->bounded(20, 400));
        run.kill();
        QVERIFY(run.waitForFinished());
        for (const QString& name : {QStringLiteral("a.dan"), QStringLiteral("b.dan")}) {
            const QString found = version(name);
            QVERIFY2(found == u"KDV" || found == u"ÖTV", qPrintable(name + u' ' + found));
        }
        // The next run finishes what the killed one left; turning every document back then
        // rewrites both archives, each under its lock, whose holder removes what a killed
        // writer left.
        QCOMPARE(replace(arguments).exitCode, 0);
        // Reversing the list turns every document back to KDV, so each of the ten rounds starts
        // from the same state.
        listFor(to, from);
        QCOMPARE(replace(arguments).exitCode, 0);
        QCOMPARE(version(QStringLiteral("a.dan")), QStringLiteral("KDV"));
        QCOMPARE(version(QStringLiteral("b.dan")), QStringLiteral("KDV"));
        // Only the archives and the list may remain: no lock file and no temporary copy.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"a.dan", "b.dan", "liste.csv"}));
    }
}

QTEST_GUILESS_MAIN(ReplaceToolTest)
#include "test_replace_tool.moc"
