/*
 * Drives the archive tool through the ways it can fail and checks what it leaves behind. The tests
 * cover entry names with control characters, both in listings and in messages built from names the
 * user typed, adds refused by name or by size, open failures with their reason, and a demo library
 * written where files cannot grow. One test reads the running tool's /proc files to check that
 * core dumps are off. Archives with unusual names are built directly with libzip and then patched
 * byte by byte. The /proc and rlimit code ties the suite to Linux.
 */
#include "tool_process.h"

#include "content/install/install_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

namespace {

// Passed as the environment of most calls, so the password never appears on the command line.
const QMap<QString, QString> kPassword{{"PELVANO_PASSWORD", "deneme parola"}};

QStringList lines(const QByteArray& output) {
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

// An archive, as another archiver could write it, whose names hold control characters; the
// NUL is patched into the file afterwards, as libzip takes names as C strings.
bool writeControlNameArchive(const QString& path) {
    // Some names are stored raw and some are marked as UTF-8, so the tool's escaping is tested on
    // both kinds of name. The last name contains a literal backslash.
    const QList<QPair<QByteArray, zip_flags_t>> names{
        {"iki\nsatir", ZIP_FL_ENC_RAW},       {"renk\x1b[31mkirmizi", ZIP_FL_ENC_RAW},
        {"sil\x7f", ZIP_FL_ENC_RAW},          {"c1\xc2\x85", ZIP_FL_ENC_UTF_8},
        {"ls\xe2\x80\xa8", ZIP_FL_ENC_UTF_8}, {"nul_Z_x", ZIP_FL_ENC_RAW},
        {"duz\\ad", ZIP_FL_ENC_RAW}};
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        return false;
    for (const auto& [name, encoding] : names) {
        // Each entry holds one byte. On success the source belongs to the archive, and only a
        // failed add frees it here.
        zip_source_t* source = zip_source_buffer(zip, "x", 1, 0);
        if (zip_file_add(zip, name.constData(), source, encoding) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    bytes.replace("nul_Z_x", QByteArray("nul\0x", 5) + "__");
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// The first two numbers of a /proc/PID/limits line: the soft and the hard limit.
QString limitOf(qint64 pid, const QString& name) {
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : lines(limits.readAll())) {
        if (line.startsWith(name))
            return line.mid(name.size()).simplified().section(u' ', 0, 1);
    }
    return {};
}

} // namespace

class ToolFailuresTest final : public QObject {
    Q_OBJECT

private slots:
    void listShowsControlCharactersEscaped() {
        QTemporaryDir folder;
        const QString archive = folder.filePath("adlar.dan");
        QVERIFY(writeControlNameArchive(archive));
        const ToolRun list = runTool({{"list", archive}});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(lines(list.standardOutput),
                 (QStringList{R"(iki\nsatir)", R"(renk\x1b[31mkirmizi)", R"(sil\x7f)", R"(c1\x85)",
                              R"(ls\u2028)", R"(nul\x00x__)", R"(duz\ad)"}));
    }

    // A name the user typed comes back in a message escaped, on one line.
    void messagesShowControlCharactersEscaped_data() {
        QTest::addColumn<QStringList>("arguments");
        // Each name holds a newline and a terminal escape sequence, so a raw echo would break the
        // message line or act on the terminal.
        QTest::newRow("cat") << QStringList{"cat", "ARCHIVE", "yok\nikinci\x1b[2J"};
        QTest::newRow("rm") << QStringList{"rm", "ARCHIVE", "yok\nikinci\x1b[2J"};
        QTest::newRow("add") << QStringList{"add", "ARCHIVE", "yok\nikinci\x1b[2J", "-"};
        QTest::newRow("missing archive") << QStringList{"list", "yok\nikinci\x1b[2J.dan"};
        // A folder with this name is created below, so list finds a path that is not an archive
        // rather than a missing file.
        QTest::newRow("archive not read") << QStringList{"list", "yok\nikinci\x1b[2J"};
    }

    void messagesShowControlCharactersEscaped() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QString archive = folder.filePath("adlar.dan");
        QVERIFY(writeControlNameArchive(archive));
        QVERIFY(QDir(folder.path()).mkdir("yok\nikinci\x1b[2J"));
        arguments.replaceInStrings(QStringLiteral("ARCHIVE"), archive);
        // The working folder is the temporary folder, so the relative names in the last two rows
        // resolve inside it. Standard input supplies the content for add.
        const ToolRun run = runTool({arguments, kPassword, folder.path(), "{\\rtf1 x}"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(R"(yok\nikinci\x1b[2J)"), run.standardError);
        QVERIFY(!run.standardError.contains('\x1b'));
        // The newline must not appear raw: the whole name stays on one line.
        QVERIFY(!run.standardError.contains("\nikinci"));
    }

    void addRefusesControlCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("line break") << "Madde 1\nMadde 2";
        // Tab and carriage return count as control characters too, and are refused like the rest.
        QTest::newRow("carriage return") << "Madde 1\r";
        QTest::newRow("tab") << "Madde\t1";
        QTest::newRow("escape") << "\x1b[31mMadde";
        QTest::newRow("DEL") << "Madde\x7f";
        QTest::newRow("C1") << QStringLiteral("Madde\u0085");
    }

    void addRefusesControlCharacters() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString archive = folder.filePath("yeni.dan");
        // The name is refused before anything is written, so no archive file is created.
        const ToolRun add = runTool({{"add", archive, name, "-"}, kPassword, {}, "{\\rtf1 x}"});
        QCOMPARE(add.exitCode, 1);
        QVERIFY2(add.standardError.contains("control characters"), add.standardError);
        QVERIFY(!QFile::exists(archive));
    }

    // Stored, such an entry would be refused by every reader; it is refused here instead.
    void addRefusesWhatNoReaderWouldOpen_data() {
        QTest::addColumn<QString>("source"); // "-": the input below
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("refusal"); // empty: stored
        QTest::newRow("a run of one byte, about 1,030:1")
            << "-" << QByteArray(2 << 20, '\0')
            << QByteArray("Could not add \"Boş\": its 2097152 bytes compress to about ");
        QTest::newRow("an endless device") << "/dev/zero" << QByteArray()
                                           << QByteArray("Could not add \"Boş\": its 268435457 "
                                                         "bytes are more than the 268435456 a "
                                                         "reader takes; no reader would open it.");
        QByteArray numbered;
        // The lines grow until the text reaches 2 MiB. Numbered text compresses far less than
        // zeros, so it stays within the bound.
        for (int line = 0; numbered.size() < (2 << 20); ++line)
            numbered += "Madde " + QByteArray::number(line) + ": vergi\n";
        QTest::newRow("numbered lines, far within the bound") << "-" << numbered << QByteArray();
    }

    void addRefusesWhatNoReaderWouldOpen() {
        QFETCH(QString, source);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, refusal);
        QTemporaryDir folder;
        const QString archive = folder.filePath("yeni.dan");
        const ToolRun add =
            runTool({{"add", archive, QStringLiteral("Boş"), source}, kPassword, {}, input});
        if (!refusal.isEmpty()) {
            QCOMPARE(add.exitCode, 1);
            QVERIFY2(add.standardError.startsWith(refusal), add.standardError);
            QVERIFY(!QFile::exists(archive));
            return;
        }
        QVERIFY2(add.exitCode == 0, add.standardError);
        const ToolRun cat = runTool({{"cat", archive, QStringLiteral("Boş")}, kPassword});
        QCOMPARE(cat.exitCode, 0);
        // A stored entry must come back byte for byte.
        QVERIFY(cat.standardOutput == input);
    }

    void openFailureSaysWhy_data() {
        QTest::addColumn<QByteArray>("content"); // empty: a folder of that name
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a ZIP") << QByteArray("Bu bir ZIP dosyası değil.\n") << "Not a zip";
        QTest::newRow("a folder") << QByteArray() << "directory";
    }

    void openFailureSaysWhy() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString archive = folder.filePath("x.dan");
        // An empty content row makes a folder in place of the file.
        if (content.isEmpty()) {
            QVERIFY(QDir(folder.path()).mkdir("x.dan"));
        } else {
            QFile file(archive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        for (const QStringList& arguments :
             {QStringList{"list", archive}, QStringList{"search", archive, "vergi"}}) {
            const ToolRun run = runTool({arguments, kPassword});
            QCOMPARE(run.exitCode, 1);
            const QStringList messages =
                lines(run.standardError).filter(QRegularExpression("^Could not open \"x.dan\"! "));
            // Exactly one matching message is allowed, and the reason is matched regardless of
            // case.
            QVERIFY2(messages.size() == 1 && messages.front().contains(reason, Qt::CaseInsensitive),
                     run.standardError);
        }
    }

    // A demo library written where no file can grow (a full disk, a file size limit) fails
    // with the reason and leaves no settings file, which would make every later run refuse.
    void demoOnAFullDiskLeavesNoSettingsFile() {
        QTemporaryDir folder;
        ToolCall demo{{"demo", folder.path()}};
        demo.childSetup = [] {
            // With SIGXFSZ ignored, a write past the limit fails with "File too large" instead of
            // ending the process, so the tool can report it.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none{};
            // getrlimit is called first, so only the soft limit is lowered and the hard limit
            // stays as it was.
            getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        };
        const ToolRun run = runTool(demo);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains("pelvano.ini") &&
                     run.standardError.contains("File too large"),
                 run.standardError);
        // Hidden files are listed too, so no temporary file may be left behind either.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // The same folder accepts a second demo run without the limit, because no stale settings
        // file is in the way.
        const ToolRun again = runTool({{"demo", folder.path()}});
        QVERIFY2(again.exitCode == 0, again.standardError);
    }

    // Read from outside while the tool waits on its standard input. Root's processes' /proc
    // files are root's anyway, so as root the tool runs as "nobody".
    void coreDumpsAreOffInTheRunningTool() {
        QTemporaryDir folder;
        // Every permission bit is set, so the process also works in the folder when it runs as
        // another user.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
        const uid_t user = geteuid() == 0 ? 65534 : geteuid();
        QProcess tool;
        if (geteuid() == 0) {
            tool.setChildProcessModifier([user] {
                // Groups are dropped before the ids are changed, because setgroups needs
                // privileges that setuid gives up. Exit code 99 marks a child that could not drop
                // them.
                if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
                    _exit(99);
            });
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELVANO_PASSWORD", kPassword.value("PELVANO_PASSWORD"));
        tool.setProcessEnvironment(environment);
        tool.start(qEnvironmentVariable("PELVANO_DAN"),
                   {"add", folder.filePath("yeni.dan"), "ad", "-"});
        QVERIFY(tool.waitForStarted());
        const qint64 pid = tool.processId();
        // The limit is polled for up to 30 seconds, because it is only set once the tool has
        // started running.
        QTRY_COMPARE_WITH_TIMEOUT(limitOf(pid, "Max core file size"), QStringLiteral("0 0"), 30000);
        const QString status = QStringLiteral("/proc/%1/status").arg(pid);
        QFile statusFile(status);
        QVERIFY(statusFile.open(QIODevice::ReadOnly));
        QVERIFY(statusFile.readAll().contains(QStringLiteral("\nUid:\t%1\t").arg(user).toUtf8()));
        // The kernel makes /proc files of a non-dumpable process owned by root, so owner 0 shows
        // that dumping is off.
        QCOMPARE(QFileInfo(status).ownerId(), 0u); // not dumpable
        // The tool is killed, so nothing is added to the archive.
        tool.kill();
        tool.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(ToolFailuresTest)
#include "test_tool_failures.moc"
