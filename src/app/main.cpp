#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/single_instance.h"
#include "content/local_time_zone.h"
#include "content/process_hardening.h"
#include "dialogs/qt_user_dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    pelvano::content::disableCoreDumps();
    pelvano::content::pinLocalTimeZone();
    QApplication application(argc, argv);
    // The display name follows the application name; set on its own it would be appended to
    // every window caption.
    QApplication::setApplicationName(QStringLiteral("Pelvano"));

    pelvano::dialogs::QtUserDialogs dialogs;
    pelvano::app::QtSectionWindowFactory windows;
    pelvano::app::Program program(dialogs, windows);
    if (const auto status =
            program.start(QApplication::arguments(), QApplication::applicationDirPath(),
                          pelvano::app::SingleInstance::defaultFolder()))
        return *status;
    return QApplication::exec();
}
