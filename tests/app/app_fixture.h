#pragma once

#include "app/section_window_factory.h"
#include "content/install_settings.h"
#include "dialogs/user_dialogs.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

namespace pelvano::app::testing {

// Records every message with the names of the windows on the screen when it came.
class RecordingDialogs final : public dialogs::UserDialogs {
public:
    QStringList messages;
    QList<QStringList> windowsAtMessage;

    void inform(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    QString chooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// The objectNames of the visible top-level windows, sorted.
QStringList visibleWindows();

content::InstallSettings::Values fixtureSettings();

// A section window that remembers its section and context, reports its closing and can be
// told to refuse it.
class FakeSectionWindow final : public QMainWindow {
    Q_OBJECT
public:
    FakeSectionWindow(content::Section section, const browser::SectionContext& context);

    content::Section section;
    browser::SectionContext context;
    bool refuseClose = false;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

class FakeWindowFactory final : public SectionWindowFactory {
public:
    QList<QPointer<FakeSectionWindow>> made;

    QWidget* create(content::Section section, const browser::SectionContext& context,
                    std::function<void()> closed) override;
    FakeSectionWindow* last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

} // namespace pelvano::app::testing
