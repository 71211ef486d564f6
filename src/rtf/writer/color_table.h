#pragma once

#include <QColor>
#include <QList>

namespace pelvano::rtf {

class RtfOutput;

// The colours a document uses; index 0 is the automatic colour, the others follow in order
// of first use.
class ColorTable {
public:
    // 0 for an invalid colour.
    int index(const QColor& color);
    bool isEmpty() const { return colors.isEmpty(); }
    void write(RtfOutput& out) const;

private:
    QList<QRgb> colors;
};

} // namespace pelvano::rtf
