/*
 * Builds the working-files top bar. shapeTopBar gives the frame its row, the binder adds the
 * TopBar commands with icons from the working-files command table, and after them comes a column
 * holding a bold, centred list header above the viewer's formatting bar.
 */
#include "working_files_top_bar.h"

#include "reading/viewer/format_bar.h"
#include "reading/viewer/format_button_icons.h"
#include "reading/window/command_binder.h"
#include "reading/window/window_bars.h"
#include "working_files_commands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelvano::collections {

WorkingFilesTopBar::WorkingFilesTopBar(const reading::CommandBinder& commands,
                                       reading::DocumentViewer* viewer,
                                       dialogs::UserDialogs* dialogs, QWidget* parent)
    : QFrame(parent), listHeader_(new QLabel(this)) {
    QHBoxLayout* row = reading::shapeTopBar(*this);
    reading::giveCommandIcons(commands.addAll(reading::CommandPlace::TopBar, this),
                              workingFilesCommands());

    listHeader_->setObjectName(QStringLiteral("StaticText1"));
    listHeader_->setAlignment(Qt::AlignCenter);
    QFont bold = listHeader_->font();
    bold.setBold(true);
    listHeader_->setFont(bold);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(listHeader_);
    column->addWidget(new reading::FormatBar(viewer, dialogs, this));
    row->addSpacing(8);
    row->addLayout(column);
    // The stretch keeps the commands and the column at the left as the bar widens.
    row->addStretch(1);
}

} // namespace pelvano::collections
