#pragma once

#include <QFileIconProvider>

namespace pelvano::dialogs {

// The "Tür" column of the file choosers: Qt's Turkish translation leaves the names of
// folders, drives and untyped files in English, so they are named here. Files with a known
// type keep the desktop's own description of it.
class FileTypeNames final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

} // namespace pelvano::dialogs
