/*
 * Names drives, folders, shortcuts and unknown entries in Turkish and passes regular files to Qt's
 * own type text.
 */
#include "dialogs/file_type_names.h"

#include <QDir>
#include <QFileInfo>

namespace pelvano::dialogs {

QString FileTypeNames::type(const QFileInfo& info) const {
    // Tested first, because a drive root is also a directory.
    if (info.isDir() && info.isRoot())
        return QStringLiteral("Sürücü");
    if (info.isDir())
        return QStringLiteral("Klasör");
    if (info.isFile())
        return QFileIconProvider::type(info);
    if (info.isSymLink())
        return QStringLiteral("Kısayol");
    return QStringLiteral("Bilinmeyen");
}

} // namespace pelvano::dialogs
