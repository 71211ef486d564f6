#include "panel_status_bar.h"

#include <QLabel>

#include <algorithm>

namespace pelvano::reading {
namespace {

constexpr int kNarrowestPanel = 16;

} // namespace

PanelStatusBar::PanelStatusBar(std::initializer_list<int> widths, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    int index = 0;
    for (const int width : widths) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(index));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        // Each panel is its width where the bar has room, the last one takes the rest; on a
        // narrow screen they share the bar in proportion to their widths.
        const bool last = index == static_cast<int>(widths.size()) - 1;
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        panel->setMinimumWidth(std::min(width, kNarrowestPanel));
        if (!last)
            panel->setMaximumWidth(width);
        addWidget(panel, width);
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
