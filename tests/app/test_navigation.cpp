/*
 * Drives the Shell's navigation between the launcher, section windows, the about box and help. A
 * fixture wires a real Launcher and AboutBox to a fake window factory and to dialogs that record
 * their messages. Tests open sections by clicking launcher buttons, then act through the Navigator
 * that each window gets in its context. The checks compare visible top-level windows by object
 * name, count the windows the factory made and wait for closed windows to be deleted. Some tests
 * run QApplication::exec with a timer that forces an exit code, so a loop that never ends fails
 * instead of hanging.
 */
#include "app/about_box.h"
#include "app/launcher.h"
#include "app/shell.h"
#include "app_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace pelvano;
using app::testing::FakeSectionWindow;
using app::testing::visibleWindows;
using content::Section;

Q_DECLARE_METATYPE(Section)

namespace {

// Counts the times a widget is shown.
class ShowCounter final : public QObject {
public:
    // The counter watches the widget through an event filter.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each Show event adds one to the count.
        shows += event->type() == QEvent::Show ? 1 : 0;
        // Returning false lets every event still reach the widget.
        return false;
    }
};

// Members are built in declaration order. The settings exist before the Launcher takes its banner
// from them, and the Shell is built last, from references to the other members. The Shell's
// context holds the temporary folder, the settings and the recording dialogs.
struct ShellFixture {
    QTemporaryDir folder;
    content::InstallSettings settings =
        content::InstallSettings::fromValues(app::testing::fixtureSettings());
    app::testing::RecordingDialogs dialogs;
    app::testing::FakeWindowFactory windows;
    app::Launcher launcher{settings.bannerText()};
    app::AboutBox about{settings};
    app::Shell shell{launcher, about, windows, {folder.path(), &settings, nullptr, &dialogs}};

    // Showing the launcher here means every test starts with the launcher on screen.
    ShellFixture() { launcher.show(); }

    // Opens a section from its launcher button.
    FakeSectionWindow* openFromLauncher(int button) {
        // Button n has the object name JvNavPanelButtonn. The caller relies on the click making a
        // window right away, because windows.last() is returned as that window.
        auto* navigationButton =
            launcher.findChild<QPushButton*>(QStringLiteral("JvNavPanelButton%1").arg(button));
        navigationButton->click();
        return windows.last();
    }
};

// Deferred deletions of closed windows happen on the next turn of the event loop.
bool deleted(const QPointer<FakeSectionWindow>& window) {
    // qWaitFor keeps the event loop running until the QPointer becomes null, or gives up when its
    // default timeout expires.
    return QTest::qWaitFor([&window] { return window.isNull(); });
}

} // namespace

class NavigationTest final : public QObject {
    Q_OBJECT

private slots:
    void launcherOpensSection_data();
    void launcherOpensSection();
    void closingSectionWindowBringsLauncherBack_data();
    void closingSectionWindowBringsLauncherBack();
    void switchesKeepOneWindowAndTheLauncherHidden();
    void windowThatRefusesToCloseStays();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void programOutlivesItsSectionWindows();
    void aboutBoxIsModal();
    void missingHelpFileIsReportedAndProgramGoesOn();
    void helpOpensOnItsContents();
    void foundDocumentsOpenInTheirSectionsWindow();
};

void NavigationTest::launcherOpensSection_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Section>("section");
    // The button numbers follow the launcher's order, in which button 2 is social security and
    // button 3 is company law.
    QTest::newRow("tax") << 1 << Section::Tax;
    QTest::newRow("social security") << 2 << Section::SocialSecurity;
    QTest::newRow("company law") << 3 << Section::CompanyLaw;
    QTest::newRow("accountancy") << 4 << Section::Accountancy;
    QTest::newRow("working files") << 5 << Section::WorkingFiles;
}

void NavigationTest::launcherOpensSection() {
    QFETCH(int, button);
    QFETCH(Section, section);
    ShellFixture fixture;
    FakeSectionWindow* window = fixture.openFromLauncher(button);
    QVERIFY(window);
    QCOMPARE(window->section, section);
    QVERIFY(window->isMaximized());
    // Only the section window is visible, so the launcher has been hidden.
    QCOMPARE(visibleWindows(), QStringList{content::formName(section)});
    QCOMPARE(fixture.shell.sectionWindow(), window);
    // The window's context must carry the Shell as its navigator, plus the fixture's own folder,
    // settings and dialogs.
    QCOMPARE(window->context.navigator, &fixture.shell);
    QCOMPARE(window->context.programFolder, fixture.folder.path());
    QCOMPARE(window->context.settings, &fixture.settings);
    QCOMPARE(window->context.dialogs, &fixture.dialogs);
}

void NavigationTest::closingSectionWindowBringsLauncherBack_data() {
    QTest::addColumn<bool>("fromTitleBar");
    // The window is either closed directly, as the title bar would do, or sent back through the
    // Navigator.
    QTest::newRow("title bar") << true;
    QTest::newRow("ReturnToLauncher") << false;
}

void NavigationTest::closingSectionWindowBringsLauncherBack() {
    QFETCH(bool, fromTitleBar);
    ShellFixture fixture;
    QPointer<FakeSectionWindow> window = fixture.openFromLauncher(1);
    QSignalSpy closed(window.data(), &FakeSectionWindow::closed);
    if (fromTitleBar)
        window->close();
    else
        window->context.navigator->returnToLauncher();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
    // Once the window is closed, the Shell no longer reports a current section window.
    QCOMPARE(fixture.shell.sectionWindow(), nullptr);
    QVERIFY(deleted(window));

    // Reopening makes a new window.
    QVERIFY(fixture.openFromLauncher(1));
    // Reopening goes through the factory again, so a second window is made instead of reusing the
    // deleted one.
    QCOMPARE(fixture.windows.made.size(), 2);
    QCOMPARE(visibleWindows(), QStringList{"TForm1"});
}

void NavigationTest::switchesKeepOneWindowAndTheLauncherHidden() {
    ShellFixture fixture;
    // Counting Show events proves the launcher never appears, not even briefly, between two
    // section windows.
    ShowCounter launcherShows(&fixture.launcher);
    QPointer<FakeSectionWindow> window = fixture.openFromLauncher(1);
    for (const Section next : {Section::CompanyLaw, Section::Accountancy, Section::SocialSecurity,
                               Section::WorkingFiles, Section::Tax}) {
        QPointer<FakeSectionWindow> previous = window;
        QSignalSpy closed(previous.data(), &FakeSectionWindow::closed);
        // Each switch must close the previous window once, leave only the new one visible and let
        // the previous one be deleted.
        previous->context.navigator->switchSection(next);
        window = fixture.windows.last();
        QCOMPARE(window->section, next);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(visibleWindows(), QStringList{content::formName(next)});
        QVERIFY(deleted(previous));
    }
    QCOMPARE(launcherShows.shows, 0);
    // Six windows are made: the first tax window plus one for each of the five switches.
    QCOMPARE(fixture.windows.made.size(), 6);

    window->close();
    // Closing the last section window brings the launcher back.
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
}

void NavigationTest::windowThatRefusesToCloseStays() {
    ShellFixture fixture;
    QSignalSpy launcherClosed(&fixture.launcher, &app::Launcher::closed);
    FakeSectionWindow* window = fixture.openFromLauncher(5);
    // While refuseClose is set, the fake window turns down every request to close.
    window->refuseClose = true;
    reading::Navigator& navigator = *window->context.navigator;

    navigator.switchSection(Section::Tax);
    navigator.returnToLauncher();
    navigator.exitProgram();
    // The switch, the return and the exit all give up. No new window is made, button 5's window
    // stays alone on screen, and the launcher is not closed.
    QCOMPARE(fixture.windows.made.size(), 1);
    QCOMPARE(visibleWindows(), QStringList{"TForm7"});
    QCOMPARE(launcherClosed.size(), 0);
    // The launcher never shows behind the window while it asks.
    for (const QStringList& windows : window->windowsAtClose)
        QCOMPARE(windows, QStringList{"TForm7"});

    // Once the window agrees to close, returning to the launcher works.
    window->refuseClose = false;
    navigator.returnToLauncher();
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
}

void NavigationTest::exitEndsTheProgram_data() {
    QTest::addColumn<bool>("fromSectionWindow");
    QTest::newRow("Çıkış of a section window") << true;
    QTest::newRow("Çıkış of the launcher") << false;
}

void NavigationTest::exitEndsTheProgram() {
    QFETCH(bool, fromSectionWindow);
    ShellFixture fixture;
    QPointer<FakeSectionWindow> window = fixture.openFromLauncher(1);
    // In the launcher case, the section window is closed first so that the launcher and its exit
    // button are on screen.
    if (!fromSectionWindow)
        window->close();
    // The spy is made after that close, so it counts only the closes caused by exitProgram; the
    // count is checked only for the section-window case.
    QSignalSpy windowClosed(window.data(), &FakeSectionWindow::closed);
    // A zero timer runs the command once exec has started the event loop.
    QTimer::singleShot(0, &fixture.launcher, [&] {
        if (fromSectionWindow)
            window->context.navigator->exitProgram();
        else
            fixture.launcher.findChild<QPushButton*>(QStringLiteral("JvNavPanelButton6"))->click();
    });
    // The 5000 ms timer exits with 99, which the comparison with 0 rejects, so an exit that fails
    // to end the loop fails the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!fixture.launcher.isVisible());
    if (fromSectionWindow) {
        QCOMPARE(windowClosed.size(), 1);
        // After the exit, the window may already be deleted or may only be hidden; either state
        // passes.
        QVERIFY(window.isNull() || !window->isVisible());
    }
}

void NavigationTest::programOutlivesItsSectionWindows() {
    ShellFixture fixture;
    // The program opens the tax window, switches to company law and closes that window, all inside
    // the running loop.
    QTimer::singleShot(0, &fixture.launcher, [&] {
        FakeSectionWindow* tax = fixture.openFromLauncher(1);
        tax->context.navigator->switchSection(Section::CompanyLaw);
        fixture.windows.last()->close();
    });
    QTimer::singleShot(200, [] { QCoreApplication::exit(42); });
    // The loop must keep running until the 200 ms timer ends it with 42, so closing the last
    // section window does not quit the program.
    QCOMPARE(QApplication::exec(), 42);
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
}

void NavigationTest::aboutBoxIsModal() {
    ShellFixture fixture;
    FakeSectionWindow* window = fixture.openFromLauncher(4);
    QWidget* modal = nullptr;
    // showAbout returns only after the modal dialog closes, so the check runs from a zero timer
    // inside the dialog's own loop: it records the active modal widget, then accepts.
    QTimer::singleShot(0, &fixture.about, [&] {
        modal = QApplication::activeModalWidget();
        fixture.about.accept();
    });
    window->context.navigator->showAbout();
    QCOMPARE(modal, &fixture.about);
    // After the dialog closes, only button 4's section window is visible.
    QCOMPARE(visibleWindows(), QStringList{"TForm9"});
}

void NavigationTest::missingHelpFileIsReportedAndProgramGoesOn() {
    ShellFixture fixture;
    FakeSectionWindow* window = fixture.openFromLauncher(1);
    window->context.navigator->openHelp();
    // The expected message names pelvano.html in the program folder, with native separators.
    const QString path = QDir::toNativeSeparators(fixture.folder.filePath("pelvano.html"));
    QCOMPARE(fixture.dialogs.messages, QStringList{"Yardım dosyası bulunamadı: " + path});
    // The section window stays open and alone after the message.
    QCOMPARE(visibleWindows(), QStringList{"TForm1"});
    window->close();
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
}

void NavigationTest::helpOpensOnItsContents() {
    ShellFixture fixture;
    QFile help(fixture.folder.filePath("pelvano.html"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    // The help file holds one h1, two h2 headings and an h3 that follows the first h2.
    help.write("<html><body><h1>Yardım</h1><h2 id=\"a\">Başlangıç</h2><p>metin</p>"
               "<h3>Ana menü</h3><p>metin</p><h2 id=\"b\">Bölümler</h2></body></html>");
    help.close();
    fixture.openFromLauncher(3)->context.navigator->openHelp();
    // A help file that exists produces no message.
    QVERIFY(fixture.dialogs.messages.isEmpty());
    // The help window opens beside the section window.
    QCOMPARE(visibleWindows(), QStringList({"HelpWindow", "TForm3"}));
    QTreeWidget* contents = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("HelpWindow"))
            contents = widget->findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    }
    QVERIFY(contents && contents->isVisible());
    // The test expects two top-level entries, with the h3 heading as the first entry's first
    // child.
    QCOMPARE(contents->topLevelItemCount(), 2);
    QCOMPARE(contents->topLevelItem(0)->child(0)->text(0), QStringLiteral("Ana menü"));
}

// A document found by the whole-library search is shown in its section's window: the one on
// the screen when it is that section's, else a new one in its place; the start page opens the
// tax window, which shows it first.
void NavigationTest::foundDocumentsOpenInTheirSectionsWindow() {
    ShellFixture fixture;
    FakeSectionWindow* tax = fixture.openFromLauncher(1);
    search::FoundDocument document{.section = Section::Tax,
                                   .archive = QStringLiteral("vukmd.dan"),
                                   .title = QStringLiteral("Madde 1"),
                                   .found = {QStringLiteral("Madde 1")},
                                   .searchText = QStringLiteral("vergi"),
                                   .terms = {QStringLiteral("vergi")}};
    fixture.shell.showFound(document);
    // The document's section matches the window on screen, so the factory makes no new window and
    // the document is recorded against the tax window.
    QCOMPARE(fixture.windows.made.size(), 1);
    QCOMPARE(fixture.windows.found.size(), 1);
    QCOMPARE(fixture.windows.found.first().first, tax);
    QCOMPARE(fixture.windows.found.first().second.title, QStringLiteral("Madde 1"));

    document.section = Section::SocialSecurity;
    fixture.shell.showFound(document);
    // For a different section, a second window is made, the tax window is deleted and the launcher
    // stays hidden.
    QCOMPARE(fixture.windows.made.size(), 2);
    QVERIFY(deleted(tax));
    QCOMPARE(fixture.windows.last()->section, Section::SocialSecurity);
    QCOMPARE(fixture.windows.found.last().first, fixture.windows.last());
    QVERIFY(!fixture.launcher.isVisible());

    // Resetting the optional section leaves the document without one.
    document.section.reset();
    fixture.shell.showFound(document);
    QCOMPARE(fixture.windows.last()->section, Section::Tax);
    // A new tax window is made, yet the found list stays at two entries.
    QCOMPARE(fixture.windows.found.size(), 2);
}

QTEST_MAIN(NavigationTest)
#include "test_navigation.moc"
