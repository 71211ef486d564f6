#pragma once

#include "app/help_contents.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace pelvano::app {

// The help index: the headings in alphabetical order, narrowed to those containing the
// text of the filter field.
class HelpIndexPanel final : public QWidget {
    Q_OBJECT
public:
    explicit HelpIndexPanel(QWidget* parent = nullptr);
    HelpIndexPanel(const HelpIndexPanel&) = delete;
    HelpIndexPanel& operator=(const HelpIndexPanel&) = delete;

    void setHeadings(const QList<HelpHeading>& headings);

signals:
    void headingChosen(int position);

private:
    void applyFilter(const QString& text);

    QLineEdit* filter_;
    QListWidget* list_;
};

} // namespace pelvano::app
