#pragma once

#include <QWidget>

class QToolButton;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::collections {

// The name field and "Dosyayı Sakla" that copy the open document into the working files.
// Categories allow or forbid the copy; the copy is the window's store command, and without
// a handler for it both controls stay disabled.
class WorkingFilesStore final : public QWidget {
    Q_OBJECT
public:
    explicit WorkingFilesStore(const reading::CommandBinder& commands, QWidget* parent = nullptr);
    WorkingFilesStore(const WorkingFilesStore&) = delete;
    WorkingFilesStore& operator=(const WorkingFilesStore&) = delete;

    void setStoreAllowed(bool allowed) { storeAllowed_ = allowed; }
    bool storeAllowed() const { return storeAllowed_; }

private:
    bool storeAllowed_ = true;
};

} // namespace pelvano::collections
