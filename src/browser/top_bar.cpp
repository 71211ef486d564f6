#include "browser/top_bar.h"

#include "browser/search_bar.h"
#include "reading/command_binder.h"
#include "reading/window_bars.h"

#include <QHBoxLayout>

namespace pelvano::browser {

TopBar::TopBar(const SectionProfile& profile, const reading::CommandBinder& commands,
               QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("JvXPContainer1"));
    QHBoxLayout* row = reading::shapeTopBar(*this);
    commands.addAll(reading::CommandPlace::TopBar, this);

    searchBar_ = new SearchBar(profile.names, commands, this);
    row->addSpacing(8);
    row->addWidget(searchBar_);
    if (*profile.names.topBarPanel) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString::fromUtf8(profile.names.topBarPanel));
        row->addWidget(panel, 1);
    }
    row->addStretch(1);
}

} // namespace pelvano::browser
