#include "settings/apply_section_colours.h"

#include "settings/appearance_settings.h"

#include <QWidget>

namespace pelvano::settings {
namespace {

void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

// A colour set on the window passes to every child that has none of its own, and shows
// through a child that does not fill its background.
void keepColour(QWidget& bar) {
    setPaletteColour(bar, QPalette::Window, bar.palette().color(QPalette::Window));
    bar.setAutoFillBackground(true);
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

void applySectionColours(content::Section section, const reading::ColourTargets& targets,
                         const AppearanceSettings& colours) {
    for (QWidget* bar : targets.keptBars)
        keepColour(*bar);
    for (const reading::ColourTarget& target : targets.coloured) {
        if (const std::optional<QColor> colour = colours.roleColour(section, target.role))
            paint(*target.control, target.role, *colour);
    }
}

} // namespace pelvano::settings
