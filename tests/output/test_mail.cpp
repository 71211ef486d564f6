/*
 * Runs MailClient::compose with a MailStub in place and reads back through ran(), arguments() and
 * environment() how the mail program was started. request() builds each MailRequest. The program
 * runs after compose returns, so tests poll with QTRY_* before they inspect the file that --attach
 * names. Failures arrive two ways: compose returns false with message filled for problems met
 * before the program runs, and the callback gets a text for problems met later. Tests that move
 * XDG_RUNTIME_DIR set it with ScopedVariable before any client exists, so the mail folders land in
 * a temporary directory.
 */
#include "mail_stub.h"
#include "output/mail/mail_client.h"
#include "output/mail/mail_message.h"
#include "support/writable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano::output;
using namespace pelvano::output::testing;

namespace {

// The attachment body of every request; tests compare the written file with it byte for byte, so
// any re-encoding of the RTF on the way to disk fails them.
const QByteArray kRtf = "{\\rtf1\\ansi\\ansicpg1254 KDV\\par}";

// The title decides the attachment's file name; subject and text default to non-ASCII text, so the
// usual case carries characters beyond Latin-1.
MailRequest request(const QString& title, const QString& subject = QStringLiteral("BAŞLIK"),
                    const QString& text = QStringLiteral("Gövde metni")) {
    return {.subject = subject, .plainText = text, .title = title, .rtf = kRtf};
}

// Gives an empty string when the option is absent or is the last argument, since
// QStringList::value returns a default for an index out of range; e.g. {"--attach"} alone yields
// an empty path.
QString valueAfter(const QStringList& arguments, const char* option) {
    const qsizetype at = arguments.indexOf(QString::fromLatin1(option));
    return at < 0 ? QString() : arguments.value(at + 1);
}

// A file that cannot be opened gives an empty array, so a missing attachment fails the comparison
// with kRtf instead of stopping the test.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An environment variable set while it lives, then as it was.
class ScopedVariable {
public:
    // had_ is read before the change because qgetenv returns an empty array both for an unset
    // variable and for one set to empty; only had_ tells the destructor whether to restore the old
    // value or unset the name.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Copying is deleted so that no two destructors restore the same variable, the later one
    // undoing the earlier.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as a pointer, not copied, so the name must outlive the object; every use here passes a
    // string literal.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Lists hidden and system entries and symbolic links as well, sorted by name, so the result can be
// compared with a sorted list.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Makes the folder with one empty file in it, named ".lock" when withLock is set and "1"
// otherwise.
void makeFolder(const QString& path, bool withLock) {
    QVERIFY(QDir().mkpath(path));
    QFile file(QDir(path).filePath(withLock ? ".lock" : "1"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class MailTest : public QObject {
    Q_OBJECT

private slots:
    // Subject, plain body and the attachment reach the mail program; no recipient is named.
    void composeHandsTheMailToXdgEmail_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("options");
        // Each row lists the named options expected, in order; an empty subject and body drop
        // their options instead of passing empty values.
        const QStringList all = {"--subject", "--body", "--attach"};
        QTest::newRow("usual") << "Madde 1 - İade"
                               << "KDV KANUNU"
                               << "Satır 1\nSatır 2"
                               << "Madde 1 - İade.rtf" << all;
        // An empty title still gives an attachment, named by the extension alone.
        QTest::newRow("empty title") << ""
                                     << "KDV"
                                     << "metin"
                                     << ".rtf" << all;
        // A slash would make the title a path into a subfolder, so it becomes an underscore in the
        // file name.
        QTest::newRow("slash") << "Tebliğ 1/2"
                               << "KDV"
                               << "metin"
                               << "Tebliğ 1_2.rtf" << all;
        // The attachment is written under its name and a temporary mark of 19 bytes.
        QTest::newRow("title past the file-name limit")
            << QString(300, u'ş') << "KDV"
            << "metin" << QString(116, u'ş') + QStringLiteral(".rtf") << all;
        // Counting UTF-8 bytes: each 'ş' above is two bytes, so 116 of them give 232, plus 4 for
        // ".rtf" and 19 for the mark makes 255. Here each emoji is four bytes; 230 + 4 + 19 = 253
        // leaves room for none, since one more would make 257, so the cut drops whole characters
        // and never splits one.
        QTest::newRow("four-byte characters past the limit")
            << QString(230, u'x') + QStringLiteral("😀").repeated(100) << "KDV"
            << "metin" << QString(230, u'x') + QStringLiteral(".rtf") << all;
        // Only --attach is left, so the argument count below expects just two arguments.
        QTest::newRow("empty subject and body") << "Boş"
                                                << ""
                                                << ""
                                                << "Boş.rtf" << QStringList{"--attach"};
    }
    void composeHandsTheMailToXdgEmail() {
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QString, fileName);
        QFETCH(QStringList, options);
        MailStub stub;
        MailClient client;
        QStringList failures;
        QString message;
        // compose returns true here; failures reported later through the callback are gathered for
        // the check at the end.
        QVERIFY(client.compose(
            request(title, subject, text), [&](const QString& failure) { failures << failure; },
            &message));
        // The program runs after compose returns, so QTRY_VERIFY turns the event loop until the
        // stub reports a run.
        QTRY_VERIFY(stub.ran());
        const QStringList arguments = stub.arguments();
        QStringList named;
        for (const QString& argument : arguments) {
            if (argument.startsWith(QLatin1String("--")))
                named << argument;
        }
        QCOMPARE(named, options);
        // Each option takes exactly one value and nothing else is passed, so no recipient can be
        // among the arguments; the usual row has 3 options and 6 arguments.
        QCOMPARE(arguments.size(), 2 * options.size());
        QCOMPARE(valueAfter(arguments, "--subject"), subject);
        QCOMPARE(valueAfter(arguments, "--body"), text);
        const QString attachment = valueAfter(arguments, "--attach");
        // Only the file name is checked, since each mail's folder is new and temporary, as the
        // next test shows.
        QCOMPARE(QFileInfo(attachment).fileName(), fileName);
        QCOMPARE(fileBytes(attachment), kRtf);
        // Gives a failure that arrives after the run time to reach the callback before the list is
        // checked.
        QTest::qWait(50);
        QVERIFY(failures.isEmpty());
    }

    // Every mail has a folder of its own, and its attachment stays after xdg-email is done.
    void attachmentsLiveInOneFolderPerMail() {
        MailStub stub;
        MailClient client;
        QString message;
        // An empty callback is passed where failures are not examined.
        QVERIFY(client.compose(request("A"), {}, &message));
        QTRY_VERIFY(stub.ran());
        const QString first = valueAfter(stub.arguments(), "--attach");
        QVERIFY(client.compose(request("A"), {}, &message));
        // stub.ran() is already true from the first mail, so the wait is for the recorded --attach
        // path to change.
        QTRY_VERIFY(valueAfter(stub.arguments(), "--attach") != first);
        const QString second = valueAfter(stub.arguments(), "--attach");
        QVERIFY(QFileInfo(first).dir() != QFileInfo(second).dir());
        // section('/', 0, -2) drops the last path part, giving the parent of each mail's folder;
        // e.g. "/run/x/m1" gives "/run/x". Both mails share that parent.
        QCOMPARE(QFileInfo(first).dir().absolutePath().section('/', 0, -2),
                 QFileInfo(second).dir().absolutePath().section('/', 0, -2));
        // Neither attachment is removed after its program has run, and the second mail does not
        // remove the first one's.
        QVERIFY(QFile::exists(first) && QFile::exists(second));
    }

    void longBodyIsCutAtAParagraphEnd() {
        QString text;
        // Each paragraph is a little over a hundred characters, and the loop stops at the first
        // one that takes the text past kMailBodyLimit, so the text exceeds the limit by less than
        // one paragraph.
        for (int n = 0; text.size() <= kMailBodyLimit; ++n)
            text += QStringLiteral("Paragraf %1 %2\n").arg(n).arg(QString(90, u'ş'));
        const QString body = mailBody(text);
        QVERIFY(body.size() <= kMailBodyLimit);
        const QString note = QStringLiteral("\n\n(Metnin tamamı ekteki dosyadadır.)");
        QVERIFY(body.endsWith(note));
        // The kept part followed by '\n' being a prefix of text shows the cut falls at a paragraph
        // end; its length above kMailBodyLimit - 200 shows no more than about two paragraphs were
        // dropped.
        const QString kept = body.chopped(note.size());
        QVERIFY(text.startsWith(kept + QLatin1Char('\n')));
        QVERIFY(kept.size() > kMailBodyLimit - 200);
        // A text of exactly the limit comes back unchanged, with no note added.
        QCOMPARE(mailBody(text.left(kMailBodyLimit)), text.left(kMailBodyLimit));
    }

    // A failing or missing mail program is told with the attachment's path; the file stays.
    void mailProgramFailuresNameTheAttachment_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("fails") << false;
        QTest::newRow("missing") << true;
    }
    void mailProgramFailuresNameTheAttachment() {
        QFETCH(bool, missing);
        // In the missing row the stub hides the mail program; both rows expect exactly one failure
        // text.
        MailStub stub(3);
        if (missing)
            stub.hideMailProgram();
        MailClient client;
        QStringList failures;
        QString message;
        QVERIFY(client.compose(
            request("Belge"), [&](const QString& failure) { failures << failure; }, &message));
        QTRY_COMPARE(failures.size(), 1);
        // With the phrase as separator and start 1, section keeps everything after the phrase,
        // which is the attachment path ending the failure text.
        const QString path =
            failures.first().section(QStringLiteral("Belge şu dosyada duruyor: "), 1);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Belge.rtf"));
        QCOMPARE(fileBytes(path), kRtf);
        // The program's own refusal text can appear only when it ran; a missing program gives
        // none.
        if (!missing)
            QVERIFY(failures.first().contains(QStringLiteral("stub refused")));
    }

    // An attachment the file system refuses stops the mail before xdg-email runs.
    void unwritableAttachmentComposesNothing() {
        QTemporaryDir runtime;
        // Pointing XDG_RUNTIME_DIR at a fresh folder before the client exists puts the mail folder
        // under it; being declared before the stub and client, the variable is restored only after
        // they are destroyed.
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        MailStub stub;
        MailClient client;
        QVERIFY(pelvano::testing::setFolderWritable(runtime.path(), false));
        QString message;
        const bool composed = client.compose(request(QStringLiteral("Belge")), {}, &message);
        // Writability comes back before any assertion can fail and return, so the temporary folder
        // can still be removed when the test ends.
        QVERIFY(pelvano::testing::setFolderWritable(runtime.path(), true));
        // The failure comes from compose itself, and message names the file it could not create
        // under the runtime folder.
        QVERIFY(!composed);
        QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"") + runtime.path()),
                 qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("Belge.rtf\". ")));
        // Waits long enough that a mail program started despite the failure would have been
        // recorded.
        QTest::qWait(100);
        QVERIFY(!stub.ran());
    }

    // The mail program needs nothing of ours, least of all the archive password.
    void xdgEmailGetsNoVariablesOfOurs() {
        // Both names carry the PELVANO_ prefix the loop below rejects; they are set before
        // compose, so an environment inherited as it stands would contain them.
        const ScopedVariable password("PELVANO_PASSWORD", "gizli parola");
        const ScopedVariable library("PELVANO_LIBRARY", "/kutuphane");
        MailStub stub;
        MailClient client;
        QString message;
        QVERIFY(client.compose(request(QStringLiteral("Belge")), {}, &message));
        QTRY_VERIFY(stub.ran());
        const QStringList environment = stub.environment();
        // HOME must still be passed, so the environment is filtered by name, not emptied.
        QVERIFY(environment.contains(QStringLiteral("HOME=") + qEnvironmentVariable("HOME")));
        for (const QString& variable : environment)
            QVERIFY2(!variable.startsWith(QLatin1String("PELVANO_")), qPrintable(variable));
    }

    // The folder is made under the runtime folder when the first mail needs it; folders that
    // killed runs left go then, those of a run still at work and anything not a folder stay.
    void mailFolderIsMadeOnFirstMailAndStaleOnesGo() {
        QTemporaryDir runtime;
        QTemporaryDir elsewhere;
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QDir base(runtime.path());
        // dead01 holds a .lock file and old002 a plain file; both are expected gone after the
        // mails below, so a lock file alone does not keep a folder.
        makeFolder(base.filePath("pelvano-mail-dead01"), true);
        makeFolder(base.filePath("pelvano-mail-old002"), false);
        makeFolder(elsewhere.filePath("kept"), false);
        // A symbolic link named like a mail folder but pointing elsewhere; it and the file in its
        // target must stay, so the cleanup neither removes the link nor follows it.
        QVERIFY(QFile::link(elsewhere.filePath("kept"), base.filePath("pelvano-mail-link03")));
        MailStub stub;
        MailClient working;
        MailClient client;
        // Creating two clients touches nothing: all three entries are still there before any mail.
        QCOMPARE(
            folderEntries(runtime.path()),
            (QStringList{"pelvano-mail-dead01", "pelvano-mail-link03", "pelvano-mail-old002"}));

        QString message;
        QVERIFY(working.compose(request(QStringLiteral("A")), {}, &message));
        QTRY_VERIFY(stub.ran());
        // Two levels up from the attachment is the mail folder of the client that sent it.
        const QString workingFolder = QFileInfo(valueAfter(stub.arguments(), "--attach"))
                                          .dir()
                                          .absolutePath()
                                          .section('/', 0, -2);
        QVERIFY2(workingFolder.startsWith(runtime.path() + QStringLiteral("/pelvano-mail-")),
                 qPrintable(workingFolder));
        QVERIFY(client.compose(request(QStringLiteral("B")), {}, &message));
        // Waits for the second client's run, known by its attachment name, since stub.ran() is
        // already true.
        QTRY_VERIFY(QFileInfo(valueAfter(stub.arguments(), "--attach")).fileName() == "B.rtf");
        const QString clientFolder = QFileInfo(valueAfter(stub.arguments(), "--attach"))
                                         .dir()
                                         .absolutePath()
                                         .section('/', 0, -2);
        // Afterwards the runtime folder holds the working client's folder, kept while another
        // client cleaned up, the second client's new one, and the link; sorted to match
        // folderEntries.
        QStringList expected{QFileInfo(workingFolder).fileName(),
                             QFileInfo(clientFolder).fileName(), "pelvano-mail-link03"};
        expected.sort();
        QCOMPARE(folderEntries(runtime.path()), expected);
        QCOMPARE(folderEntries(elsewhere.filePath("kept")), QStringList{"1"});
    }
};

QTEST_GUILESS_MAIN(MailTest)
#include "test_mail.moc"
