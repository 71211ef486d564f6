// pelvano-dan on input that once hung it or took memory without bound: an entry that declares
// 1 GiB - 1 in a 1 MB archive, a run of zeros compressed past 1,000:1, and an archive or
// pelvano.ini that is a FIFO, a link to /dev/zero, a folder or a socket. Each command ends at
// once with a message naming the entry or file and a nonzero status; a hang ends in the
// runner's time limit and fails.
#include "tool_process.h"

#include "archive_test_support.h"
#include "content/archive/content_archive.h"
#include "content/install/install_settings.h"
#include "support/special_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelvano::content;
using pelvano::testing::SpecialFile;

namespace {

const QString kArchive = QStringLiteral("bomba.dan");
const QString kEntry = QStringLiteral("Bomba");
const QString kNext = QStringLiteral("Sonraki");

ToolCall withTestPassword(const QStringList& arguments) {
    return {arguments,
            {{QStringLiteral("PELVANO_PASSWORD"), QString::fromLatin1(test::kTestPasswordText)}}};
}

} // namespace

class HostileInputTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("PELVANO_DAN")); }

    void boundlessEntryIsDamaged_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        const qint64 asWritten = -1;
        for (const char* command : {"cat", "text", "search"}) {
            // The search names the entry; why it was skipped is in the log, not its output.
            const bool search = qstrcmp(command, "search") == 0;
            QTest::addRow("%s, 1 MB declaring 1 GiB - 1", command)
                << test::binaryData(1 << 20) << qint64((1 << 30) - 1)
                << QString::fromLatin1(command)
                << (search ? QStringLiteral("damaged") : QStringLiteral("268435456"));
            QTest::addRow("%s, run of zeros", command)
                << QByteArray(8 << 20, '\0') << asWritten << QString::fromLatin1(command)
                << (search ? QStringLiteral("damaged") : QStringLiteral("1000:1"));
        }
    }

    void boundlessEntryIsDamaged() {
        QFETCH(QByteArray, data);
        QFETCH(qint64, declared);
        QFETCH(QString, command);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        ContentArchive archive(folder.path());
        QVERIFY(archive.openArchive(kArchive));
        QVERIFY(archive.addEntries({{kEntry, data}, {kNext, "Vergi usul kanunu"}},
                                   test::testPassword()));
        if (declared >= 0)
            test::patchUncompressedSize(archive.path(), 0, quint32(declared));

        const QString operand =
            command == QLatin1String("search") ? QStringLiteral("vergi") : kEntry;
        const ToolRun run = runTool(withTestPassword({command, archive.path(), operand}));
        QCOMPARE(run.exitCode, 1);
        const QString error = QString::fromUtf8(run.standardError);
        QVERIFY2(error.contains(u'"' + kEntry + u'"') && error.contains(reason), qPrintable(error));
        // The search still reads and finds the archive's other entry.
        QCOMPARE(run.standardOutput,
                 command == QLatin1String("search") ? kNext.toUtf8() + '\n' : QByteArray());
    }

    void specialFileIsRefused_data() {
        QTest::addColumn<SpecialFile>("kind");
        QTest::addColumn<bool>("asSettings");
        for (SpecialFile kind : pelvano::testing::kSpecialFiles) {
            const char* name = pelvano::testing::specialFileName(kind);
            QTest::addRow("archive that is a %s", name) << kind << false;
            QTest::addRow("pelvano.ini that is a %s", name) << kind << true;
        }
    }

    void specialFileIsRefused() {
        QFETCH(SpecialFile, kind);
        QFETCH(bool, asSettings);
        QTemporaryDir folder;
        const QString special = folder.filePath(
            asSettings ? QString::fromLatin1(InstallSettings::kFileName) : kArchive);
        QVERIFY(pelvano::testing::makeSpecialFile(kind, special));

        const ToolRun run = asSettings
                                ? runTool({{"--library", folder.path(), "--password", "start",
                                            "cat", folder.filePath(kArchive), kEntry}})
                                : runTool(withTestPassword({"cat", special, kEntry}));
        QCOMPARE(run.exitCode, asSettings ? 2 : 1);
        const QString error = QString::fromUtf8(run.standardError);
        QVERIFY2(error.contains(asSettings ? special : kArchive) &&
                     error.contains(QStringLiteral("not a regular file")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(HostileInputTest)
#include "test_hostile_input.moc"
