#pragma once

#include "content/install/install_settings.h"

#include <QList>
#include <QString>

// Every archive a demo library holds and the role of the password it is read with.
struct DemoArchive {
    QString name;
    pelvano::content::PasswordRole role;
};

QList<DemoArchive> demoArchives();
// "start", "tax" or "section": the tool's name for the role.
QString roleArgument(pelvano::content::PasswordRole role);
