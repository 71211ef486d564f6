/*
 * Builds the launcher page: a fixed 200-px column layout that receives buttons through addButton,
 * and a stretching side with the logo above the banner label. paintEvent draws a diagonal blue
 * gradient, two translucent swooshes along the bottom, and a rounded dark panel behind the button
 * column. The style sheet set on the page styles every button added later, since the buttons
 * become its descendants.
 */
#include "navigation_page.h"

#include "logo.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace pelvano::app {

namespace {

constexpr int kButtonColumnWidth = 200;
constexpr int kMargin = 12;

// Applies to any QAbstractButton below the page. The focus rule gives keyboard users a gold
// border.
constexpr const char* kButtonStyle = R"(
QAbstractButton {
    color: white; background: rgba(255, 255, 255, 28); text-align: left;
    border: 1px solid rgba(255, 255, 255, 70); border-radius: 4px;
    padding: 3px 10px; font-weight: bold;
}
QAbstractButton:hover { background: rgba(255, 255, 255, 70); }
QAbstractButton:pressed { background: rgba(10, 30, 70, 140); }
QAbstractButton:focus { border: 1px solid rgb(255, 220, 120); }
)";

QLabel* makeBannerLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("BannerLabel"));
    // Word wrap lets a long banner break over lines instead of widening the page past the
    // launcher's fixed client width.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 13pt; font-weight: bold;"));
    return label;
}

void paintSwoosh(QPainter& painter, const QRectF& area, qreal height, int alpha) {
    QPainterPath swoosh;
    swoosh.moveTo(area.left(), area.bottom() - height);
    // The control points use widths measured from x = 0; this matches because the area is the
    // widget's own rect, which starts at 0. The curve rises above the base height near the left
    // and dips below it near the right.
    swoosh.cubicTo(area.width() * 0.35, area.bottom() - height * 2.2, area.width() * 0.7,
                   area.bottom() + height * 0.4, area.right(), area.bottom() - height * 1.4);
    // The path closes along the bottom edge, so the fill covers everything below the curve.
    swoosh.lineTo(area.bottomRight());
    swoosh.lineTo(area.bottomLeft());
    swoosh.closeSubpath();
    painter.fillPath(swoosh, QColor(255, 255, 255, alpha));
}

} // namespace

NavigationPage::NavigationPage(const QString& bannerText, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NavigationPage"));
    setStyleSheet(QString::fromLatin1(kButtonStyle));

    auto* column = new QWidget(this);
    column->setFixedWidth(kButtonColumnWidth);
    buttons_ = new QVBoxLayout(column);
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->setSpacing(5);

    // The stretches above and below keep the logo and banner vertically centred whatever the page
    // height.
    auto* identity = new QVBoxLayout;
    identity->addStretch();
    identity->addWidget(new Logo(104, this), 0, Qt::AlignHCenter);
    identity->addSpacing(10);
    identity->addWidget(makeBannerLabel(bannerText, this));
    identity->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // The spacing is twice the margin: 24 px between the button column and the identity side.
    // Stretch 1 gives all spare width to the identity side, because the column's width is fixed.
    layout->setSpacing(kMargin * 2);
    layout->addWidget(column);
    layout->addLayout(identity, 1);
}

void NavigationPage::addButton(QAbstractButton* button) {
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(28);
    // With an expanding policy and a 28-px minimum, the buttons share the column's height evenly
    // instead of bunching at the top.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    buttons_->addWidget(button);
}

void NavigationPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(11, 37, 84));
    sky.setColorAt(0.55, QColor(28, 84, 156));
    sky.setColorAt(1, QColor(64, 140, 200));
    painter.fillRect(area, sky);
    // The wider, fainter swoosh (22% of the height, alpha 22) is drawn first. The narrower one
    // (12%, alpha 30) overlaps it, so the band near the bottom is the brightest.
    paintSwoosh(painter, area, area.height() * 0.22, 22);
    paintSwoosh(painter, area, area.height() * 0.12, 30);
    // The panel extends half a margin beyond the column on each side. The column spans x 12 to
    // 212, and the panel spans x 6 to 218 and runs from 6 px below the top to 6 px above the
    // bottom.
    const QRectF column(kMargin / 2.0, kMargin / 2.0, kButtonColumnWidth + kMargin,
                        area.height() - kMargin);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(column, 6, 6);
}

} // namespace pelvano::app
