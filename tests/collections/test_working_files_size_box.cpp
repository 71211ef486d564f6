// The size box of the working-files window's formatting bar: a size applies once, when the
// user presses Enter, picks from the list or leaves the box, never while typing.
#include "collections/window/working_files_window.h"
#include "reading/viewer/document_viewer.h"
#include "support/fixture_library.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace pelvano;
using namespace pelvano::testing;
using pelvano::collections::WorkingFilesWindow;

namespace {

enum class Finish { Enter, Pick, Leave };

} // namespace

Q_DECLARE_METATYPE(Finish)

class TestWorkingFilesSizeBox : public QObject {
    Q_OBJECT
private slots:
    void sizeAppliesOnceAsOneUndoStep_data();
    void sizeAppliesOnceAsOneUndoStep();
};

void TestWorkingFilesSizeBox::sizeAppliesOnceAsOneUndoStep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<int>("applied");
    QTest::newRow("typed, Enter") << QStringLiteral("20") << Finish::Enter << 20;
    QTest::newRow("typed, box left") << QStringLiteral("20") << Finish::Leave << 20;
    QTest::newRow("typed beyond the list, Enter") << QStringLiteral("17") << Finish::Enter << 17;
    // From 20 the next size down the list is 22.
    QTest::newRow("picked from the list") << QStringLiteral("20") << Finish::Pick << 22;
}

// The start page's first word is selected; every change of the document is recorded with the
// size the word has after it.
void TestWorkingFilesSizeBox::sizeAppliesOnceAsOneUndoStep() {
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(int, applied);
    FixtureLibrary library;
    const std::unique_ptr<WorkingFilesWindow> window(new WorkingFilesWindow(library.context()));
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* viewer = window->findChild<reading::DocumentViewer*>(QStringLiteral("RichEdit1"));
    auto* box = window->findChild<QComboBox*>(QStringLiteral("FontSize"));
    QTextDocument& document = *viewer->document();
    QTextCursor word(&document);
    word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    viewer->setTextCursor(word);
    const auto sizeOfWord = [&document] {
        QTextCursor first(&document);
        first.setPosition(1);
        return qRound(first.charFormat().fontPointSize());
    };
    QList<int> sizes;
    connect(&document, &QTextDocument::contentsChanged, this,
            [&sizes, &sizeOfWord] { sizes << sizeOfWord(); });

    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, typed);
    QVERIFY(sizes.isEmpty());
    QVERIFY(!document.isUndoAvailable());
    switch (finish) {
    case Finish::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Finish::Pick:
        box->setCurrentIndex(box->findText(typed));
        QTest::keyClick(box, Qt::Key_Down);
        break;
    case Finish::Leave:
        viewer->setFocus();
        break;
    }

    QCOMPARE(sizes, QList<int>{applied});
    QCOMPARE(box->currentText(), QString::number(applied));
    QVERIFY(library.dialogs.messages.isEmpty());
    // One undo takes the whole change back.
    viewer->undo();
    QVERIFY(sizeOfWord() != applied);
    QVERIFY(!document.isUndoAvailable());
}

QTEST_MAIN(TestWorkingFilesSizeBox)
#include "test_working_files_size_box.moc"
