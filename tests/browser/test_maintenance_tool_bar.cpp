// The editors' tool bar in a window maximised on a 1024 × 768 screen: every command, field
// and the counter are in sight, inside the window, and none covers another, also while a
// run shows its progress and "Durdur"; the bar takes its rows' height and no more.
#include "window_fixture.h"

#include "browser/maintenance_tool_bar.h"
#include "browser/section_window.h"
#include "maintenance/window/replace_feature.h"
#include "reading/window/command_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using content::Section;

namespace {

// The data column "window" indexes this table. Its order matches the form names in
// everythingInSight_data: TForm1 tax, TForm3 company law, TForm4 social security, TForm9
// accountancy.
constexpr Section kSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                 Section::Accountancy};

QString nameOf(const QWidget* control) {
    // A tool button is named by its default action, so failure messages name the command; other
    // controls give their own object name.
    const auto* button = qobject_cast<const QToolButton*>(control);
    return button && button->defaultAction() ? button->defaultAction()->objectName()
                                             : control->objectName();
}

} // namespace

class MaintenanceToolBarTest final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each test gets a fresh library, an empty handler table, and a replace feature registered
        // into that table.
        library_ = std::make_unique<pelvano::testing::FixtureLibrary>();
        handlers_ = {};
        replace_ = std::make_unique<maintenance::ReplaceFeature>(
            maintenance::RunSettings{library_->folder(), &library_->settings()});
        replace_->addTo(handlers_);
    }
    void cleanup() {
        // The window is deleted before the feature and the library it was built on. Deleting null,
        // when no test has made a window, does nothing.
        delete window_;
        replace_.reset();
        library_.reset();
    }

    void everythingInSight_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("running");
        const char* const forms[] = {"TForm1", "TForm3", "TForm4", "TForm9"};
        // Four windows, each with and without a run, give eight rows, tagged for example "TForm3
        // running".
        for (int window = 0; window < 4; ++window) {
            for (const bool running : {false, true})
                QTest::addRow("%s%s", forms[window], running ? " running" : "")
                    << window << running;
        }
    }
    void everythingInSight() {
        QFETCH(int, window);
        QFETCH(bool, running);
        reading::SectionContext context = library_->context();
        context.commands = &handlers_;
        window_ = new SectionWindow(kSections[window], context);
        window_->showMaximized();
        auto* bar = window_->findChild<MaintenanceToolBar*>();
        bar->openEditorMode();
        // A seven-digit count, so the counter label is measured with a wide text.
        window_->findChild<QLabel*>("Label2")->setText(QStringLiteral("Bulunan:1234567"));
        QWidget* runPanel = window_->findChild<QProgressBar*>("runProgress")->parentWidget();
        // Showing or hiding the panel that holds the progress bar stands for a run in progress; no
        // run is actually started.
        runPanel->setVisible(running);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // The bar's height follows its rows once the window has laid it out again.
        QTRY_COMPARE(bar->height(), bar->rowsHeight(bar->width()));

        std::vector<QWidget*> controls = bar->groupControls();
        // The bar offers exactly twelve group controls. During a run, the stop button is checked
        // alongside them.
        QCOMPARE(controls.size(), std::size_t(12));
        if (running)
            controls.push_back(window_->findChild<QAbstractButton*>("runStop"));
        QList<QRect> taken;
        for (QWidget* control : controls) {
            const QString name = nameOf(control);
            QVERIFY2(control->isVisible(), qPrintable(name));
            // Each control's place is taken in window coordinates. It must lie inside both the
            // window and the bar and must not meet any control checked before it.
            const QRect place(control->mapTo(window_, QPoint(0, 0)), control->size());
            QVERIFY2(window_->rect().contains(place), qPrintable(name));
            QVERIFY2(QRect(bar->mapTo(window_, QPoint(0, 0)), bar->size()).contains(place),
                     qPrintable(name));
            for (const QRect& other : taken)
                QVERIFY2(!other.intersects(place), qPrintable(name));
            taken << place;
        }
        // Nothing is left behind the tool bar's "»".
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            QVERIFY(!button->isVisible() || button->defaultAction() != nullptr);
    }

private:
    std::unique_ptr<pelvano::testing::FixtureLibrary> library_;
    reading::CommandHandlers handlers_;
    std::unique_ptr<maintenance::ReplaceFeature> replace_;
    SectionWindow* window_ = nullptr;
};

// The offscreen platform takes its screen from a file named before the application starts.
int main(int argc, char** argv) {
    // The folder, and with it screen.json, lasts until main returns.
    QTemporaryDir folder;
    QFile screen(folder.filePath(QStringLiteral("screen.json")));
    // Exits with 2 if the screen file cannot be opened or written.
    if (!screen.open(QIODevice::WriteOnly) ||
        screen.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, )"
                     R"("height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 2;
    screen.close();
    // Set before QApplication is built, since the offscreen platform reads its configuration file
    // at start-up.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    QApplication application(argc, argv);
    MaintenanceToolBarTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_maintenance_tool_bar.moc"
