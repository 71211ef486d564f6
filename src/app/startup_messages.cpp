/*
 * Builds the start-up failure text and reports a message that ends the run, first flushed to
 * standard error and then shown in a dialog.
 */
#include "startup_messages.h"

#include "dialogs/user_dialogs.h"

#include <cstdio>

namespace pelvano::app {

QString settingsMissingText(const QString& reason) {
    return QStringLiteral("Program başlatılamadı: kurulum ayarları okunamadı.\n%1").arg(reason);
}

void tellBeforeExit(dialogs::UserDialogs& dialogs, const QString& text) {
    std::fprintf(stderr, "pelvano: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
    dialogs.inform(nullptr, text);
}

} // namespace pelvano::app
