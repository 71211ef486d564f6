#pragma once

#include "settings/colour_value.h"

#include <QComboBox>

#include <functional>
#include <optional>

namespace pelvano::settings {

// Asks the user for a colour, starting from `initial`; none when cancelled.
using ColourChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;
// The platform colour chooser.
ColourChooser platformColourChooser();

// A colour box: a custom entry first, then the standard, extended and system colours, each
// with a swatch. A value not among them is shown in the custom entry; choosing that entry
// asks the chooser for any colour.
class ColourBox final : public QComboBox {
    Q_OBJECT
public:
    ColourBox(const char* name, ColourChooser chooser, QWidget* parent = nullptr);
    ColourBox(const ColourBox&) = delete;
    ColourBox& operator=(const ColourBox&) = delete;

    ColourValue value() const { return value_; }
    void setValue(ColourValue value);

signals:
    // The user chose a colour (not sent by setValue).
    void valueChosen(ColourValue value);

private:
    void entryActivated(int index);
    void setCustomValue(ColourValue value);

    ColourChooser chooser_;
    ColourValue value_ = 0;
};

} // namespace pelvano::settings
