/*
 * Status bar made of sunken label panels, one per given width, from left to right. Every panel but
 * the last has a fixed width; the last gets at least its width and all the stretch. Text is set
 * and read by panel index. An index out of range is ignored when setting and gives empty text when
 * reading.
 */
#include "reading/panel_status_bar.h"

#include <QLabel>

namespace pelvano::reading {

PanelStatusBar::PanelStatusBar(std::initializer_list<int> widths, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    int index = 0;
    for (const int width : widths) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(index));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        // With widths {80, 120, 200}, panels 0 and 1 are fixed and panel 2 grows from 200.
        const bool last = index == static_cast<int>(widths.size()) - 1;
        if (last)
            panel->setMinimumWidth(width);
        else
            panel->setFixedWidth(width);
        addWidget(panel, last ? 1 : 0);
        panels_.push_back(panel);
        ++index;
    }
}

void PanelStatusBar::setPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < panelCount())
        panels_[static_cast<size_t>(panel)]->setText(text);
}

QString PanelStatusBar::panelText(int panel) const {
    if (panel < 0 || panel >= panelCount())
        return {};
    return panels_[static_cast<size_t>(panel)]->text();
}

} // namespace pelvano::reading
