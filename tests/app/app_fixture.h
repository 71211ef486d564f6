#pragma once

#include "app/section_window_factory.h"
#include "content/install/install_settings.h"
#include "search/window/found_document.h"
#include "support/recording_dialogs.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

namespace pelvano::app::testing {

using pelvano::testing::RecordingDialogs;
using pelvano::testing::visibleWindows;

content::InstallSettings::Values fixtureSettings();

// A section window that remembers its section and context, reports its closing and can be
// told to refuse it.
class FakeSectionWindow final : public QMainWindow {
    Q_OBJECT
public:
    FakeSectionWindow(content::Section section, const reading::SectionContext& context);

    content::Section section;
    reading::SectionContext context;
    bool refuseClose = false;
    // The visible windows each time the window was asked to close (its question's moment).
    QList<QStringList> windowsAtClose;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

class FakeWindowFactory final : public SectionWindowFactory {
public:
    QList<QPointer<FakeSectionWindow>> made;

    QWidget* create(content::Section section, const reading::SectionContext& context,
                    std::function<void()> closed) override;
    FakeSectionWindow* last() const { return made.isEmpty() ? nullptr : made.last().data(); }

    // The documents shown, each with the window it was shown in.
    QList<std::pair<QWidget*, search::FoundDocument>> found;
    void showFound(QWidget& window, const search::FoundDocument& document) override {
        found.append({&window, document});
    }
};

} // namespace pelvano::app::testing
