/*
 * Checks the archive tool named by the PELVANO_DAN environment variable against the content
 * library it reads. initTestCase has the tool write a demo library into one temporary folder,
 * which every test then shares, and collects the three passwords from its settings file. Each tool
 * call goes through run(), which records any call whose output shows one of those passwords;
 * cleanup() fails the test function that made such a call. The reference helpers read archives in
 * this process with the library's own classes, so each tool result is compared with an independent
 * reading of the same archive.
 */
#include "demo_archives.h"
#include "tool_process.h"

#include "content/archive/content_archive.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/title_order.h"
#include "content/codepage/codepage.h"
#include "content/codepage/text_folding.h"
#include "content/install/ini_file.h"
#include "content/install/install_settings.h"
#include "content/install/password_roles.h"
#include "rtf/rtf_document.h"
#include "search/scan/search_terms.h"
#include "support/synthetic_archive.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pelvano::content;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file fails the
    // comparisons that follow instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList lines(const QByteArray& output) {
    // Empty parts are dropped, so a trailing newline or blank lines add no element. For example
    // "a\n\nb\n" gives {"a", "b"}.
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

// Every entry of an archive, read in this process with the library's settings.
QList<QPair<QString, QByteArray>> readEntries(const QString& folder, const DemoArchive& archive) {
    QList<QPair<QString, QByteArray>> entries;
    // If the settings or the archive cannot be read, the list stays empty. Callers check for that,
    // so an unreadable library cannot count as equal to another unreadable one.
    const auto settings = InstallSettings::load(folder, nullptr);
    ContentArchive reader(folder);
    if (!settings || !reader.openArchive(archive.name))
        return entries;
    for (const QString& name : reader.listEntries())
        entries.append({name, reader.extractEntry(name, settings->password(archive.role))
                                  .value_or(QByteArray("not extracted"))});
    return entries;
}

// The titles a search must print: every entry read in this process and tested, in the order
// the window lists the archive.
QStringList referenceSearch(const QString& folder, const CategoryDescriptor& row,
                            const QString& text, bool any) {
    const auto settings = InstallSettings::load(folder, nullptr);
    ContentArchive reader(folder);
    // The sentinel title keeps a failed reference read from matching a search that printed
    // nothing.
    if (!settings || !reader.openArchive(row.archiveName()))
        return {QStringLiteral("archive not read")};
    const QStringList terms = pelvano::search::splitSearchTerms(text);
    // This maps the tool's --or flag to Any; without the flag every term must match.
    const auto mode = any ? pelvano::search::MatchMode::Any : pelvano::search::MatchMode::All;
    QStringList found;
    // Titles are put in the same order as the tool's output, because the test compares whole lists
    // and a matching set in another order would fail.
    for (const QString& title : orderCategoryTitles(reader.listEntries(), row.order).titles) {
        const auto data = reader.extractEntry(
            title, settings->password(archivePasswordRole(Section::Tax, row.archiveName())));
        // The entry is turned into plain text and folded before matching, so case and letter
        // variants in the search text are handled as the tool handles them.
        if (data && pelvano::search::matchesTerms(
                        pelvano::content::foldText(pelvano::rtf::plainText(*data)), terms, mode))
            found.append(title);
    }
    return found;
}

} // namespace

// Test functions run in declaration order against the one library built in initTestCase.
class PelvanoDanTest final : public QObject {
    Q_OBJECT

private:
    // This folder holds the demo library and is removed with the test object.
    QTemporaryDir library_;
    // Holds the start page, tax and section passwords, in that order, as read from the settings
    // file.
    QStringList passwords_;
    // The last call whose output showed a password. It stays empty while no call has shown one.
    QString leakingCall_;

    // Runs the tool and checks that no password of the demo library shows in its output.
    ToolRun run(ToolCall call) {
        const ToolRun result = runTool(call);
        // Both streams are searched for each password's UTF-8 bytes, including the error messages
        // of calls that are meant to fail.
        for (const QString& password : std::as_const(passwords_)) {
            const QByteArray bytes = password.toUtf8();
            if (result.standardOutput.contains(bytes) || result.standardError.contains(bytes))
                leakingCall_ = call.arguments.join(u' ');
        }
        return result;
    }

    ToolRun runInLibrary(const QString& role, const QStringList& arguments) {
        // The role name given to --password ("start", "tax" or "section") tells the tool which
        // password to take from the library's settings. The password itself never appears on the
        // command line.
        return run({QStringList{"--library", library_.path(), "--password", role} + arguments});
    }

    QString archivePath(const QString& name) const { return library_.filePath(name); }

private slots:
    void initTestCase() {
        // Without the tool's path no test can run, so this fails the whole case early.
        QVERIFY(!qEnvironmentVariableIsEmpty("PELVANO_DAN"));
        // passwords_ is still empty here, so this first call cannot be flagged as a leak.
        const ToolRun demo = run({{"demo", library_.path()}});
        QVERIFY2(demo.exitCode == 0, demo.standardError.constData());
        const IniValues settings(
            readFile(library_.filePath(QString::fromLatin1(InstallSettings::kFileName))));
        for (const char* key :
             {"StartPagePassword", "TaxArchivePassword", "SectionArchivePassword"})
            passwords_.append(QString::fromUtf8(settings.value("Passwords", key).value_or("")));
        QCOMPARE(passwords_.at(0).size(), 14);
        QCOMPARE(passwords_.at(1).size(), 31);
        QCOMPARE(passwords_.at(2).size(), 32);
        // The library reader must also accept the settings file the tool wrote.
        QVERIFY(InstallSettings::load(library_.path(), nullptr));
    }

    void cleanup() {
        // QtTest calls this after every test function and after every data row, so a leak is
        // reported against the test that caused it.
        QVERIFY2(leakingCall_.isEmpty(), qPrintable("password shown by " + leakingCall_));
    }

    void demoLibraryIsComplete() {
        // Builds the expected file list: the settings file, the help page, every demo archive and
        // every file in the update list.
        QStringList expected{"pelvano.ini", "pelvano.html"};
        for (const DemoArchive& archive : demoArchives())
            expected.append(archive.name);
        for (const char* name : updateFileList())
            expected.append(QString::fromLatin1(name));
        for (const QString& name : expected)
            QVERIFY2(QFile::exists(archivePath(name)), qPrintable(name));

        ContentArchive reader(library_.path());
        QVERIFY(reader.openArchive(QString::fromLatin1(kStartPageArchive)));
        QVERIFY(reader.contains(QString::fromLatin1(kStartPageEntry)));
        // The favourites archive of each of the four sections must hold the "Açıklama" entry.
        for (const Section section :
             {Section::Tax, Section::CompanyLaw, Section::SocialSecurity, Section::Accountancy}) {
            QVERIFY(reader.openArchive(favouritesCategory(section).archiveName()));
            QVERIFY(reader.contains(QStringLiteral("Açıklama")));
            for (const CategoryDescriptor& row : categories(section)) {
                if (row.favourites)
                    continue;
                QVERIFY(reader.openArchive(row.archiveName()));
                const QStringList titles = reader.listEntries();
                // Each ordinary category holds between 3 and 8 entries.
                QVERIFY2(titles.size() >= 3 && titles.size() <= 8, row.archive);
                // Sorted categories are exempt from the year check. The other orders need titles
                // from at least two years so that their ordering has something to act on.
                if (row.order == ListOrder::Sorted)
                    continue;
                QVERIFY2(titles.filter(QRegularExpression("^2011/")).size() >= 1, row.archive);
                QVERIFY2(titles.filter(QRegularExpression("^2010/")).size() >= 1, row.archive);
            }
        }
        const QByteArray help = readFile(archivePath(QStringLiteral("pelvano.html")));
        // The help page needs exactly one top-level heading and at least nine sections with
        // anchors.
        QCOMPARE(help.count("<h1>"), 1);
        QVERIFY(help.count("<h2 id=") >= 9);
    }

    void listAndCatReadEveryArchiveWithItsRole() {
        for (const DemoArchive& archive : demoArchives()) {
            // Each archive is read with the role its demo description gives it, so a wrong role
            // mapping in the tool makes list or cat fail.
            const QString role = roleArgument(archive.role);
            const ToolRun list = runInLibrary(role, {"list", archivePath(archive.name)});
            QCOMPARE(list.exitCode, 0);
            const QStringList names = lines(list.standardOutput);
            QVERIFY2(!names.isEmpty(), qPrintable(archive.name));
            const ToolRun cat =
                runInLibrary(role, {"cat", archivePath(archive.name), names.last()});
            QVERIFY2(cat.exitCode == 0, qPrintable(archive.name + u'/' + names.last()));
            // The RTF header names code page 1254, the encoding the library's documents are
            // written in.
            QVERIFY(cat.standardOutput.startsWith(
                "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl"));
        }
    }

    void textIsThePlainTextOfTheEntry() {
        // Without --library the current folder is the library.
        ToolCall call{{"--password", "start", "text", "basla.dan", "basla"}};
        // The working folder, not --library, places the library here, so the archive is given by a
        // bare file name.
        call.workingFolder = library_.path();
        const ToolRun text = run(call);
        QCOMPARE(text.exitCode, 0);
        const ToolRun cat = runInLibrary("start", {"cat", archivePath("basla.dan"), "basla"});
        // text must print exactly the library's plain-text rendering of the raw RTF that cat
        // returns, encoded as UTF-8.
        QCOMPARE(text.standardOutput, pelvano::rtf::plainText(cat.standardOutput).toUtf8());
        QVERIFY(text.standardOutput.contains("HOŞ GELDİNİZ"));
        QVERIFY(text.standardOutput.contains("örnek içerik"));
    }

    void searchFindsWhatAReadingOfEveryEntryFinds() {
        const auto rows = categories(Section::Tax);
        bool foundAny = false;
        // One category of each list order is tested, because the printed order depends on the
        // order.
        for (const ListOrder order : {ListOrder::Sorted, ListOrder::Descending}) {
            // The first non-favourites Tax category with the wanted order is chosen.
            const auto row = std::ranges::find_if(rows, [order](const CategoryDescriptor& r) {
                return r.order == order && !r.favourites;
            });
            QVERIFY(row != rows.end());
            // The search texts vary case, plus signs and Turkish letters, and one uses --or. Each
            // result must equal the reference reading term for term and in order.
            for (const auto& [text, any] : {std::pair{QStringLiteral("VERGİ"), false},
                                            {QStringLiteral("a + e"), false},
                                            {QStringLiteral("madde+ıslah+"), true},
                                            {QStringLiteral("vergi+"), false}}) {
                QStringList arguments{"search", archivePath(row->archiveName()), text};
                if (any)
                    arguments.insert(1, "--or");
                const ToolRun search = runInLibrary("tax", arguments);
                QCOMPARE(search.exitCode, 0);
                const QStringList expected = referenceSearch(library_.path(), *row, text, any);
                QCOMPARE(lines(search.standardOutput), expected);
                // At least one search must find something. Otherwise every comparison could pass
                // with two empty lists.
                foundAny = foundAny || !expected.isEmpty();
            }
        }
        // Checks that the searches were not all empty matches.
        QVERIFY(foundAny);
    }

    // Every row is a failing call: exit code 1 for an operation that failed and 2 for a misuse of
    // the command line. The message must appear in standard error. A non-empty environmentPassword
    // becomes PELVANO_PASSWORD, the raw password rather than a role.
    void exitStatusAndMessage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environmentPassword");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString vukmd = archivePath("vukmd.dan");
        const QString notZip = archivePath("x.dan");
        // firstEntry runs the tool while the data is being built, so the entry name is the one
        // list reports.
        QTest::newRow("wrong password") << QStringList{"cat", vukmd, firstEntry("vukmd.dan")}
                                        << "yanlis parola" << 1 << "Could not extract";
        QTest::newRow("password of another role")
            << QStringList{"--password", "start", "cat", vukmd, firstEntry("vukmd.dan")}
            << QString() << 1 << "Could not extract";
        QTest::newRow("absent entry")
            << QStringList{"--password", "tax", "cat", vukmd, "yok"} << QString() << 1 << "\"yok\"";
        QTest::newRow("not a ZIP")
            << QStringList{"list", notZip} << QString() << 1 << "Could not open \"x.dan\"!";
        QTest::newRow("missing archive")
            << QStringList{"list", archivePath("olmayan.dan")} << QString() << 1 << "olmayan.dan";
        QTest::newRow("rm of an absent entry")
            << QStringList{"rm", vukmd, "yok"} << QString() << 1 << "nothing deleted";
        QTest::newRow("no command") << QStringList{} << QString() << 2 << "No command";
        QTest::newRow("unknown command")
            << QStringList{"extract", vukmd} << QString() << 2 << "extract";
        QTest::newRow("missing operand") << QStringList{"cat", vukmd} << QString() << 2 << "cat";
        QTest::newRow("password on the command line")
            << QStringList{"--password", "gizli123", "list", vukmd} << QString() << 2
            << "start, tax or section";
        QTest::newRow("no password")
            << QStringList{"cat", vukmd, "basla"} << QString() << 2 << "PELVANO_PASSWORD";
        QTest::newRow("library without settings")
            << QStringList{"--library",  QDir::tempPath() + "/pelvano-yok",
                           "--password", "tax",
                           "cat",        vukmd,
                           "x"}
            << QString() << 2 << "pelvano.ini";
        QTest::newRow("search with the wrong password")
            << QStringList{"search", vukmd, "vergi"} << "yanlis parola" << 1
            << "Could not read \"" + firstEntry("vukmd.dan") + "\"";
        QTest::newRow("search of a file that is not a ZIP")
            << QStringList{"search", "--or", notZip, "vergi"} << "yanlis parola" << 1
            << "Could not open \"x.dan\"!";
        QTest::newRow("search without text")
            << QStringList{"--password", "tax", "search", vukmd} << QString() << 2 << "search";
        QTest::newRow("search with an unknown option")
            << QStringList{"--password", "tax", "search", "--and", vukmd, "a"} << QString() << 2
            << "search";
        QTest::newRow("search without password")
            << QStringList{"search", vukmd, "a"} << QString() << 2 << "PELVANO_PASSWORD";
        QTest::newRow("corpus without seed")
            << QStringList{"corpus", notZip, "--entries", "3", "--size", "1000"} << QString() << 2
            << "--seed";
    }

    void exitStatusAndMessage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environmentPassword);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // x.dan is rewritten with non-ZIP text before every row, so the rows that use it always
        // find the same contents.
        QFile notZip(archivePath("x.dan"));
        QVERIFY(notZip.open(QIODevice::WriteOnly));
        notZip.write("Bu bir ZIP dosyası değil.\n");
        notZip.close();
        ToolCall call{arguments};
        // The library is given through the environment, so rows without --library still resolve
        // roles.
        call.environment.insert("PELVANO_LIBRARY", library_.path());
        if (!environmentPassword.isEmpty())
            call.environment.insert("PELVANO_PASSWORD", environmentPassword);
        const ToolRun result = run(call);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(result.standardError).contains(message),
                 result.standardError.constData());
        QVERIFY(!result.standardError.contains("gizli123"));
        // A failing call prints nothing to standard output.
        QVERIFY(result.standardOutput.isEmpty());
    }

    void addReadsStandardInputAndRmDeletes() {
        QTemporaryDir folder;
        const QString archive = folder.filePath("yeni.dan");
        const QString name = QStringLiteral("Çalışma Belgesi - İşçi Ücretleri ğüş");
        // The explicit length keeps the embedded NUL and the bytes after it. A C string would stop
        // at the NUL. The count of 16 also includes the literal's closing NUL.
        const QByteArray bytes("{\\rtf1 ilk}\0\xFF\r\n", 16);
        // The password comes from the environment, because this archive is outside any library.
        ToolCall add{{"add", archive, name, "-"}, {{"PELVANO_PASSWORD", "deneme parola"}}};
        add.standardInput = "eski";
        QCOMPARE(run(add).exitCode, 0);
        add.standardInput = bytes;
        // Adding the same name again replaces the first content. The cat below returns the second
        // bytes, and list still shows the name once.
        QCOMPARE(run(add).exitCode, 0);

        QFile file(folder.filePath("ikinci.rtf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 ikinci}");
        file.close();
        ToolCall addFile{{"add", archive, "İkinci", file.fileName()}, add.environment};
        QCOMPARE(run(addFile).exitCode, 0);

        const ToolRun cat = run({{"cat", archive, name}, add.environment});
        QCOMPARE(cat.exitCode, 0);
        QCOMPARE(cat.standardOutput, bytes);
        // list runs with no password at all. Names come back in the order they were added.
        QCOMPARE(lines(run({{"list", archive}}).standardOutput), (QStringList{name, "İkinci"}));

        // The second name is absent, so the call fails, and the next check shows the first name
        // was not removed either.
        QCOMPARE(run({{"rm", archive, name, "yok"}}).exitCode, 1);
        QCOMPARE(lines(run({{"list", archive}}).standardOutput).size(), 2);
        QCOMPARE(run({{"rm", archive, name}}).exitCode, 0);
        QCOMPARE(lines(run({{"list", archive}}).standardOutput), QStringList{"İkinci"});
    }

    void demoIsDeterministic() {
        QTemporaryDir second;
        QCOMPARE(run({{"demo", second.path()}}).exitCode, 0);
        for (const DemoArchive& archive : demoArchives()) {
            // Each library is read with its own settings. Both folders are expected to give the
            // same names and bytes, in the same order.
            const auto first = readEntries(library_.path(), archive);
            QVERIFY2(!first.isEmpty(), qPrintable(archive.name));
            QCOMPARE(readEntries(second.path(), archive), first);
        }
    }

    void corpusIsReproducibleFromItsSeed() {
        QTemporaryDir folder;
        // Each corpus is written with the same password, given through the environment.
        const auto makeCorpus = [&](const QString& name, const QString& seed) {
            const ToolRun result = run({{"corpus", folder.filePath(name), "--entries", "25",
                                         "--size", "3000", "--seed", seed},
                                        {{"PELVANO_PASSWORD", "kıyas 42"}}});
            QCOMPARE(result.exitCode, 0);
        };
        makeCorpus("a.dan", "7");
        makeCorpus("b.dan", "7");
        makeCorpus("c.dan", "8");
        const auto entries = [&](const QString& name) {
            QList<QPair<QString, QByteArray>> all;
            ContentArchive reader(folder.path());
            if (!reader.openArchive(name))
                return all;
            // The password is converted to code page 1254 bytes before the archive is read,
            // matching how the tool turns its environment password into a key.
            const ArchivePassword password(toCp1254(u"kıyas 42"));
            for (const QString& title : reader.listEntries())
                all.append({title, reader.extractEntry(title, password).value_or("")});
            return all;
        };
        const auto a = entries("a.dan");
        QCOMPARE(a.size(), 25);
        QCOMPARE(entries("b.dan"), a);
        const auto fixtures = pelvano::testing::syntheticEntries(25, 3000, 7);
        // The archive must hold the same titles and bytes as the test-support generator with the
        // same count, size and seed.
        QVERIFY(std::equal(a.begin(), a.end(), fixtures.begin(), fixtures.end()));
        QVERIFY(entries("c.dan") != a);
        for (const auto& [title, document] : a) {
            // Each document is at least the requested 3000 bytes and under 4000, with room for the
            // generator to overshoot.
            QVERIFY(document.size() >= 3000 && document.size() < 4000);
            // The RTF escape \' marks a character written as hex, so each document holds at least
            // one non-ASCII character.
            QVERIFY(document.contains("\\'"));
            QVERIFY(pelvano::rtf::plainText(document).startsWith(title));
        }
    }

private:
    QString firstEntry(const QString& archive) {
        // value(0) gives an empty string when the listing is empty, so a failed list yields an
        // entry name that does not exist instead of a crash.
        return lines(runInLibrary("tax", {"list", archivePath(archive)}).standardOutput).value(0);
    }
};

// QCoreApplication is enough, because the tests use no widgets.
QTEST_GUILESS_MAIN(PelvanoDanTest)
#include "test_pelvano_dan.moc"
