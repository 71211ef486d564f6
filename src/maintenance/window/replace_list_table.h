#pragma once

#include <QTableView>

class QAbstractButton;

namespace pelvano::maintenance {

// The replacement list's grid: the header column 30 pixels wide, data columns 80 and
// resizable, "Sa/Sü" in the corner, cells edited in place with Tab to the next one.
class ReplaceListTable final : public QTableView {
    Q_OBJECT
public:
    explicit ReplaceListTable(QWidget* parent = nullptr);
    ReplaceListTable(const ReplaceListTable&) = delete;
    ReplaceListTable& operator=(const ReplaceListTable&) = delete;

    // The corner cell's text; the view's own corner button draws none.
    QString cornerText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* corner_ = nullptr;
};

} // namespace pelvano::maintenance
