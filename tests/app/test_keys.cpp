// The launcher and the help window from the keyboard alone.
#include "app/help_window.h"
#include "app/launcher.h"
#include "app_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace pelvano;

namespace {

// One key press for a data row, made of the key and its modifiers as QTest::keyClick takes them.
struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Registered so that Keys can serve as a QTest data column.
Q_DECLARE_METATYPE(Keys)

class KeysTest final : public QObject {
    Q_OBJECT

private slots:
    void launcherButtonTakesEnterAndSpace_data();
    void launcherButtonTakesEnterAndSpace();
    void helpWindowClosesFromTheKeyboard_data();
    void helpWindowClosesFromTheKeyboard();
};

void KeysTest::launcherButtonTakesEnterAndSpace_data() {
    QTest::addColumn<Keys>("keys");
    // Enter comes from the keypad, which is why it carries KeypadModifier, while Return is the
    // main-keyboard key.
    QTest::newRow("Enter") << Keys{Qt::Key_Enter, Qt::KeypadModifier};
    QTest::newRow("Return") << Keys{Qt::Key_Return, Qt::NoModifier};
    QTest::newRow("Space") << Keys{Qt::Key_Space, Qt::NoModifier};
}

void KeysTest::launcherButtonTakesEnterAndSpace() {
    QFETCH(Keys, keys);
    app::Launcher launcher(QStringLiteral("Deneme Yayıncılık"));
    launcher.show();
    launcher.activateWindow();
    // setFocus and key handling depend on an active window, so the test waits for activation
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    QList<content::Section> chosen;
    connect(&launcher, &app::Launcher::commandChosen, this,
            [&chosen](const app::LauncherCommand& command) { chosen << command.section; });
    // Pressed in this order so the chosen list shows that each button gave its own section.
    for (const char* name : {"JvNavPanelButton3", "JvNavPanelButton1"}) {
        auto* button = launcher.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button);
        button->setFocus();
        QTest::keyClick(button, keys.key, keys.modifiers);
    }
    // Each key press must choose exactly one command, in the order of the presses.
    QCOMPARE(chosen, QList({content::Section::CompanyLaw, content::Section::Tax}));
}

void KeysTest::helpWindowClosesFromTheKeyboard_data() {
    QTest::addColumn<Keys>("keys");
    QTest::newRow("Escape") << Keys{Qt::Key_Escape, Qt::NoModifier};
    QTest::newRow("Ctrl+W") << Keys{Qt::Key_W, Qt::ControlModifier};
}

void KeysTest::helpWindowClosesFromTheKeyboard() {
    QFETCH(Keys, keys);
    app::HelpWindow help;
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The key goes to whatever widget holds focus, and that widget must belong to the help window.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == &help);
    QTest::keyClick(focused, keys.key, keys.modifiers);
    // QTRY_VERIFY polls, because the window may hide only after the key event has been handled.
    QTRY_VERIFY(!help.isVisible());
}

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
