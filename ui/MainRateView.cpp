/*
 * Draws a row of stars on top of a widget by filtering its paint events, without subclassing it.
 * The setters store a value and ask the widget to repaint, and the filter then lets the widget
 * paint before paintStars runs. Images are loaded in awakeFromNib at the size set by then; a later
 * size only scales them into the new boxes.
 */
#include "ui/MainRateView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace {

QPainterPath starShape(const QRectF& box)
{
    QPainterPath path;
    const QPointF c = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    // Ten points, 36 degrees apart, alternate between the tips and the notches. The first is at
    // -90 degrees, which is straight up because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

MainRateView::MainRateView(QWidget* view)
    : QObject(view)
    , filledColor(AppColors::amber())
    , target(view)
{
    // The view must not be null here; as the parent it also owns this object.
    view->installEventFilter(this);
}

void MainRateView::setStarsize(qreal points)
{
    size = points;
    if (target) {
        target->updateGeometry();
        target->update();
    }
}

void MainRateView::setRating(double rating)
{
    value = rating;
    if (target)
        target->update();
}

void MainRateView::awakeFromNib()
{
    setStarsize(size);
    updateOnTouch = false;
    filledColor = AppColors::fromHex(QStringLiteral("#F9B300"));
    emptyImage
        = ImageAssets::pixmap(QStringLiteral("empty-star"), QSize(qRound(size), qRound(size)));
    filledImage
        = ImageAssets::pixmap(QStringLiteral("filled-star"), QSize(qRound(size), qRound(size)));
    if (target) {
        target->setAutoFillBackground(false);
        target->update();
    }
}

QSizeF MainRateView::starsArea() const
{
    // Margins lie only between stars: at size 13 the row is 5 * 13 + 4 * 5 = 85 wide.
    return { totalStars * size + (totalStars - 1) * starMargin, size };
}

bool MainRateView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != target || event->type() != QEvent::Paint)
        return false;
    // The widget paints itself first; the stars go on top.
    static_cast<QObject*>(target.data())->event(event);
    paintStars();
    // Calling event() directly bypasses the event filters, so it does not come back here.
    // Returning true then keeps Qt from delivering the same paint again and covering the stars.
    return true;
}

void MainRateView::paintStars()
{
    QPainter p(target);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = target->layoutDirection() == Qt::RightToLeft;
    const qreal top = (target->height() - size) / 2;
    for (int i = 0; i < totalStars; ++i) {
        // Stars fill from the reading side.
        const qreal x
            = rtl ? target->width() - (i + 1) * size - i * starMargin : i * (size + starMargin);
        const QRectF box(x, top, size, size);
        // A rating of 3.5 gives 1, 1, 1, 0.5 and 0; the bounds also hold ratings below 0 or above
        // 5.
        const qreal fill = qBound(0.0, value - i, 1.0);
        const QPainterPath shape = starShape(box);
        if (!emptyImage.isNull())
            p.drawPixmap(box.toRect(), emptyImage);
        else
            p.strokePath(shape, QPen(filledColor, 1));
        if (fill <= 0)
            continue;
        // Restoring afterwards drops the clip, which would otherwise cut off the next star.
        p.save();
        const qreal w = box.width() * fill;
        p.setClipRect(rtl ? QRectF(box.right() - w, box.top(), w, box.height())
                          : QRectF(box.left(), box.top(), w, box.height()));
        if (!filledImage.isNull())
            p.drawPixmap(box.toRect(), filledImage);
        else
            p.fillPath(shape, filledColor);
        p.restore();
    }
}
