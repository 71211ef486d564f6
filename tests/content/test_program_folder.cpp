/*
 * Checks that resolveProgramFolder picks the program folder from the "--library" option first,
 * then the PELVANO_LIBRARY environment variable, then the executable's folder passed as its second
 * argument. The result is absolute and has ".." and a trailing slash removed.
 */
#include "content/install/program_folder.h"

#include <QDir>
#include <QTest>

using pelvano::content::resolveProgramFolder;

class ProgramFolderTest final : public QObject {
    Q_OBJECT

private slots:
    void firstOfOptionEnvironmentExecutable_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QString>("expected");
        const QString executable = QStringLiteral("/opt/pelvano");
        QTest::newRow("option wins") << QStringList{"pelvano", "--library", "/srv/kitap"}
                                     << QByteArray("/srv/env") << QStringLiteral("/srv/kitap");
        QTest::newRow("relative option made absolute")
            << QStringList{"pelvano", "--library", "kitap/../demo"} << QByteArray()
            << QDir::current().absoluteFilePath(QStringLiteral("demo"));
        // "--library" with no folder after it is ignored, and the environment is used instead.
        QTest::newRow("option without a folder")
            << QStringList{"pelvano", "--library"} << QByteArray("/srv/env")
            << QStringLiteral("/srv/env");
        // The environment's trailing slash is dropped.
        QTest::newRow("environment")
            << QStringList{"pelvano"} << QByteArray("/srv/env/") << QStringLiteral("/srv/env");
        QTest::newRow("executable folder") << QStringList{"pelvano"} << QByteArray() << executable;
    }

    void firstOfOptionEnvironmentExecutable() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, environment);
        QFETCH(QString, expected);
        // Each row sets or clears the variable, so a value left by an earlier row cannot decide a
        // later one.
        if (environment.isEmpty())
            qunsetenv("PELVANO_LIBRARY");
        else
            qputenv("PELVANO_LIBRARY", environment);
        // The executable folder is passed here, and the last row expects it returned unchanged.
        QCOMPARE(resolveProgramFolder(arguments, QStringLiteral("/opt/pelvano")), expected);
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "test_program_folder.moc"
