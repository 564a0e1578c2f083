#include "ui/AppStyle.h"

#include "ui/AppColors.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTimer>

namespace {
// How long a scroll indicator stays after the content last moved.
constexpr qint64 indicatorShownMs = 900;
const char* const shownAtProperty = "tavroIndicatorShownAt";
const char* const fadePendingProperty = "tavroIndicatorFadePending";

QPixmap chevron(int side, bool pointsLeft, qreal ratio)
{
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::navy(), side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal tip = pointsLeft ? side * 0.36 : side * 0.64;
    const qreal tail = pointsLeft ? side * 0.62 : side * 0.38;
    QPainterPath path;
    path.moveTo(tail, side * 0.22);
    path.lineTo(tip, side * 0.5);
    path.lineTo(tail, side * 0.78);
    painter.drawPath(path);
    return pixmap;
}

QIcon chevronIcon(bool pointsLeft)
{
    QIcon icon;
    for (int side : { 16, 24, 32 }) {
        icon.addPixmap(chevron(side, pointsLeft, 1.0));
        icon.addPixmap(chevron(side, pointsLeft, 2.0));
    }
    return icon;
}
} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void AppStyle::install()
{
    if (!qApp || qobject_cast<AppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle);
}

int AppStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollView_ScrollBarOverlap:
        return scrollIndicatorWidth;
    case PM_ScrollBarSliderMin:
        return 36;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int AppStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const
{
    switch (hint) {
    case SH_ScrollBar_Transient:
        return 1;
    case SH_ScrollBar_ContextMenu:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl subControl, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // No arrow buttons: the whole bar is track, and the thumb's length shows how much
    // of the content is in view.
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect track = bar->rect;
    const int length = horizontal ? track.width() : track.height();
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int thumb = length;
    if (range > 0) {
        thumb = int(qint64(length) * bar->pageStep / (range + bar->pageStep));
        thumb = qBound(pixelMetric(PM_ScrollBarSliderMin, option, widget), thumb, length);
    }
    const int start = QStyle::sliderPositionFromValue(
        bar->minimum, bar->maximum, bar->sliderPosition, length - thumb, bar->upsideDown);
    const QRect slider = horizontal ? QRect(track.x() + start, track.y(), thumb, track.height())
                                    : QRect(track.x(), track.y() + start, track.width(), thumb);
    switch (subControl) {
    case SC_ScrollBarSlider:
        return visualRect(bar->direction, track, slider);
    case SC_ScrollBarGroove:
        return track;
    case SC_ScrollBarSubPage:
        return visualRect(bar->direction, track,
            horizontal ? QRect(track.x(), track.y(), start, track.height())
                       : QRect(track.x(), track.y(), track.width(), start));
    case SC_ScrollBarAddPage: {
        const int end = start + thumb;
        return visualRect(bar->direction, track,
            horizontal ? QRect(track.x() + end, track.y(), length - end, track.height())
                       : QRect(track.x(), track.y() + end, track.width(), length - end));
    }
    default:
        return {};
    }
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An indicator, shown while the content moves and a moment after, then gone.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto* bar = const_cast<QWidget*>(widget);
    const bool active = option->state & (State_On | State_Sunken | State_MouseOver);
    if (bar && active) {
        bar->setProperty(shownAtProperty, now);
        // One pending repaint at a time lets the indicator go once the content rests.
        if (!bar->property(fadePendingProperty).toBool()) {
            bar->setProperty(fadePendingProperty, true);
            QTimer::singleShot(indicatorShownMs + 20, bar, [bar] {
                bar->setProperty(fadePendingProperty, false);
                bar->update();
            });
        }
    }
    const qint64 shownAt = bar ? bar->property(shownAtProperty).toLongLong() : now;
    if (!active && now - shownAt > indicatorShownMs)
        return;
    const QRect thumb
        = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    if (thumb.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 110));
    const qreal radius = qMin(thumb.width(), thumb.height()) / 2.0;
    painter->drawRoundedRect(QRectF(thumb), radius, radius);
    painter->restore();
}

QIcon AppStyle::standardIcon(
    StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    switch (pixmap) {
    case SP_ArrowLeft:
    case SP_ArrowBack:
        return chevronIcon(true);
    case SP_ArrowRight:
    case SP_ArrowForward:
        return chevronIcon(false);
    default:
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
}
