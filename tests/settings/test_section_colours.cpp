// Which controls of each window take which colour, written out here apart from the windows'
// own tables, and what a window keeps.
#include "browser/section_window.h"
#include "collections/window/working_files_window.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "settings/appearance_settings.h"
#include "settings/apply_section_colours.h"
#include "window_fixture.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <map>
#include <memory>

using namespace pelvano;
using content::Section;
using settings::AppearanceSettings;
using settings::ColourKey;
using settings::ColourRole;

namespace {

// One role of the colour table, and the object names of every control that must take that role's
// colour.
struct Row {
    ColourRole role;
    QStringList names;
};

// The int in a test row's window column indexes this array.
const Section kReadingWindows[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                   Section::Accountancy};

// The colour table of the four reading windows, by index in kReadingWindows.
std::vector<Row> expectedTable(int window) {
    // Tax (0) and Accountancy (3) differ from the other two windows. For Tax, Bar takes
    // JvXPContainer5 and StaticText2; for Accountancy, JvXPContainer3 and StaticText1. Title for
    // Tax takes JvXPContainer6, JvXPContainer2 and StaticText1. Background is the form itself,
    // named by formName.
    const bool tax = window == 0;
    const bool accountancy = window == 3;
    return {
        {ColourRole::Viewer, {"RichEdit1"}},
        {ColourRole::Tree, {"TreeView1"}},
        {ColourRole::List, {"ListBox1"}},
        {ColourRole::Bar,
         {"JvXPContainer1", "JvXPContainer4", "FormatBar",
          tax ? "JvXPContainer5" : "JvXPContainer3",
          tax           ? "StaticText2"
          : accountancy ? "StaticText1"
                        : "StaticText3"}},
        {ColourRole::Title,
         {tax ? "JvXPContainer6" : "JvXPContainer2", tax ? "JvXPContainer2" : "JvXPContainer5",
          accountancy ? "StaticText3" : "StaticText1"}},
        {ColourRole::Background, {content::formName(kReadingWindows[window])}},
    };
}

// Every key at a colour of its own.
AppearanceSettings distinctColours() {
    AppearanceSettings colours;
    for (const settings::ColourSetting& setting : settings::colourSettings())
        colours.setValue(setting.key, 0x0F0A05 * (static_cast<int>(setting.key) + 1));
    return colours;
}

QColor colourOf(QWidget* control, ColourRole role) {
    // Viewer, tree and list take the colour as Base, the colour behind their text; every other
    // role takes it as Window.
    const bool base =
        role == ColourRole::Viewer || role == ColourRole::Tree || role == ColourRole::List;
    return control->palette().color(base ? QPalette::Base : QPalette::Window);
}

QWidget* named(QWidget& window, const QString& name) {
    // The Background row names the form itself, which findChild would not find, since it searches
    // only children.
    return window.objectName() == name ? &window : window.findChild<QWidget*>(name);
}

// The window colour of every control outside the named ones and what they hold.
std::map<QWidget*, QPalette> palettesOutside(QWidget& window, const QStringList& coloured) {
    std::map<QWidget*, QPalette> palettes;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        bool inside = false;
        // A widget counts as inside when it, or any parent below the window, bears one of the
        // coloured names.
        for (QWidget* up = widget; up && up != &window; up = up->parentWidget())
            inside = inside || coloured.contains(up->objectName());
        if (!inside)
            palettes[widget] = widget->palette();
    }
    return palettes;
}

} // namespace

class SectionColoursTest final : public QObject {
    Q_OBJECT

private slots:
    void designColoursAreTheDefaults();
    void readingWindowsTakeTheirTable_data();
    void readingWindowsTakeTheirTable();
    void unselectedRowsShowTheListColour();
    void workingFilesTakeViewerAndListOnly();
};

void SectionColoursTest::designColoursAreTheDefaults() {
    const AppearanceSettings defaults;
    // With no file read, the viewer's default key resolves to the viewer's own default background.
    QCOMPARE(settings::resolveColour(defaults.value(ColourKey::Viewer)),
             reading::DocumentViewer::defaultBackground());
    QCOMPARE(settings::resolveColour(defaults.value(ColourKey::Viewer)), QColor(241, 234, 253));
    QCOMPARE(settings::resolveColour(defaults.value(ColourKey::Accountancy1)),
             QColor(207, 143, 209));
}

void SectionColoursTest::readingWindowsTakeTheirTable_data() {
    browser::testing::addReadingWindowRows("window");
}

void SectionColoursTest::readingWindowsTakeTheirTable() {
    QFETCH(int, window);
    const Section section = kReadingWindows[window];
    pelvano::testing::FixtureLibrary library;
    std::unique_ptr<browser::SectionWindow> opened(browser::testing::openWindow(library, section));
    // The maintenance tool bar is ToolBar3 in the Tax window and ToolBar4 in the others.
    const QString toolBar = section == Section::Tax ? "ToolBar3" : "ToolBar4";
    QWidget* bars[] = {opened->findChild<QToolBar*>(toolBar), opened->menuBar(),
                       opened->statusBar()};
    std::vector<QColor> barColours;
    for (QWidget* bar : bars)
        barColours.push_back(bar->palette().color(QPalette::Window));

    const AppearanceSettings colours = distinctColours();
    settings::applySectionColours(section, opened->colourTargets(), colours);

    for (const Row& row : expectedTable(window)) {
        // Each role's expected colour comes from the settings, resolved for this section.
        const QColor expected = *colours.roleColour(section, row.role);
        for (const QString& name : row.names) {
            QWidget* control = named(*opened, name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(colourOf(control, row.role), expected);
            // Bar and Title controls must fill their background, or the colour set on them would
            // not be painted.
            if (row.role == ColourRole::Bar || row.role == ColourRole::Title)
                QVERIFY2(control->autoFillBackground(), qPrintable(name));
        }
    }
    // The maintenance tool bar, the menu bar and the status bar keep theirs, filled so that
    // the window's colour does not show through.
    for (std::size_t i = 0; i < barColours.size(); ++i) {
        QCOMPARE(bars[i]->palette().color(QPalette::Window), barColours[i]);
        QVERIFY(bars[i]->autoFillBackground());
    }
}

void SectionColoursTest::unselectedRowsShowTheListColour() {
    pelvano::testing::FixtureLibrary library;
    std::unique_ptr<browser::SectionWindow> opened(
        browser::testing::openWindow(library, Section::Tax));
    AppearanceSettings colours;
    colours.setValue(ColourKey::List, 0x00FF00);
    settings::applySectionColours(Section::Tax, opened->colourTargets(), colours);
    reading::DocumentList& list = opened->documentList();
    // The list pane alone is shown, and the window must be exposed before the viewport can be
    // grabbed.
    opened->showPanes(browser::PaneLayout::List);
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
    list.showTitles({"Madde 1", "Madde 2"});
    list.setCurrentRow(0);
    const QModelIndex second = list.model()->index(1, 0);
    // Waits until the view has laid out the second row.
    QTRY_VERIFY(list.visualRect(second).isValid());
    const QRect unselected = list.visualRect(second);
    const QImage image = list.viewport()->grab().toImage();
    // The pixel is taken near the right edge of row 1, which is not selected, away from its text,
    // so it shows the list colour 0x00FF00 as pure green.
    QCOMPARE(image.pixelColor(unselected.right() - 2, unselected.center().y()), QColor(0, 255, 0));
}

void SectionColoursTest::workingFilesTakeViewerAndListOnly() {
    pelvano::testing::FixtureLibrary library;
    collections::WorkingFilesWindow window(library.context());
    const QStringList coloured = {"RichEdit1", "ListBox1"};
    // The palette of every control outside RichEdit1 and ListBox1 is recorded before applying the
    // colours.
    const std::map<QWidget*, QPalette> before = palettesOutside(window, coloured);
    const QPalette windowBefore = window.palette();

    const AppearanceSettings colours = distinctColours();
    settings::applySectionColours(Section::WorkingFiles, window.colourTargets(), colours);

    QCOMPARE(window.findChild<QWidget*>("RichEdit1")->palette().color(QPalette::Base),
             settings::resolveColour(colours.value(ColourKey::Viewer)));
    QCOMPARE(window.findChild<QWidget*>("ListBox1")->palette().color(QPalette::Base),
             settings::resolveColour(colours.value(ColourKey::List)));
    // The working-files window keeps its own palette, and every control recorded before keeps its
    // palette unchanged.
    QCOMPARE(window.palette(), windowBefore);
    for (const auto& [widget, palette] : before)
        QVERIFY2(widget->palette() == palette, qPrintable(widget->objectName()));
}

QTEST_MAIN(SectionColoursTest)
#include "test_section_colours.moc"
