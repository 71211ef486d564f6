/*
 * Checks the launcher window and the about box as a user would see them: object names, captions,
 * sizes, status bar panels, navigation buttons and the menu bar. It also checks that a navigation
 * button or a menu command emits commandChosen once, with the expected LauncherAction and Section.
 * The data-driven slots pair a *_data table with a test body that fetches one row per run. In
 * navigationButtons the row tag is also the button's object name, which is how the body finds its
 * button. Each test builds its own Launcher from the same banner text, so no widget state carries
 * from one run to the next.
 */
#include "app/about_box.h"
#include "app/launcher.h"
#include "app_fixture.h"
#include "reading/window/panel_status_bar.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace pelvano;
using app::LauncherAction;
using content::Section;

// Registering the two enums lets them be columns of QTest data tables and be read back with
// QFETCH.
Q_DECLARE_METATYPE(LauncherAction)
Q_DECLARE_METATYPE(Section)

namespace {

// This banner is given to every Launcher, and the tests expect it back in the second status panel
// and in BannerLabel.
const QString kBanner = QStringLiteral("Deneme Yayıncılık");

// One menu action reduced to its text and enabled state; the defaulted == lets QCOMPARE on two
// lists check order, text and enabled flag in one step.
struct MenuEntry {
    QString text;
    bool enabled;
    bool operator==(const MenuEntry&) const = default;
};

// Keeps the actions' order, so an expected menu can be written as a literal list and compared
// entry by entry.
QList<MenuEntry> entries(const QList<QAction*>& actions) {
    QList<MenuEntry> result;
    for (const QAction* action : actions)
        result.append({action->text(), action->isEnabled()});
    return result;
}

} // namespace

class LauncherTest final : public QObject {
    Q_OBJECT

private slots:
    void windowCaptionSizeAndStatusBar();
    void navigationButtons_data();
    void navigationButtons();
    void menuBar();
    void menuCommandsReportTheirAction_data();
    void menuCommandsReportTheirAction();
    void aboutBoxLines();
};

void LauncherTest::windowCaptionSizeAndStatusBar() {
    app::Launcher launcher(kBanner);
    launcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher));
    QCOMPARE(launcher.objectName(), QStringLiteral("TForm2"));
    QCOMPARE(launcher.windowTitle(), QStringLiteral("Nivora Pelvano Programı - Ana Menü"));
    QVERIFY(!launcher.isMaximized());
    // The client height leaves out the menu bar, so it must come to 259. For example, a 283-pixel
    // window with a 24-pixel menu bar passes.
    const int client = launcher.height() - launcher.menuBar()->height();
    QCOMPARE(launcher.width(), 700);
    QCOMPARE(client, 259);
    // The central widget and the status bar must fit together inside that client area.
    QVERIFY(launcher.centralWidget()->height() + launcher.statusBar()->height() <= client);

    const reading::PanelStatusBar* status = launcher.panelStatusBar();
    QCOMPARE(status->panelCount(), 2);
    QCOMPARE(status->panelText(0), QStringLiteral("  Nivora Pelvano 5.6   Günceleme :0"));
    QCOMPARE(status->panelText(1), kBanner);
    QList<QPushButton*> buttons = launcher.findChildren<QPushButton*>();
    // Sorting by y puts the names in top-to-bottom order, whatever order findChildren returns them
    // in, so the expected list also checks that the buttons stack in numeric order.
    std::ranges::sort(buttons, {}, [](const QPushButton* button) { return button->y(); });
    QStringList names;
    for (const QPushButton* button : buttons)
        names << button->objectName();
    QCOMPARE(names, QStringList({"JvNavPanelButton1", "JvNavPanelButton2", "JvNavPanelButton3",
                                 "JvNavPanelButton4", "JvNavPanelButton5", "JvNavPanelButton6"}));
    const auto* banner = launcher.findChild<QLabel*>(QStringLiteral("BannerLabel"));
    // findChild returns null when no label has that name, so the pointer is checked before its
    // text is read.
    QVERIFY(banner && banner->isVisible());
    QCOMPARE(banner->text(), kBanner);
}

// One row per navigation button, tagged with the button's object name. The caption is the button
// text and the hint is its tooltip, and the two can differ, as in rows 3, 5 and 6.
void LauncherTest::navigationButtons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<LauncherAction>("action");
    QTest::addColumn<Section>("section");
    QTest::newRow("JvNavPanelButton1")
        << "Vergi Mevzuatı"
        << "Vergi Mevzuatı" << LauncherAction::OpenSection << Section::Tax;
    QTest::newRow("JvNavPanelButton2")
        << "Sosyal Güvenlik"
        << "Sosyal Güvenlik" << LauncherAction::OpenSection << Section::SocialSecurity;
    // The leading spaces are part of the expected caption, because the comparison is exact.
    QTest::newRow("JvNavPanelButton3")
        << "   Şirketler"
        << "Şirketler" << LauncherAction::OpenSection << Section::CompanyLaw;
    QTest::newRow("JvNavPanelButton4")
        << "Mali Müşavir"
        << "Mali Müşavir" << LauncherAction::OpenSection << Section::Accountancy;
    QTest::newRow("JvNavPanelButton5")
        << "Çalışma Dos."
        << "Çalışma Dosyaları" << LauncherAction::OpenSection << Section::WorkingFiles;
    QTest::newRow("JvNavPanelButton6")
        << "Çıkış"
        << "Programı Kapat" << LauncherAction::ExitProgram << Section::Tax;
}

void LauncherTest::navigationButtons() {
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(LauncherAction, action);
    QFETCH(Section, section);
    app::Launcher launcher(kBanner);
    launcher.show();
    // currentDataTag is the row name, so each row looks up the button its tag names.
    auto* button = launcher.findChild<QPushButton*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
    QVERIFY(button->isVisible() && button->isEnabled());

    // Every commandChosen emission is collected, so the size check after one click fails both when
    // nothing is emitted and when the command is emitted twice.
    QList<app::LauncherCommand> chosen;
    connect(&launcher, &app::Launcher::commandChosen, this,
            [&chosen](const app::LauncherCommand& command) { chosen << command; });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().action, action);
    // The section is compared only for OpenSection; the Section::Tax given in the exit row is
    // never checked here.
    if (action == LauncherAction::OpenSection)
        QCOMPARE(chosen.first().section, section);
}

// The launcher is not shown here; the menu structure and enabled flags are checked as they were
// built.
void LauncherTest::menuBar() {
    app::Launcher launcher(kBanner);
    // The top-level texts include their padding spaces and are compared exactly. Only the fourth
    // entry is expected to be disabled.
    const QList<MenuEntry> bar{
        {"  Ana Menü      ", true},
        {" Hakkında      ", true},
        {"  Güncelleme İşlemleri          ", true},
        {" Yardım      ", false},
        {"   Çıkış             ", true},
    };
    const QList<QAction*> barActions = launcher.menuBar()->actions();
    QCOMPARE(entries(barActions), bar);
    // Only the first bar action may carry a submenu; the loop below asserts that the others have
    // none and uses the action text as the failure message.
    QMenu* mainMenu = barActions.first()->menu();
    QVERIFY(mainMenu);
    const QList<MenuEntry> items{
        {"Vergi Mevzuatı", true},
        {"Şirketler Hukuku", true},
        {"Sosyal Güvenlik", true},
        {"Mali Müşavir", true},
        {"Çalışma Dosyaları", true},
        {"Tüm Kütüphanede Ara", true},
        {"Çık", true},
    };
    QCOMPARE(entries(mainMenu->actions()), items);
    for (QAction* action : barActions.mid(1))
        QVERIFY2(action->menu() == nullptr, qPrintable(action->text()));
}

// Each row names a bar entry and optionally an item inside it. An empty item means the bar action
// itself is triggered, as for the exit and about entries.
void LauncherTest::menuCommandsReportTheirAction_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<LauncherAction>("action");
    QTest::addColumn<Section>("section");
    // This text must equal the padded bar text exactly, since the lookup compares whole strings.
    const QString main = QStringLiteral("  Ana Menü      ");
    QTest::newRow("tax") << main << "Vergi Mevzuatı" << LauncherAction::OpenSection << Section::Tax;
    QTest::newRow("company") << main << "Şirketler Hukuku" << LauncherAction::OpenSection
                             << Section::CompanyLaw;
    QTest::newRow("social") << main << "Sosyal Güvenlik" << LauncherAction::OpenSection
                            << Section::SocialSecurity;
    QTest::newRow("accountancy") << main << "Mali Müşavir" << LauncherAction::OpenSection
                                 << Section::Accountancy;
    QTest::newRow("working files")
        << main << "Çalışma Dosyaları" << LauncherAction::OpenSection << Section::WorkingFiles;
    QTest::newRow("library search")
        << main << "Tüm Kütüphanede Ara" << LauncherAction::OpenLibrarySearch << Section::Tax;
    // Both the main menu's exit item and the exit command on the bar must report ExitProgram.
    QTest::newRow("Çık") << main << "Çık" << LauncherAction::ExitProgram << Section::Tax;
    QTest::newRow("Çıkış") << "   Çıkış             " << QString() << LauncherAction::ExitProgram
                           << Section::Tax;
    QTest::newRow("about") << " Hakkında      " << QString() << LauncherAction::ShowAbout
                           << Section::Tax;
}

void LauncherTest::menuCommandsReportTheirAction() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(LauncherAction, action);
    QFETCH(Section, section);
    app::Launcher launcher(kBanner);
    QAction* command = nullptr;
    // The command starts as the bar action whose text equals menu. If that action has a submenu,
    // the item whose text equals item replaces it. For the "tax" row, the first bar action
    // matches, then its first item replaces it.
    for (QAction* barAction : launcher.menuBar()->actions()) {
        if (barAction->text() != menu)
            continue;
        command = barAction;
        for (QAction* menuItem :
             barAction->menu() ? barAction->menu()->actions() : QList<QAction*>{})
            command = menuItem->text() == item ? menuItem : command;
    }
    // If no submenu item matched, command is still the bar action, whose text is the menu text, so
    // this check fails for a misspelled item.
    QVERIFY(command && command->text() == (item.isEmpty() ? menu : item));

    QList<app::LauncherCommand> chosen;
    connect(&launcher, &app::Launcher::commandChosen, this,
            [&chosen](const app::LauncherCommand& command) { chosen << command; });
    // trigger() fires the action as a click on it would, without opening any menu.
    command->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().action, action);
    // Unlike navigationButtons, the section is compared for every row, so commands that open no
    // section must still report Section::Tax.
    QCOMPARE(chosen.first().section, section);
}

void LauncherTest::aboutBoxLines() {
    const auto settings = content::InstallSettings::fromValues(app::testing::fixtureSettings());
    app::AboutBox about(settings);
    about.show();
    QCOMPARE(about.objectName(), QStringLiteral("TAboutBox"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Program Hakkında"));
    QVERIFY(about.isModal());
    // Two expected texts are fixed; the other three come from the fixture settings, so the test
    // follows whatever the fixture holds.
    const QList<std::pair<const char*, QString>> lines{
        {"ProductName", QStringLiteral("Mali Mevzuat ve Danışma Programı")},
        {"Copyright", settings.rightsLine()},
        {"Version", QStringLiteral(" Version: 5.6 Guncelleme: 0")},
        {"WebAddress", settings.webAddressLine()},
        {"Telephone", settings.telephoneLine()},
    };
    for (const auto& [name, text] : lines) {
        const auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label && label->isVisible(), name);
        QCOMPARE(label->text(), text);
    }
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());

    auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
    // The OK button must be the default one, which is why the Return key below closes the dialog
    // with Accepted.
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("TAMAM"));
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
