#include "app/command_line.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/single_instance.h"
#include "content/archive/local_time_zone.h"
#include "content/install/process_hardening.h"
#include "dialogs/qt_user_dialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    pelvano::content::disableCoreDumps();
    // Answered on the terminal, before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto answer = pelvano::app::terminalAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    pelvano::content::pinLocalTimeZone();
    QApplication application(argc, argv);
    // The display name follows the application name; set on its own it would be appended to
    // every window caption.
    QApplication::setApplicationName(QStringLiteral("Pelvano"));
    // The program speaks Turkish; Qt's own texts (the buttons of questions, the file choosers,
    // the edit fields' menus) follow where Qt's Turkish translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    pelvano::dialogs::QtUserDialogs dialogs;
    pelvano::app::QtSectionWindowFactory windows;
    pelvano::app::Program program(dialogs, windows);
    if (const auto status =
            program.start(QApplication::arguments(), QApplication::applicationDirPath(),
                          pelvano::app::SingleInstance::defaultFolder()))
        return *status;
    return QApplication::exec();
}
