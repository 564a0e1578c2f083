/*
 * Each resize queues a new styling pass, which gives the view's ViewStyle a translucent grey
 * shadow dropped 3 pixels.
 */
#include "ui/ShadowView.h"

#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/ViewStyle.h"

ShadowView::ShadowView(QWidget* parent)
    : QWidget(parent)
{
}

void ShadowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Dispatch::main([this] { setUpShadow(); }, this);
}

void ShadowView::setUpShadow()
{
    ViewStyle* style = ViewStyle::of(this);
    // Zero counts as unset: a caller's radius of 0 is replaced, a nonzero one stays.
    if (style->cornerRadius() == 0)
        style->setCornerRadius(7);
    QColor colour = AppColors::fromHex(QStringLiteral("EBEBEB"));
    colour.setAlphaF(0.8f);
    style->setShadowColor(colour);
    style->setShadowRadius(20);
    style->setShadowOpacity(1);
    style->setShadowOffset(QPointF(0, 3));
}
