/*
 * Tests the format bar over an editable viewer. The bar reflects the caret's character and
 * paragraph format in checkable tool buttons and in the font name and size boxes. It applies
 * formatting when these are clicked or edited, and it follows the viewer's undo, redo and modified
 * state. Each test builds an Editor whose document has known formats at known offsets, moves the
 * caret with placeCaret, and compares the pressed buttons, the format at an offset or the viewer's
 * HTML. Font sizes the bar rejects are reported through a RecordingDialogs, whose recorded
 * messages the test reads back.
 */
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/format_bar.h"
#include "support/recording_dialogs.h"
#include "viewer_fixture.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>

using namespace pelvano;
using namespace pelvano::reading;
using namespace pelvano::reading::testing;
using pelvano::testing::RecordingDialogs;

namespace {

// An editable viewer with its bar. Document: "düz kalın x2 y2" / "orta" (centred) /
// "madde" (bulleted); "kalın" bold, the first "2" superscript, the second subscript.
struct Editor {
    RecordingDialogs messages;
    std::unique_ptr<DocumentViewer> viewer = makeViewer(false);
    // Members are initialised in declaration order, so messages and viewer already exist when the
    // bar receives pointers to them.
    FormatBar bar{viewer.get(), &messages};

    Editor() {
        appendRun(*viewer, QStringLiteral("düz "));
        appendRun(*viewer, QStringLiteral("kalın"), boldFormat());
        appendRun(*viewer, QStringLiteral(" x"));
        appendRun(*viewer, QStringLiteral("2"), scriptFormat(QTextCharFormat::AlignSuperScript));
        appendRun(*viewer, QStringLiteral(" y"));
        appendRun(*viewer, QStringLiteral("2"), scriptFormat(QTextCharFormat::AlignSubScript));
        appendParagraph(*viewer);
        appendRun(*viewer, QStringLiteral("orta"));
        appendParagraph(*viewer);
        appendRun(*viewer, QStringLiteral("madde"));
        // Offsets: "düz " is 0–3, "kalın" 4–8, the superscript 11 and the subscript 14; "orta" is
        // 16–19 and "madde" 21–25, each paragraph break taking one position. So 17 lies in "orta"
        // and 22 in "madde".
        placeCaret(*viewer, 17);
        viewer->setAlignment(Qt::AlignHCenter);
        placeCaret(*viewer, 22);
        viewer->textCursor().createList(QTextListFormat::ListDisc);
        // Clearing the modified flag and both undo stacks means that building the document counts
        // as no edit. Tests can then expect the document to be unmodified and Undo to be disabled.
        viewer->document()->setModified(false);
        viewer->document()->clearUndoRedoStacks();
        placeCaret(*viewer, 0);
    }

    QToolButton* button(const char* name) const {
        return bar.findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // The object names of the pressed buttons, sorted so the result does not depend on child
    // order, e.g. {"BoldBtn", "LeftBtn"} for a caret in "kalın".
    QStringList down() const {
        QStringList names;
        for (const QToolButton* b : bar.findChildren<QToolButton*>()) {
            if (b->isChecked())
                names << b->objectName();
        }
        names.sort();
        return names;
    }
    // A cursor's charFormat is that of the character before it, so moving one past position reads
    // the character at position; formatAt(4) reads the "k" of "kalın".
    QTextCharFormat formatAt(int position) const {
        QTextCursor cursor(viewer->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    QComboBox* sizeBox() const { return bar.findChild<QComboBox*>(QStringLiteral("FontSize")); }
};

} // namespace

class TestFormatBar : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsInitialFontAndSize();
    void followsTheCaret_data();
    void followsTheCaret();
    void subscriptReplacesSuperscript();
    void lastAlignmentButtonStaysDown();
    void boldWithoutSelectionBoldsTheWordAtTheCaret();
    void bulletsFollowTheButton();
    void typingMarksTheDocumentAndEnablesUndo();
    void loadingBringsTheBarInLine();
    void sizeBoxTakesWholeNumbers_data();
    void sizeBoxTakesWholeNumbers();
    void fontBoxSetsTheFont();
};

// A bar over an empty viewer shows its own starting font and size, unlike the Editor's runs, which
// report other values in the later tests.
void TestFormatBar::startsWithItsInitialFontAndSize() {
    RecordingDialogs messages;
    const auto viewer = makeViewer(false);
    const FormatBar bar(viewer.get(), &messages);
    QCOMPARE(bar.objectName(), QStringLiteral("FormatBar"));
    QCOMPARE(bar.findChild<QFontComboBox*>(QStringLiteral("FontName"))->currentText(),
             QStringLiteral("Times New Roman"));
    QCOMPARE(bar.findChild<QComboBox*>(QStringLiteral("FontSize"))->currentText(),
             QStringLiteral("12"));
    QVERIFY(!bar.findChild<QToolButton*>(QStringLiteral("UndoBtn"))->isEnabled());
    QCOMPARE(bar.findChild<QToolButton*>(QStringLiteral("CenterBtn"))->toolTip(),
             QStringLiteral("Ortala"));
}

void TestFormatBar::followsTheCaret_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("down");
    QTest::addColumn<QString>("size");
    const QString left = QStringLiteral("LeftBtn");
    // Every row expects size 8, which is the size the fixture's runs carry. Paragraphs that are
    // not centred also show LeftBtn pressed.
    QTest::newRow("plain") << 2 << 0 << QStringList{left} << QStringLiteral("8");
    QTest::newRow("caret in bold")
        << 6 << 0 << QStringList{QStringLiteral("BoldBtn"), left} << QStringLiteral("8");
    // Position 11 with length 1 selects the superscript "2"; position 14 selects the subscript
    // one.
    QTest::newRow("superscript selected")
        << 11 << 1 << QStringList{left, QStringLiteral("SuperscriptBtn")} << QStringLiteral("8");
    QTest::newRow("subscript selected")
        << 14 << 1 << QStringList{left, QStringLiteral("SubscriptBtn")} << QStringLiteral("8");
    // Position 18 is inside the centred "orta", so CenterBtn replaces LeftBtn.
    QTest::newRow("centred paragraph")
        << 18 << 0 << QStringList{QStringLiteral("CenterBtn")} << QStringLiteral("8");
    QTest::newRow("bulleted paragraph")
        << 24 << 0 << QStringList{QStringLiteral("BulletsBtn"), left} << QStringLiteral("8");
}

void TestFormatBar::followsTheCaret() {
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QStringList, down);
    QFETCH(QString, size);
    Editor editor;
    // Moving the caret must only refresh the bar. The unchanged HTML and the clear modified flag
    // show that syncing the buttons writes no format back.
    const QString before = editor.viewer->toHtml();
    placeCaret(*editor.viewer, position, length);
    QCOMPARE(editor.down(), down);
    QCOMPARE(editor.sizeBox()->currentText(), size);
    QCOMPARE(editor.viewer->toHtml(), before);
    QVERIFY(!editor.viewer->document()->isModified());
}

void TestFormatBar::subscriptReplacesSuperscript() {
    Editor editor;
    placeCaret(*editor.viewer, 11, 1);
    QVERIFY(editor.button("SuperscriptBtn")->isChecked());
    // The two script buttons exclude each other: pressing subscript turns the superscript text
    // into subscript and releases the other button.
    editor.button("SubscriptBtn")->click();
    QVERIFY(!editor.button("SuperscriptBtn")->isChecked());
    QCOMPARE(editor.formatAt(11).verticalAlignment(), QTextCharFormat::AlignSubScript);
    // Releasing the only script button down leaves the text normal.
    editor.button("SubscriptBtn")->click();
    QCOMPARE(editor.formatAt(11).verticalAlignment(), QTextCharFormat::AlignNormal);
    QCOMPARE(editor.down(), QStringList{QStringLiteral("LeftBtn")});
}

void TestFormatBar::lastAlignmentButtonStaysDown() {
    Editor editor;
    placeCaret(*editor.viewer, 2);
    // LeftBtn is already pressed here, and clicking it again keeps it pressed.
    editor.button("LeftBtn")->click();
    QVERIFY(editor.button("LeftBtn")->isChecked());
    QCOMPARE(editor.viewer->alignment(), Qt::AlignLeft);

    editor.button("CenterBtn")->click();
    QCOMPARE(editor.down(), QStringList{QStringLiteral("CenterBtn")});
    QCOMPARE(editor.viewer->alignment(), Qt::AlignHCenter);
    // A second click on the pressed CenterBtn does not release it, so the paragraph keeps an
    // alignment.
    editor.button("CenterBtn")->click();
    QVERIFY(editor.button("CenterBtn")->isChecked());
    QCOMPARE(editor.viewer->alignment(), Qt::AlignHCenter);
    // Only the caret's paragraph changed.
    QCOMPARE(editor.viewer->document()->findBlockByNumber(2).blockFormat().alignment(),
             Qt::AlignLeft);

    editor.button("RightBtn")->click();
    QCOMPARE(editor.viewer->alignment(), Qt::AlignRight);
    QCOMPARE(editor.down(), QStringList{QStringLiteral("RightBtn")});
}

void TestFormatBar::boldWithoutSelectionBoldsTheWordAtTheCaret() {
    Editor editor;
    // The caret at 1 lies inside "düz" with no selection; bold covers offsets 0–2 only, and the
    // caret does not move.
    placeCaret(*editor.viewer, 1);
    editor.button("BoldBtn")->click();
    QVERIFY(editor.formatAt(0).fontWeight() >= QFont::Bold);
    QVERIFY(editor.formatAt(2).fontWeight() >= QFont::Bold);
    QVERIFY(editor.formatAt(3).fontWeight() < QFont::Bold); // the blank after the word
    QCOMPARE(editor.viewer->textCursor().position(), 1);

    // Releasing it in the bold word clears only the bold bit.
    placeCaret(*editor.viewer, 6);
    QVERIFY(editor.button("BoldBtn")->isChecked());
    editor.button("ItalicBtn")->click();
    // Releasing bold after italic lowers only the weight and keeps the italic set just before.
    editor.button("BoldBtn")->click();
    QVERIFY(editor.formatAt(6).fontWeight() < QFont::Bold);
    QVERIFY(editor.formatAt(6).fontItalic());
}

void TestFormatBar::bulletsFollowTheButton() {
    Editor editor;
    // The caret is in "orta", which starts unlisted; adding and removing bullets must leave the
    // bulleted block 2 as it was.
    placeCaret(*editor.viewer, 18);
    editor.button("BulletsBtn")->click();
    QVERIFY(editor.viewer->textCursor().currentList() != nullptr);
    editor.button("BulletsBtn")->click();
    QVERIFY(editor.viewer->textCursor().currentList() == nullptr);
    QVERIFY(editor.viewer->document()->findBlockByNumber(2).textList() != nullptr);
}

void TestFormatBar::typingMarksTheDocumentAndEnablesUndo() {
    Editor editor;
    // The spy records every mark text; the tests read the first argument of the last emission.
    QSignalSpy marks(editor.viewer.get(), &DocumentViewer::modifiedMarkChanged);
    editor.viewer->setFocus();
    QTest::keyClicks(editor.viewer.get(), QStringLiteral("a"));
    QCOMPARE(marks.last().at(0).toString(), QStringLiteral("Değiştirildi"));
    QVERIFY(editor.button("UndoBtn")->isEnabled());
    QVERIFY(!editor.button("RedoBtn")->isEnabled());

    editor.button("UndoBtn")->click();
    QVERIFY(editor.viewer->toPlainText().startsWith(QStringLiteral("düz ")));
    QVERIFY(!editor.button("UndoBtn")->isEnabled());
    QVERIFY(editor.button("RedoBtn")->isEnabled());
    // The mark follows the document's modified flag, which undo brought back to clean.
    QCOMPARE(marks.last().at(0).toString(),
             editor.viewer->document()->isModified() ? QStringLiteral("Değiştirildi") : QString());
    editor.button("RedoBtn")->click();
    QVERIFY(editor.viewer->toPlainText().startsWith(QStringLiteral("adüz ")));
    QCOMPARE(marks.last().at(0).toString(), QStringLiteral("Değiştirildi"));
}

void TestFormatBar::loadingBringsTheBarInLine() {
    Editor editor;
    QSignalSpy marks(editor.viewer.get(), &DocumentViewer::modifiedMarkChanged);
    editor.viewer->setFocus();
    QTest::keyClicks(editor.viewer.get(), QStringLiteral("a"));
    QVERIFY(editor.button("UndoBtn")->isEnabled());
    placeCaret(*editor.viewer, 0);

    // \fs40 is in RTF half-points, so the box should show 20. Loading clears the undo history and
    // the mark, puts the caret at 0, and shows Bold and Left pressed.
    QVERIFY(editor.viewer->loadEntryData(
        QByteArrayLiteral("{\\rtf1 {\\b\\fs40 Ba\\'fel\\'fdk}\\par}")));
    QVERIFY(!editor.button("UndoBtn")->isEnabled());
    QCOMPARE(marks.last().at(0).toString(), QString());
    QCOMPARE(editor.viewer->textCursor().position(), 0);
    QCOMPARE(editor.down(), (QStringList{QStringLiteral("BoldBtn"), QStringLiteral("LeftBtn")}));
    QCOMPARE(editor.sizeBox()->currentText(), QStringLiteral("20"));
    // Editing after a load marks the document again and enables Undo, so loading keeps the bar
    // tracking the viewer.
    placeCaret(*editor.viewer, 1);
    QTest::keyClicks(editor.viewer.get(), QStringLiteral("b"));
    QCOMPARE(marks.last().at(0).toString(), QStringLiteral("Değiştirildi"));
    QVERIFY(editor.button("UndoBtn")->isEnabled());
}

void TestFormatBar::sizeBoxTakesWholeNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("message");
    // The applied column is 0 for rows the bar must reject. "500" is applied as 144, while
    // letters, an empty field and "10,5" are rejected with a message.
    QTest::newRow("whole") << QStringLiteral("20") << 20 << QString();
    QTest::newRow("above the range") << QStringLiteral("500") << 144 << QString();
    QTest::newRow("letters") << QStringLiteral("abc") << 0
                             << QStringLiteral("\"abc\" geçerli bir tam sayı değil.");
    QTest::newRow("empty") << QString() << 0 << QStringLiteral("\"\" geçerli bir tam sayı değil.");
    QTest::newRow("fraction") << QStringLiteral("10,5") << 0
                              << QStringLiteral("\"10,5\" geçerli bir tam sayı değil.");
}

void TestFormatBar::sizeBoxTakesWholeNumbers() {
    QFETCH(QString, typed);
    QFETCH(int, applied);
    QFETCH(QString, message);
    Editor editor;
    // Selects "kalın", offsets 4–8.
    placeCaret(*editor.viewer, 4, 5);
    const QString before = editor.viewer->toHtml();
    QLineEdit* field = editor.sizeBox()->lineEdit();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    // keyClicks with an empty string types nothing, so a backspace clears the selected text and
    // leaves the field empty.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);

    // After a rejection there is exactly one message, the document is unchanged, and the box
    // returns to the selection's size.
    if (applied == 0) {
        QCOMPARE(editor.messages.messages, QStringList{message});
        QCOMPARE(editor.viewer->toHtml(), before);
        QCOMPARE(editor.sizeBox()->currentText(), QStringLiteral("8"));
    } else {
        QVERIFY(editor.messages.messages.isEmpty());
        // The size must cover the first and last letters of "kalın" (4 and 8) but not the blank at
        // 9.
        QCOMPARE(editor.formatAt(4).fontPointSize(), applied);
        QCOMPARE(editor.formatAt(8).fontPointSize(), applied);
        QVERIFY(editor.formatAt(9).fontPointSize() != applied);
        QCOMPARE(editor.sizeBox()->currentText(), QString::number(applied));
    }
}

void TestFormatBar::fontBoxSetsTheFont() {
    Editor editor;
    placeCaret(*editor.viewer, 4, 5);
    auto* box = editor.bar.findChild<QFontComboBox*>(QStringLiteral("FontName"));
    // The box shows the selection's font, not the bar's starting font.
    QCOMPARE(box->currentText(), QStringLiteral("Arial"));
    const int index = box->findText(QStringLiteral("DejaVu Sans"));
    // The test fails if the font box does not list DejaVu Sans.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit textActivated, which Qt sends only on user interaction, so the
    // signal is emitted by hand.
    emit box->textActivated(box->currentText());
    QCOMPARE(editor.formatAt(4).fontFamilies().toStringList().value(0),
             QStringLiteral("DejaVu Sans"));
    // Changing the family keeps the bold of "kalın".
    QVERIFY(editor.formatAt(4).fontWeight() >= QFont::Bold);
}

QTEST_MAIN(TestFormatBar)
#include "test_format_bar.moc"
