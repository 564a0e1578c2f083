/*
 * Fills the widget with a vertical two-colour gradient, built at each paint from the current
 * height; the setters store a colour and ask for a repaint.
 */
#include "ui/GradientView.h"

#include "ui/AppColors.h"

#include <QLinearGradient>
#include <QPainter>

GradientView::GradientView(QWidget* parent)
    : QWidget(parent)
    , start(AppColors::fromHex(QStringLiteral("3DA0D8")))
    , end(AppColors::fromHex(QStringLiteral("0077BB")))
{
    // The default start colour is 37% opaque; setStartColor() replaces this alpha too.
    start.setAlphaF(0.37f);
}

void GradientView::setStartColor(const QColor& colour)
{
    start = colour;
    update();
}

void GradientView::setEndColor(const QColor& colour)
{
    end = colour;
    update();
}

void GradientView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter.fillRect(rect(), gradient);
}
