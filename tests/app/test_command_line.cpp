/*
 * Tests terminalAnswer against a table of argument lists. It then runs the built program with
 * --version and with --help, with the display variables removed. Each run must exit normally with
 * code 0, and its standard output must equal terminalAnswer's text for the same option.
 */
#include "app/command_line.h"

#include <QProcess>
#include <QTest>

using pelvano::app::terminalAnswer;

// "--help" and "--version" are answered on the terminal, before the program needs a display.
class CommandLineTest final : public QObject {
    Q_OBJECT

private slots:
    void answersOnlyTheTerminalOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("startsWith");
        QTest::newRow("help") << QStringList{"pelvano", "--help"} << "Usage: pelvano";
        QTest::newRow("short help") << QStringList{"pelvano", "-h"} << "Usage: pelvano";
        QTest::newRow("version after a library")
            << QStringList{"pelvano", "--library", "/tmp/kutuphane", "--version"} << "pelvano ";
        // Here --help is taken as the value of --library, so nothing is answered.
        QTest::newRow("a library named like an option")
            << QStringList{"pelvano", "--library", "--help"} << QString();
        QTest::newRow("no option") << QStringList{"pelvano"} << QString();
        // The first argument is the program's name, so a lone --help is not read as an option.
        QTest::newRow("the program's own name") << QStringList{"--help"} << QString();
    }

    void answersOnlyTheTerminalOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, startsWith);
        const auto answer = terminalAnswer(arguments);
        // An empty startsWith in a row means terminalAnswer must give no answer.
        QCOMPARE(answer.has_value(), !startsWith.isEmpty());
        if (answer)
            QVERIFY2(answer->startsWith(startsWith), qPrintable(*answer));
    }

    void theProgramAnswersWithoutADisplay() {
        for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            // With all three removed, the environment gives the program no display and no platform
            // choice, so it must answer without one.
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(PELVANO_BINARY), {option});
            // Waits up to 20 seconds, and a hang counts as a failure.
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()),
                     *terminalAnswer({QStringLiteral("pelvano"), option}));
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
