#pragma once

#include <QWidget>

namespace pelvano::app {

// The program's emblem, drawn in code: a classical facade in a gold medallion.
class Logo final : public QWidget {
    Q_OBJECT
public:
    explicit Logo(int size, QWidget* parent = nullptr);
    Logo(const Logo&) = delete;
    Logo& operator=(const Logo&) = delete;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pelvano::app
