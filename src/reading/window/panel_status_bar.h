#pragma once

#include <QStatusBar>

#include <initializer_list>
#include <vector>

class QLabel;

namespace pelvano::reading {

// A status bar of text panels of given widths, numbered from 0; the last panel takes the
// rest of the width. On a bar narrower than their sum all panels shrink in proportion.
class PanelStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    PanelStatusBar(std::initializer_list<int> widths, QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

private:
    std::vector<QLabel*> panels_;
};

} // namespace pelvano::reading
