/*
 * Draws five stars in a row, each in grey first and then in amber clipped to the share that the
 * rating covers, and turns clicks into whole-star ratings. setRating accepts fractions and only
 * repaints, while clicks go through rate, which rounds, stores and emits. Painting and hit testing
 * use the same pitch, starSize + starMargin, and the same mirroring for right-to-left, so they
 * must change together.
 */
#include "trips/TripStarsView.h"

#include "ui/AppColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {
QPainterPath star(const QRectF& box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    const double outer = box.width() / 2;
    const double inner = outer * 0.45;
    // Ten points 36 degrees apart, on the outer and inner radius by turns. Starting at -90 puts
    // the first tip straight up, as y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF p(
            centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}
} // namespace

TripStarsView::TripStarsView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TripStarsView::setRating(double rating)
{
    value = std::clamp(rating, 0.0, 5.0);
    update();
}

QSize TripStarsView::sizeHint() const
{
    // Margins lie only between the stars: 5 * 24 + 4 * 3 = 132 wide with the default sizes.
    return { 5 * starSize + 4 * starMargin, starSize };
}

void TripStarsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < 5; ++i) {
        const int slot = rtl ? 4 - i : i;
        const QRectF box(slot * (starSize + starMargin), 0, starSize, starSize);
        const QPainterPath shape = star(box);
        p.fillPath(shape, AppColors::lightGray());
        // The covered share of star i: a rating of 3.5 gives 1 for stars 0 to 2, 0.5 for star 3
        // and 0 for star 4.
        const double fill = std::clamp(value - i, 0.0, 1.0);
        if (fill > 0) {
            p.save();
            QRectF part = box;
            part.setWidth(box.width() * fill);
            // Right-to-left stars fill from their right edge, so the clip keeps its width and
            // moves there.
            if (rtl)
                part.moveRight(box.right());
            p.setClipRect(part);
            p.fillPath(shape, AppColors::amber());
            p.restore();
        }
    }
}

void TripStarsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!editable)
        return;
    // The gap after a star counts as that star: with a pitch of 27, x = 25 is still slot 0. A
    // release beyond the row, such as x = 140, gives 5 and is clamped to 4.
    int slot = int(event->position().x()) / (starSize + starMargin);
    slot = std::clamp(slot, 0, 4);
    rate((layoutDirection() == Qt::RightToLeft ? 4 - slot : slot) + 1);
}

void TripStarsView::rate(double stars)
{
    // Checked here as well because writes to the rating property arrive without passing through
    // mouseReleaseEvent.
    if (!editable)
        return;
    // Zero stars cannot be given this way: 0.4 rounds to 0 and is raised to 1. The signal below is
    // sent even when the same star is chosen again.
    const int whole = std::clamp(int(std::lround(stars)), 1, 5);
    setRating(whole);
    Q_EMIT ratingChanged(whole);
}
