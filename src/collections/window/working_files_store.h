#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QToolButton;

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::reading {
class CommandBinder;
class WindowAccess;
struct SectionContext;
} // namespace pelvano::reading

namespace pelvano::collections {

// The name field and "Dosyayı Sakla" that copy the open document into the working files.
// Categories allow or forbid the copy; the copy is the window's store command, and without
// a handler for it both controls stay disabled.
class WorkingFilesStore final : public QWidget {
    Q_OBJECT
public:
    explicit WorkingFilesStore(const reading::CommandBinder& commands, QWidget* parent = nullptr);
    ~WorkingFilesStore() override;
    WorkingFilesStore(const WorkingFilesStore&) = delete;
    WorkingFilesStore& operator=(const WorkingFilesStore&) = delete;

    void setStoreAllowed(bool allowed);
    bool storeAllowed() const { return storeAllowed_; }

    // Copies the window's document into "aa.dan" under the name field's text: an existing name
    // is replaced only after a Yes; only a stored document changes the caption (where the window
    // has a caption for it) and resets the field.
    void storeDocument(reading::WindowAccess& window, const reading::SectionContext& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handled_;
    bool storeAllowed_ = true;
    QLineEdit* name_;
    QToolButton* button_;
};

} // namespace pelvano::collections
