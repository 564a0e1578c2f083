/*
 * Shows a tappable capsule with a white knob and a label, whose order and colour follow
 * isAvailable. A tap passes the opposite value to onTap and leaves isAvailable alone.
 * updateAppearance() puts the present state on screen by rebuilding the row, then slides both
 * parts from their old places.
 */
#include "ui/SwitchView.h"

#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/GestureHandler.h"
#include "ui/ImageView.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {

QImage knob(int diameter)
{
    // Drawn at double density: a diameter of 24 gives 48 by 48 pixels but is still painted in
    // units of 24. The half-unit inset keeps the smoothed edge inside the image.
    QImage image(diameter * 2, diameter * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(0.5, 0.5, diameter - 1, diameter - 1));
    return image;
}

} // namespace

SwitchView::SwitchView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    auto* contentLayout = new QHBoxLayout(contentView);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    capsule = new QWidget(contentView);
    contentLayout->addWidget(capsule);
    stackView = new QHBoxLayout(capsule);
    stackView->setContentsMargins(4, 3, 10, 3);
    stackView->setSpacing(6);

    imageView = new ImageView(capsule);
    imageView->setImage(knob(24));
    imageView->setFixedSize(24, 24);
    label = new QLabel(capsule);
    label->setFont(AppFont::font(AppFont::Weight::semiBold, 13));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    stackView->addWidget(label, 1);
    stackView->addWidget(imageView);

    ViewStyle::of(capsule)->setBackgroundColor(AppColors::slate());
    ViewStyle::of(capsule)->setRounded(true);
    (new GestureHandler([this] { viewTapped(); }))->addTo(this);
}

void SwitchView::viewTapped()
{
    // Without a handler a tap does nothing.
    if (onTap)
        onTap(!isAvailable);
}

void SwitchView::updateAppearance()
{
    ViewStyle::of(capsule)->setBackgroundColor(
        isAvailable ? AppColors::main() : AppColors::slate());
    // Noted before the row is rebuilt, as the layout is about to move both widgets.
    const QPoint knobWas = imageView->pos();
    const QPoint labelWas = label->pos();
    // This takes them out of the layout only; they remain children of the capsule and go back in
    // the new order.
    stackView->removeWidget(imageView);
    stackView->removeWidget(label);
    if (isAvailable) {
        stackView->addWidget(imageView);
        stackView->addWidget(label, 1);
        stackView->setContentsMargins(4, 3, 10, 3);
    } else {
        stackView->addWidget(label, 1);
        stackView->addWidget(imageView);
        stackView->setContentsMargins(10, 3, 4, 3);
    }
    // The knob and the label slide to their new ends over 0.3 s.
    stackView->activate();
    // The layout has already put both at their final places, so an unmoved knob means nothing to
    // animate, and a hidden capsule simply changes.
    if (!capsule->isVisible() || knobWas == imageView->pos())
        return;
    auto* slide = new QParallelAnimationGroup;
    for (const auto& [view, from] : { std::pair<QWidget*, QPoint>(imageView, knobWas),
             std::pair<QWidget*, QPoint>(label, labelWas) }) {
        auto* move = new QPropertyAnimation(view, "pos", slide);
        move->setDuration(300);
        move->setEasingCurve(QEasingCurve::InOutQuad);
        move->setStartValue(from);
        move->setEndValue(view->pos());
        slide->addAnimation(move);
    }
    Animations::run(slide, {});
}

void SwitchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Half the height makes the ends semicircles: a capsule 30 high, the 24 knob plus 3 above and
    // below, gets 15.
    ViewStyle::of(capsule)->setCornerRadius(capsule->height() / 2.0);
}
