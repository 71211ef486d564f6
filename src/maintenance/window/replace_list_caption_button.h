#pragma once

#include <QPushButton>

namespace pelvano::maintenance {

// A push button whose caption breaks at its spaces onto as many lines as its longest word
// needs, so a caption laid out with a run of blanks shows on two lines and keeps its text.
class WrappedCaptionButton final : public QPushButton {
    Q_OBJECT
public:
    explicit WrappedCaptionButton(const QString& caption, QWidget* parent = nullptr);
    WrappedCaptionButton(const WrappedCaptionButton&) = delete;
    WrappedCaptionButton& operator=(const WrappedCaptionButton&) = delete;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption's extent when wrapped at the width of its longest word.
    QRect wrappedBounds() const;
};

} // namespace pelvano::maintenance
