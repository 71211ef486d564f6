// The command seam of the reading windows: every feature command is shown, disabled until a
// feature handles it; a handled command runs with the window's state, which the fields
// display and an editor's typing changes.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "reading/window/command_handlers.h"
#include "reading/window/document_list.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;
using reading::WindowCommand;

namespace {

// A control of the window by objectName: a button or an action.
struct Control {
    // The command whose handler this control should run when it is enabled.
    WindowCommand command;
    QString name; // empty: found by its menu captions
    QStringList menuPath;
};

// The first command of the search button's drop-down.
QString searchHereItem(Section section) {
    // The Tax and CompanyLaw windows each have their own object name for this item. SocialSecurity
    // and Accountancy share one.
    switch (section) {
    case Section::Tax:
        return QStringLiteral("MenuItem1");
    case Section::CompanyLaw:
        return QStringLiteral("araara");
    default:
        return QStringLiteral("BuBlmdeAra1");
    }
}

// Five feature controls per section. Each is found by a button's or an action's objectName, and
// only DeleteEntry's object name differs between Tax and the other windows.
QList<Control> featureControls(Section section) {
    const bool tax = section == Section::Tax;
    const QString favourites = tax ? QStringLiteral("Popüler İşlemler       ") : QString();
    return {
        {WindowCommand::PrintPreview, "JvgBitBtn6", {}},
        {WindowCommand::Export, "wordaktar", {}},
        {WindowCommand::Mail, "mailgonder", {}},
        {WindowCommand::StoreEntry, "JvgBitBtn1", {}},
        {WindowCommand::DeleteEntry, tax ? "JvgBitBtn2" : "tfXPButton22", {}},
    };
}

// Buttons are tried first, then actions. A name that matches neither counts as disabled.
bool isEnabled(SectionWindow* window, const Control& control) {
    if (auto* button = window->findChild<QAbstractButton*>(control.name))
        return button->isEnabled();
    auto* action = window->findChild<QAction*>(control.name);
    return action != nullptr && action->isEnabled();
}

// Callers trigger a control only after isEnabled returned true for it, which needs a button or an
// action with that name to exist.
void trigger(SectionWindow* window, const Control& control) {
    if (auto* button = window->findChild<QAbstractButton*>(control.name)) {
        button->click();
        return;
    }
    window->findChild<QAction*>(control.name)->trigger();
}

// Opens the drop-down that holds the search command.
QAbstractButton* searchButton(SectionWindow* window) {
    // Tax and Accountancy share one button name, and CompanyLaw and SocialSecurity share another.
    const bool jv = window->section() == Section::Tax || window->section() == Section::Accountancy;
    return window->findChild<QAbstractButton*>(jv ? "JvSpeedButton1" : "tfXPButton19");
}

// The three captions differ only in their leading and trailing blanks, which are kept exactly as
// written here.
QString settingsCaption(Section section) {
    switch (section) {
    case Section::Tax:
        return QStringLiteral("Ayarlar     ");
    case Section::CompanyLaw:
        return QStringLiteral("Ayarlar    ");
    default:
        return QStringLiteral("  Ayarlar   ");
    }
}

// One data row per reading section, named by formName. Both data functions of this test use it.
void addSections() {
    QTest::addColumn<Section>("section");
    for (const Section section :
         {Section::Tax, Section::CompanyLaw, Section::SocialSecurity, Section::Accountancy})
        QTest::newRow(qPrintable(content::formName(section))) << section;
}

} // namespace

class SectionWindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before each test function and each data row, so every one starts from a fresh
    // library that holds only the two-entry archive kdvmd.dan.
    void init() {
        library_ = std::make_unique<FixtureLibrary>();
        library_->writeArchive("kdvmd.dan", content::PasswordRole::TaxArchive,
                               {{"Madde 1", fixtureDocument("kdvmd.dan", "Madde 1")},
                                {"Madde 2", fixtureDocument("kdvmd.dan", "Madde 2")}});
    }

    void withoutHandlersShownDisabled_data() { addSections(); }
    // With the fixture's default context, every feature control must exist yet be disabled, and
    // Settings must be disabled too. The window's own favourites, copy and search commands stay
    // enabled.
    void withoutHandlersShownDisabled() {
        QFETCH(Section, section);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
        for (const Control& control : featureControls(section)) {
            QVERIFY2(window->findChild<QObject*>(control.name), qPrintable(control.name));
            QVERIFY2(!isEnabled(window.get(), control), qPrintable(control.name));
        }
        QAction* settings = menuAction(window->menuBar(), {settingsCaption(section)});
        QVERIFY(settings && !settings->isEnabled());
        // The favourites and the copy into the working files are the window's own.
        for (const char* own : {"Gster1", "Ekle1", "Sil1", "dosyayasakla"})
            QVERIFY2(isEnabled(window.get(), {WindowCommand::ShowFavourites, own, {}}), own);
        // The search and its history are the window's own.
        QVERIFY(searchButton(window.get())->isEnabled());
        QVERIFY(window->findChild<QAction*>(searchHereItem(section))->isEnabled());
    }

    // Each handled command is enabled and runs with the window it was triggered in, which
    // hands over its state: the archive and title on screen.
    void handledCommandsRunWithTheWindowState_data() { addSections(); }
    void handledCommandsRunWithTheWindowState() {
        QFETCH(Section, section);
        QStringList ran;
        reading::CommandHandlers handlers;
        // Registers a handler for every command from PrintPreview through DeleteWorkingFile, in
        // enum order. Each handler appends "<number> <formName> <archive> <title>" to ran, so one
        // entry records both which command ran and the state the window handed it.
        for (int command = int(WindowCommand::PrintPreview);
             command <= int(WindowCommand::DeleteWorkingFile); ++command) {
            handlers.add(WindowCommand(command), [&ran, command](reading::WindowAccess& window) {
                ran << QStringLiteral("%1 %2 %3 %4")
                           .arg(command)
                           .arg(content::formName(window.section()), window.state().archiveName(),
                                window.state().currentTitle());
            });
        }
        reading::SectionContext context = library_->context();
        context.commands = &handlers;
        // Built directly rather than through openWindow so that its context carries these
        // handlers.
        std::unique_ptr<SectionWindow> window(new SectionWindow(section, context));
        // The state is set by hand: archive kdvmd.dan, two titles and row 1 current.
        // openCurrentItem then makes "Madde 2" the title on screen.
        window->state().nameArchive("kdvmd.dan");
        window->state().setTitles({"Madde 1", "Madde 2"});
        window->documentList().setCurrentRow(1);
        window->openCurrentItem();
        // The string starts with a blank so that it follows the command number. For command number
        // n in the Tax window the one entry reads "n <Tax formName> kdvmd.dan Madde 2".
        const QString expected =
            QStringLiteral(" %1 kdvmd.dan Madde 2").arg(content::formName(section));

        for (const Control& control : featureControls(section)) {
            QVERIFY2(isEnabled(window.get(), control), qPrintable(control.name));
            // Cleared before every trigger, so exactly one entry proves that exactly one handler
            // ran once.
            ran.clear();
            trigger(window.get(), control);
            QCOMPARE(ran, QStringList{QString::number(int(control.command)) + expected});
        }
        QVERIFY(searchButton(window.get())->isEnabled());
        QAction* settings = menuAction(window->menuBar(), {settingsCaption(section)});
        QVERIFY(settings->isEnabled());
        ran.clear();
        // Settings is not among the feature controls, but its number lies in the registered range,
        // since its handler must run here.
        settings->trigger();
        QCOMPARE(ran, QStringList{QString::number(int(WindowCommand::Settings)) + expected});
    }

    // The archive-name field shows the state; an editor's typing there names the archive
    // the next list click reads from.
    void fieldsDisplayAndEditTheState() {
        // A newly opened Tax window names basla.dan both in the field and in the state.
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("basla.dan"));
        QCOMPARE(window->state().archiveName(), QStringLiteral("basla.dan"));

        QLineEdit* field = archiveNameField(window.get());
        // The field is enabled so the test can type into it. Selecting all makes the typed name
        // replace the old one instead of extending it.
        field->setEnabled(true);
        field->selectAll();
        QTest::keyClicks(field, "kdvmd.dan");
        QCOMPARE(window->state().archiveName(), QStringLiteral("kdvmd.dan"));
        // Typing a name unbinds the state from any catalogue row.
        QVERIFY(window->state().row() == nullptr);

        // The next open reads from the typed archive, not from basla.dan.
        window->state().setTitles({"Madde 1"});
        window->documentList().setCurrentRow(0);
        window->openCurrentItem();
        QCOMPARE(viewerText(window.get()), QStringLiteral("Belge kdvmd.dan / Madde 1"));
        QCOMPARE(titleField(window.get())->text(), QStringLiteral("Madde 1"));
    }

private:
    // Replaced in init before every test function and data row.
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowCommandsTest)
#include "test_section_window_commands.moc"
