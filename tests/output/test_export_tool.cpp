/*
 * Runs the command-line tool as a separate process against a demo library created once in
 * initTestCase, exporting one entry of kdvmd.dan to RTF or PDF. Each test checks the exit code and
 * standard error, then the file left at the out path. That means its content read back, or an
 * earlier file and its folder left untouched when the export is refused or its write fails.
 * exportTo and entryText build the argument lists, and ToolRun carries the exit code and captured
 * output.
 */
#include "report_fixtures.h"
#include "rtf/rtf_document.h"
#include "support/special_files.h"
#include "support/writable_folder.h"
#include "tools/tool_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace pelvano;
using namespace pelvano::output::testing;

namespace {

constexpr const char* kArchive = "kdvmd.dan";
constexpr const char* kEntry = "Madde 1 - İade İşlemleri";
constexpr const char* kCatalogueHeader = "KATMA DEĞER VERGİSİ KANUNU - MADDELER";

// Gives empty bytes for a missing or unreadable file, so such a file compares unequal to any
// non-empty expectation.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExportToolTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString library_;

    // Each call passes --library and --password explicitly and names the archive by its full path
    // inside the library.
    ToolRun exportTo(const QString& out, const QString& entry = QString::fromUtf8(kEntry)) {
        return runTool(
            {.arguments = {QStringLiteral("--library"), library_, QStringLiteral("--password"),
                           QStringLiteral("tax"), QStringLiteral("export"),
                           QDir(library_).filePath(QString::fromLatin1(kArchive)), entry, out}});
    }

    QByteArray entryText() {
        const ToolRun text = runTool(
            {.arguments = {QStringLiteral("--library"), library_, QStringLiteral("--password"),
                           QStringLiteral("tax"), QStringLiteral("text"),
                           QDir(library_).filePath(QString::fromLatin1(kArchive)),
                           QString::fromUtf8(kEntry)}});
        return text.standardOutput;
    }

private slots:
    void initTestCase() {
        library_ = dir_.filePath(QStringLiteral("library"));
        const ToolRun demo = runTool({.arguments = {QStringLiteral("demo"), library_}});
        QCOMPARE(demo.exitCode, 0);
    }

    void rtfOutHoldsTheEntry() {
        const QString out = dir_.filePath(QStringLiteral("madde.rtf"));
        const ToolRun run = exportTo(out);
        QCOMPARE(run.exitCode, 0);
        QTextDocument back;
        QVERIFY(rtf::readDocument(fileBytes(out), back));
        // The plain text of the exported RTF must match what the text command prints for the same
        // entry, ignoring whitespace at either end.
        QCOMPARE(back.toPlainText().toUtf8().trimmed(), entryText().trimmed());
    }

    // The pages are the preview's full template, with the archive's catalogue header.
    void pdfOutHoldsTheReportPages() {
        // An upper-case suffix still selects PDF output.
        const QString out = dir_.filePath(QStringLiteral("madde.PDF"));
        QCOMPARE(exportTo(out).exitCode, 0);
        const QString text = pdfText(out);
        // Form feeds end pages, so a count of 1 means the entry fills one report page.
        QCOMPARE(pdfPageCount(text), 1);
        QVERIFY(text.contains(QString::fromUtf8(kCatalogueHeader)));
        QVERIFY(text.contains(QStringLiteral("İade İşlemleri")));
        QVERIFY(text.contains(QStringLiteral("Sayfa 1")));
    }

    void refusalsLeaveNoOut_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<int>("exitCode");
        // Exit 2 for an unsupported suffix and 1 for an entry the archive lacks; in both cases
        // nothing may be created at the out path.
        QTest::newRow("other suffix") << QString::fromUtf8(kEntry) << "madde.txt" << 2;
        QTest::newRow("absent entry") << "Yok"
                                      << "yok.rtf" << 1;
    }
    void refusalsLeaveNoOut() {
        QFETCH(QString, entry);
        QFETCH(QString, outName);
        QFETCH(int, exitCode);
        const QString out = dir_.filePath(outName);
        const ToolRun run = exportTo(out, entry);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!run.standardError.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    // A disk that fills during the write (a file size limit, its signal ignored) leaves the
    // earlier file whole and no temporary file behind.
    void fullDiskKeepsTheEarlierFile() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("eski.pdf"));
        QFile earlier(out);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("eski") == 4);
        earlier.close();
        QProcess limited;
        limited.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Removed so the child is not handed a password through its environment, leaving
            // --password tax as the only one.
            environment.remove(QStringLiteral("PELVANO_PASSWORD"));
            return environment;
        }());
        limited.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("ulimit -f 1; trap '' XFSZ; exec \"$0\" \"$@\""),
             qEnvironmentVariable("PELVANO_DAN"), QStringLiteral("--library"), library_,
             QStringLiteral("--password"), QStringLiteral("tax"), QStringLiteral("export"),
             QDir(library_).filePath(QString::fromLatin1(kArchive)), QString::fromUtf8(kEntry),
             out});
        QVERIFY(limited.waitForFinished(60000));
        // A normal exit with code 1 shows the tool outlived the size limit and reported the
        // failure itself.
        QCOMPARE(limited.exitStatus(), QProcess::NormalExit);
        QCOMPARE(limited.exitCode(), 1);
        QVERIFY(limited.readAllStandardError().contains("Cannot create file"));
        QCOMPARE(fileBytes(out), QByteArray("eski"));
        // Only the earlier file remains, so no partial or temporary file was left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"eski.pdf"});
    }

    void unwritableOutKeepsTheEarlierFile() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("eski.pdf"));
        QFile earlier(out);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("eski") == 4);
        earlier.close();
        QVERIFY(pelvano::testing::setFolderWritable(folder.path(), false));
        const ToolRun run = exportTo(out);
        // Write permission is given back before any check, so the temporary folder can still be
        // removed if a comparison fails.
        QVERIFY(pelvano::testing::setFolderWritable(folder.path(), true));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.standardError.contains("Cannot create file \"" + out.toUtf8() + "\". "));
        QCOMPARE(fileBytes(out), QByteArray("eski"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"eski.pdf"});
    }

    // The out path is the file written: a link there (planted in a shared folder, say) gives
    // way to the export and its target stays as it was; a FIFO there is refused at once.
    void outIsThePathNamedNeverWhatItLeadsTo() {
        for (const QString& suffix : {QStringLiteral("rtf"), QStringLiteral("pdf")}) {
            QTemporaryDir folder;
            const QString target = folder.filePath(QStringLiteral("hedef"));
            const QString out = folder.filePath(QStringLiteral("madde.") + suffix);
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("hedef") == 5);
            earlier.close();
            // out starts as a symbolic link to target; the export must replace the link itself
            // instead of writing through it.
            QVERIFY(QFile::link(target, out));
            QCOMPARE(exportTo(out).exitCode, 0);
            QVERIFY(!QFileInfo(out).isSymLink());
            // More than 100 bytes shows a real export rather than the five bytes of the target.
            QVERIFY(fileBytes(out).size() > 100);
            QCOMPARE(fileBytes(target), QByteArray("hedef"));

            const QString fifo = folder.filePath(QStringLiteral("fifo.") + suffix);
            QVERIFY(pelvano::testing::makeSpecialFile(pelvano::testing::SpecialFile::Fifo, fifo));
            // A FIFO at the out path must be refused with exit 1, with nothing written into it.
            const ToolRun refused = exportTo(fifo);
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.standardError.contains("Is a FIFO, not a regular file"),
                     refused.standardError.constData());
            // QDir::System is needed to list the FIFO; exactly these three names show that nothing
            // else, such as a temporary file, was left.
            QCOMPARE(QDir(folder.path())
                         .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                     (QStringList{QStringLiteral("fifo.") + suffix, "hedef",
                                  QStringLiteral("madde.") + suffix}));
        }
    }
};

QTEST_GUILESS_MAIN(ExportToolTest)
#include "test_export_tool.moc"
