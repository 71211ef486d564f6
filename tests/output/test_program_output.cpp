/*
 * Starts the program on a temporary library and lock folder, with recording dialogs and a fake
 * window factory. It then opens five sections through the shell and checks that the window the
 * factory made last belongs to that section. That window's command handlers must find print
 * preview, export and mail.
 */
#include "app/program.h"
#include "app/shell.h"
#include "app_fixture.h"
#include "reading/window/command_handlers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using reading::WindowCommand;

// Every window the program opens is handed the output commands.
class ProgramOutputTest final : public QObject {
    Q_OBJECT

    QTemporaryDir library_;
    QTemporaryDir lockFolder_;
    app::testing::RecordingDialogs dialogs_;
    app::testing::FakeWindowFactory windows_;

private slots:
    void everyWindowGetsTheOutputCommands() {
        // Settings are written into the library before start, because start is pointed at that
        // folder by the --library argument. The test expects start to return an empty optional.
        QVERIFY(content::InstallSettings::write(library_.path(), app::testing::fixtureSettings()));
        app::Program program(dialogs_, windows_);
        QCOMPARE(
            program.start({QStringLiteral("pelvano"), QStringLiteral("--library"), library_.path()},
                          QString(), lockFolder_.path()),
            std::nullopt);
        for (const content::Section section :
             {content::Section::Tax, content::Section::CompanyLaw, content::Section::SocialSecurity,
              content::Section::Accountancy, content::Section::WorkingFiles}) {
            program.shell()->openSection(section);
            app::testing::FakeSectionWindow* window = windows_.last();
            QVERIFY(window && window->section == section);
            const reading::CommandHandlers* commands = window->context.commands;
            QVERIFY(commands);
            for (const WindowCommand command :
                 {WindowCommand::PrintPreview, WindowCommand::Export, WindowCommand::Mail})
                QVERIFY2(commands->find(command), qPrintable(content::formName(section)));
        }
    }
};

QTEST_MAIN(ProgramOutputTest)
#include "test_program_output.moc"
