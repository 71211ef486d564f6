/*
 * Tests the viewer's editing and search commands from outside, through its context menu, its
 * command actions, key clicks and the find dialog, which is found by object name. Each test builds
 * a shown, focused viewer with activeViewer from a ViewerOptions value, so the options decide
 * which commands exist before any check runs. contextMenuItems hooks contextMenuAboutToShow to
 * read the menu while it is built and then closes it. The paste and find tests drive the viewer
 * with key clicks, so they first wait for its window to become active.
 */
#include "reading/viewer/document_viewer.h"
#include "viewer_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace pelvano::reading;
using namespace pelvano::reading::testing;

namespace {

// Opens the context menu and returns its item texts with their keys.
QStringList contextMenuItems(DocumentViewer& viewer) {
    QStringList items;
    // The lambda captures items by reference, so the connection is kept for this one event only
    // and is disconnected before the function returns.
    const auto connection = QObject::connect(
        &viewer, &DocumentViewer::contextMenuAboutToShow, [&items](QMenu* menu, const QPoint&) {
            // An extra action is put in front of the first one, which is why every expected list
            // begins with "Ara".
            menu->insertAction(menu->actions().value(0), new QAction(QStringLiteral("Ara"), menu));
            // Each item becomes its text and shortcut joined by a space; trimmed drops the space
            // for an item without a shortcut, giving "Ara" rather than "Ara ".
            for (const QAction* action : menu->actions())
                items << (action->text() + QLatin1Char(' ') + action->shortcut().toString())
                             .trimmed();
        });
    // The mouse reason and the global point stand for a right click at (5, 5) inside the viewport.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewer.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewer.viewport(), &event);
    QObject::disconnect(connection);
    // A menu left open as a child of the viewer is closed, so the next data row starts without it.
    if (auto* menu = viewer.findChild<QMenu*>())
        menu->close();
    return items;
}

// Activation can finish later than activateWindow returns, so tests that send keys still wait with
// qWaitForWindowActive.
std::unique_ptr<DocumentViewer> activeViewer(const ViewerOptions& options, const QString& text) {
    auto viewer = std::make_unique<DocumentViewer>(options);
    viewer->setPlainText(text);
    viewer->show();
    viewer->activateWindow();
    viewer->setFocus();
    return viewer;
}

} // namespace

class TestViewerCommands : public QObject {
    Q_OBJECT
private slots:
    void contextMenuPerWindow_data();
    void contextMenuPerWindow();
    void readOnlyViewerIgnoresPaste();
    void findsDownwards_data();
    void findsDownwards();
};

void TestViewerCommands::contextMenuPerWindow_data() {
    QTest::addColumn<bool>("hasPaste");
    QTest::addColumn<bool>("hasFind");
    QTest::addColumn<QStringList>("expected");
    // Each expected string is an item's text and shortcut, joined the way contextMenuItems joins
    // them.
    const QString copy = QStringLiteral("Kopyala Ctrl+C");
    const QString all = QStringLiteral("Tümünü Seç Ctrl+A");
    const QString paste = QStringLiteral("Yapıştır Ctrl+V");
    const QString find = QStringLiteral("Bul... Ctrl+F");
    const QString next = QStringLiteral("Sonrakini Bul F3");
    const QString extension = QStringLiteral("Ara");
    // Paste follows Select All, and Find Next follows Find; turning off one command drops its
    // items and leaves the others in place.
    QTest::newRow("all four") << true << true
                              << QStringList{extension, copy, all, paste, find, next};
    QTest::newRow("no find") << true << false << QStringList{extension, copy, all, paste};
    QTest::newRow("no paste") << false << true << QStringList{extension, copy, all, find, next};
}

void TestViewerCommands::contextMenuPerWindow() {
    QFETCH(bool, hasPaste);
    QFETCH(bool, hasFind);
    QFETCH(QStringList, expected);
    ViewerOptions options;
    options.hasPasteCommand = hasPaste;
    options.hasFindCommand = hasFind;
    const auto viewer = activeViewer(options, QStringLiteral("metin"));
    QCOMPARE(contextMenuItems(*viewer), expected);
    // commandAction gives null for a command the options leave out, so the actions agree with the
    // menu.
    QCOMPARE(viewer->commandAction(ViewerCommand::Paste) != nullptr, hasPaste);
    QCOMPARE(viewer->commandAction(ViewerCommand::FindNext) != nullptr, hasFind);
}

void TestViewerCommands::readOnlyViewerIgnoresPaste() {
    // The clipboard is filled first, so an ignored paste shows up as unchanged text.
    QApplication::clipboard()->setText(QStringLiteral("yapıştırılan"));
    const auto viewer = activeViewer(ViewerOptions{}, QStringLiteral("belge"));
    QVERIFY(QTest::qWaitForWindowActive(viewer.get()));
    // With default options the viewer ignores both the paste action and the Ctrl+V key.
    viewer->commandAction(ViewerCommand::Paste)->trigger();
    QTest::keyClick(viewer.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(viewer->toPlainText(), QStringLiteral("belge"));

    // The same commands paste once the viewer is editable.
    viewer->setReadOnly(false);
    // The caret goes to the end so the pasted text follows "belge"; otherwise it would land
    // wherever the caret was left.
    viewer->moveCursor(QTextCursor::End);
    viewer->commandAction(ViewerCommand::Paste)->trigger();
    QCOMPARE(viewer->toPlainText(), QStringLiteral("belgeyapıştırılan"));
}

void TestViewerCommands::findsDownwards_data() {
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QList<int>>("starts");
    // "vergisi vergi Vergi": whole words skip "vergisi"; the case does not matter.
    QTest::newRow("whole words preset") << true << QList<int>{8, 14};
    QTest::newRow("parts of words") << false << QList<int>{0, 8, 14};
}

void TestViewerCommands::findsDownwards() {
    QFETCH(bool, wholeWords);
    QFETCH(QList<int>, starts);
    ViewerOptions options;
    options.findWholeWords = wholeWords;
    const auto viewer = activeViewer(options, QStringLiteral("vergisi vergi Vergi"));
    QVERIFY(QTest::qWaitForWindowActive(viewer.get()));

    // Ctrl+F opens the find dialog as a child of the viewer, with its whole-words box preset from
    // options.findWholeWords.
    QTest::keyClick(viewer.get(), Qt::Key_F, Qt::ControlModifier);
    auto* dialog = viewer->findChild<QDialog*>(QStringLiteral("FindDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QCheckBox*>(QStringLiteral("WholeWords"))->isChecked(), wholeWords);
    dialog->findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(QStringLiteral("vergi"));
    dialog->findChild<QPushButton*>(QStringLiteral("FindNextButton"))->click();
    // The first Find Next selects the first match, and selectionStart is that match's offset.
    QCOMPARE(viewer->textCursor().selectionStart(), starts.first());

    // The dialog is hidden and the viewer activated again so that F3 goes to the viewer and not to
    // the dialog.
    dialog->hide();
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer.get()));
    // Each F3 repeats the search after the current selection and visits the remaining starts in
    // order.
    for (qsizetype i = 1; i < starts.size(); ++i) {
        QTest::keyClick(viewer.get(), Qt::Key_F3);
        QCOMPARE(viewer->textCursor().selectionStart(), starts[i]);
    }
    // Past the last match F3 starts again at the top.
    QTest::keyClick(viewer.get(), Qt::Key_F3);
    // After the last match F3 wraps to the first one, and the result label of the hidden dialog
    // reports the wrap.
    QCOMPARE(viewer->textCursor().selectionStart(), starts.first());
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("FindResult"))->text(),
             QStringLiteral("Belgenin sonuna gelindi, baştan arandı."));
}

QTEST_MAIN(TestViewerCommands)
#include "test_viewer_commands.moc"
