#pragma once

#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

namespace pelvano::app {

// The launcher's page: a painted background, the navigation buttons in a column on the
// left, the logo and the maker's banner label on the right.
class NavigationPage final : public QWidget {
    Q_OBJECT
public:
    explicit NavigationPage(const QString& bannerText, QWidget* parent = nullptr);
    NavigationPage(const NavigationPage&) = delete;
    NavigationPage& operator=(const NavigationPage&) = delete;

    void addButton(QAbstractButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* buttons_;
};

} // namespace pelvano::app
