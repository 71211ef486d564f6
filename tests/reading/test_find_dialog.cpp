/*
 * Tests the find dialog of a read-only document viewer. Each Finder builds a viewer from runs that
 * alternate plain and bold, opens the dialog through the viewer's Find command, then drives the
 * dialog's text field, check boxes and find-next button by object name. It reads back either the
 * dialog's result label or the viewer's selection and where it starts. The data rows cover case
 * folding of dotted and dotless I, matches that cross formatting runs, exact case and whole words.
 * A second test checks that the FindNext action and the dialog's findNext go on from the last
 * match and wrap to the top.
 */
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/find_dialog.h"
#include "viewer_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pelvano::reading;
using namespace pelvano::reading::testing;

namespace {

// A read-only viewer holding plain and bold runs, and its find dialog opened by Ctrl+F's action.
struct Finder {
    std::unique_ptr<DocumentViewer> viewer = makeViewer(true);
    FindDialog* dialog = nullptr;

    explicit Finder(const QStringList& runs) {
        // The first run is plain, the second bold, the third plain, so in {"GELİR ", "VERGİ
        // KANUNU"} only the second run is bold.
        bool bold = false;
        for (const QString& run : runs) {
            appendRun(*viewer, run, bold ? boldFormat() : QTextCharFormat());
            bold = !bold;
        }
        // The search starts from the top, so every expected offset counts from the document's
        // first character.
        placeCaret(*viewer, 0);
        viewer->commandAction(ViewerCommand::Find)->trigger();
        // The dialog is looked up as a child of the viewer by object name, so these tests rely on
        // Find creating it under the viewer with that name.
        dialog = viewer->findChild<FindDialog*>(QStringLiteral("FindDialog"));
    }

    // Runs "Sonrakini Bul"; returns the selection and its start, or the dialog's message.
    QString findNext(const QString& words, bool wholeWords, bool matchCase) const {
        dialog->findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(words);
        dialog->findChild<QCheckBox*>(QStringLiteral("WholeWords"))->setChecked(wholeWords);
        dialog->findChild<QCheckBox*>(QStringLiteral("MatchCase"))->setChecked(matchCase);
        dialog->findChild<QPushButton*>(QStringLiteral("FindNextButton"))->click();
        // An empty label means a match was made; any text, such as the not-found or wrap message,
        // is returned in place of the selection.
        const QString message = dialog->findChild<QLabel*>(QStringLiteral("FindResult"))->text();
        if (!message.isEmpty())
            return message;
        const QTextCursor found = viewer->textCursor();
        // Gives e.g. "VERGİ@6", because "GELİR " before the match is six characters long.
        return QStringLiteral("%1@%2").arg(found.selectedText()).arg(found.selectionStart());
    }
};

} // namespace

class TestFindDialog : public QObject {
    Q_OBJECT
private slots:
    void findsAcrossCaseAndRuns_data();
    void findsAcrossCaseAndRuns();
    void findNextWrapsAtTheEnd();
};

void TestFindDialog::findsAcrossCaseAndRuns_data() {
    QTest::addColumn<QStringList>("runs"); // plain, bold, plain, ...
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("expected");
    const QStringList heading{QStringLiteral("GELİR "), QStringLiteral("VERGİ KANUNU")};
    const QStringList library{QStringLiteral("Eski kitaplık")};
    const QStringList counsel{QStringLiteral("DANIŞMA"), QStringLiteral(" kurulu")};
    QTest::newRow("VERGİ by vergi") << heading << "vergi" << false << false << "VERGİ@6";
    QTest::newRow("vergi by VERGİ")
        << QStringList{QStringLiteral("gelir vergisi")} << "VERGİ" << false << false << "vergi@6";
    QTest::newRow("dotless capital I too")
        << QStringList{QStringLiteral("GELIR VERGISI")} << "gelir vergisi" << false << false
        << "GELIR VERGISI@0";
    // "Eski " is five characters, so the match starts at 5.
    QTest::newRow("kitaplık by KİTAPLIK")
        << library << "KİTAPLIK" << false << false << "kitaplık@5";
    QTest::newRow("KİTAPLIK by kitaplık")
        << QStringList{QStringLiteral("KİTAPLIK")} << "kitaplık" << false << false << "KİTAPLIK@0";
    QTest::newRow("DANIŞMA by danışma") << counsel << "danışma" << false << false << "DANIŞMA@0";
    QTest::newRow("danışma by DANIŞMA") << QStringList{QStringLiteral("yeni danışma")} << "DANIŞMA"
                                        << false << false << "danışma@5";
    // The phrase runs through a plain, a bold and a plain run; "Bkz. " puts its start at 5.
    QTest::newRow("phrase across bold and plain")
        << QStringList{QStringLiteral("Bkz. Gelir "), QStringLiteral("VERGİSİ Kanunu"),
                       QStringLiteral(" madde")}
        << "gelir vergisi KANUNU madde" << false << false << "Gelir VERGİSİ Kanunu madde@5";
    QTest::newRow("match case is exact")
        << heading << "vergi" << false << true << "\"vergi\" bulunamadı.";
    QTest::newRow("match case finds the same letters")
        << heading << "VERGİ" << false << true << "VERGİ@6";
    QTest::newRow("match case tells İ from I")
        << heading << "VERGI" << false << true << "\"VERGI\" bulunamadı.";
    // "VERGİSİ ve " is 11 characters, so the whole-word search passes over the longer word at 0
    // and stops at the plain "Vergi".
    QTest::newRow("whole words skip a longer word")
        << QStringList{QStringLiteral("VERGİSİ ve "), QStringLiteral("Vergi")} << "vergi" << true
        << false << "Vergi@11";
    QTest::newRow("whole words find nothing inside words")
        << QStringList{QStringLiteral("VERGİLER")} << "vergi" << true << false
        << "\"vergi\" bulunamadı.";
    QTest::newRow("whole words across a bold boundary")
        << counsel << "danışma kurulu" << true << false << "DANIŞMA kurulu@0";
}

void TestFindDialog::findsAcrossCaseAndRuns() {
    QFETCH(QStringList, runs);
    QFETCH(QString, words);
    QFETCH(bool, wholeWords);
    QFETCH(bool, matchCase);
    QFETCH(QString, expected);
    const Finder finder(runs);
    // Comparing the HTML before and after shows that finding only moves the selection and changes
    // no text or format.
    const QString before = finder.viewer->toHtml();
    QCOMPARE(finder.findNext(words, wholeWords, matchCase), expected);
    QCOMPARE(finder.viewer->toHtml(), before);
}

// F3 goes on from the last match; past the last one it starts again at the top and says so.
// Words that are nowhere leave the caret where it was.
void TestFindDialog::findNextWrapsAtTheEnd() {
    // The three matches start at 0, 6 and 12; the last one has a lowercase dotless ı and is still
    // found without match case.
    const Finder finder(
        {QStringLiteral("vergi "), QStringLiteral("VERGİ"), QStringLiteral(" Vergı")});
    auto* message = finder.dialog->findChild<QLabel*>(QStringLiteral("FindResult"));
    QCOMPARE(finder.findNext(QStringLiteral("Vergi"), false, false), QStringLiteral("vergi@0"));
    QAction* next = finder.viewer->commandAction(ViewerCommand::FindNext);
    // The action searches again for the dialog's last words without the test touching the field.
    next->trigger();
    QCOMPARE(finder.viewer->textCursor().selectionStart(), 6);
    next->trigger();
    QCOMPARE(finder.viewer->textCursor().selectedText(), QStringLiteral("Vergı"));
    // There is no match after offset 12, so the search starts again at the top and still reports
    // success.
    QVERIFY(finder.dialog->findNext());
    QCOMPARE(finder.viewer->textCursor().selectionStart(), 0);
    QCOMPARE(message->text(), QStringLiteral("Belgenin sonuna gelindi, baştan arandı."));
    // The next ordinary match clears the wrap message.
    next->trigger();
    QCOMPARE(finder.viewer->textCursor().selectionStart(), 6);
    QVERIFY(message->text().isEmpty());

    QCOMPARE(finder.findNext(QStringLiteral("harç"), false, false),
             QStringLiteral("\"harç\" bulunamadı."));
    // The failed search leaves the selection at 6, where the last match left it.
    QCOMPARE(finder.viewer->textCursor().selectionStart(), 6);
}

QTEST_MAIN(TestFindDialog)
#include "test_find_dialog.moc"
