/*
 * Lets mouse input pass through the icon and hands subclasses a round-capped pen of the shared
 * width.
 */
#include "ui/AnimatableView.h"

#include <QPen>

AnimatableView::AnimatableView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPen AnimatableView::strokePen(const QColor& colour) const
{
    QPen pen(colour, lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}
