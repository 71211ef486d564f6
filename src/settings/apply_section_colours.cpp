#include "settings/apply_section_colours.h"

#include "settings/appearance_settings.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace pelvano::settings {
namespace {

QList<QWidget*> controlsNamed(QWidget& window, const char* name) {
    const QString objectName = QString::fromUtf8(name);
    if (objectName == window.objectName())
        return {&window};
    return window.findChildren<QWidget*>(objectName);
}

void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

// A colour set on the window passes to every child that has none of its own, and shows
// through a child that does not fill its background; the window's bars that take no colour
// are given the one they show now, filled, so that they keep it.
void keepBarColours(QWidget& window, std::span<const ColourTarget> targets) {
    const auto targeted = [targets](const QWidget* bar) {
        return std::ranges::any_of(targets, [bar](const ColourTarget& target) {
            return bar->objectName() == QString::fromUtf8(target.objectName);
        });
    };
    for (QWidget* bar : window.findChildren<QWidget*>()) {
        const bool isBar = qobject_cast<QMenuBar*>(bar) || qobject_cast<QToolBar*>(bar) ||
                           qobject_cast<QStatusBar*>(bar);
        if (isBar && !targeted(bar)) {
            setPaletteColour(*bar, QPalette::Window, bar->palette().color(QPalette::Window));
            bar->setAutoFillBackground(true);
        }
    }
}

void paint(QWidget& control, ColourRole role, const QColor& colour) {
    switch (role) {
    case ColourRole::Viewer:
    case ColourRole::Tree:
    case ColourRole::List:
        setPaletteColour(control, QPalette::Base, colour);
        return;
    case ColourRole::Bar:
    case ColourRole::Title:
        control.setAutoFillBackground(true);
        setPaletteColour(control, QPalette::Window, colour);
        return;
    case ColourRole::Background:
        setPaletteColour(control, QPalette::Window, colour);
        return;
    }
}

} // namespace

void ApplySectionColours(QWidget& window, content::Section section,
                         std::span<const ColourTarget> targets, const AppearanceSettings& colours) {
    keepBarColours(window, targets);
    for (const ColourTarget& target : targets) {
        const std::optional<QColor> colour = colours.roleColour(section, target.role);
        if (!colour)
            continue;
        for (QWidget* control : controlsNamed(window, target.objectName))
            paint(*control, target.role, *colour);
    }
}

} // namespace pelvano::settings
