/*
 * Turns the integer corner style into a set of corners and hands it, with a radius, to the
 * widget's ViewStyle. This happens on each style change and each resize.
 */
#include "ui/RoundedView.h"

#include "ui/ViewStyle.h"

RoundedView::RoundedView(QWidget* parent)
    : QWidget(parent)
{
}

void RoundedView::setCornerStyle(int value)
{
    style = value;
    applyRounding();
    update();
}

qreal RoundedView::effectiveRadius() const
{
    // A radius of 0 counts as unset: 10 stays 10, while 0 becomes 24.
    const ViewStyle* viewStyle = ViewStyle::find(this);
    const qreal radius = viewStyle ? viewStyle->cornerRadius() : 0;
    return radius != 0 ? radius : 24;
}

void RoundedView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ViewStyle::of(this)->setClipsToBounds(true);
    applyRounding();
}

void RoundedView::applyRounding()
{
    corners = viewTypeForCornerStyle(style);
    // A type other than Top or Bottom keeps all four corners rounded.
    ViewStyle::Corners mask = ViewStyle::AllCorners;
    if (corners == ViewType::Top)
        mask = ViewStyle::TopLeft | ViewStyle::TopRight;
    else if (corners == ViewType::Bottom)
        mask = ViewStyle::BottomLeft | ViewStyle::BottomRight;
    ViewStyle::of(this)->roundCorners(mask, effectiveRadius());
}
