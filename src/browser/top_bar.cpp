#include "browser/top_bar.h"

#include "browser/search_bar.h"
#include "browser/section_commands.h"
#include "reading/viewer/format_button_icons.h"
#include "reading/window/command_binder.h"
#include "reading/window/window_bars.h"

#include <QHBoxLayout>

namespace pelvano::browser {

TopBar::TopBar(const SectionProfile& profile, const reading::CommandBinder& commands,
               QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("JvXPContainer1"));
    QHBoxLayout* row = reading::shapeTopBar(*this);
    reading::giveCommandIcons(commands.addAll(reading::CommandPlace::TopBar, this),
                              sectionCommands(profile));

    searchBar_ = new SearchBar(profile.names, commands, this);
    row->addSpacing(8);
    // The buttons and the search bar grow to their full widths first; what is left stays
    // empty at the end.
    row->addWidget(searchBar_);
    if (*profile.names.topBarPanel) {
        endPanel_ = new QFrame(this);
        endPanel_->setObjectName(QString::fromUtf8(profile.names.topBarPanel));
        row->addWidget(endPanel_);
    }
}

} // namespace pelvano::browser
