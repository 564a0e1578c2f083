#include "ui/ViewStyle.h"

#include "ui/ShadowLayer.h"
#include "ui/WidgetAttachment.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

const char* const styleProperty = "tavroViewStyle";

QPainterPath roundedPath(const QRectF& rect, ViewStyle::Corners corners, qreal radius)
{
    QPainterPath path;
    const qreal r = std::max<qreal>(0, std::min({ radius, rect.width() / 2, rect.height() / 2 }));
    if (r <= 0 || !corners) {
        path.addRect(rect);
        return path;
    }
    auto cornerRadius = [&](ViewStyle::Corner c) { return corners.testFlag(c) ? r : 0.0; };
    const qreal tl = cornerRadius(ViewStyle::TopLeft);
    const qreal tr = cornerRadius(ViewStyle::TopRight);
    const qreal bl = cornerRadius(ViewStyle::BottomLeft);
    const qreal br = cornerRadius(ViewStyle::BottomRight);
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0)
        path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

ViewStyle::ViewStyle(QWidget* view)
    : QObject(view)
    , view(view)
{
    view->installEventFilter(this);
}

ViewStyle* ViewStyle::of(QWidget* view)
{
    return WidgetAttachment::of<ViewStyle>(
        view, styleProperty, [](QWidget* widget) { return new ViewStyle(widget); });
}

ViewStyle* ViewStyle::find(const QWidget* view)
{
    return WidgetAttachment::find<ViewStyle>(view, styleProperty);
}

void ViewStyle::setCornerRadius(qreal value)
{
    radius = value;
    if (hasShadow())
        updateShadow();
    changed();
}

void ViewStyle::setBorderWidth(qreal value)
{
    border = value;
    changed();
}

void ViewStyle::setBorderColor(const std::optional<QColor>& colour)
{
    borderTint = colour;
    changed();
}

void ViewStyle::setRounded(bool rounded)
{
    setCornerRadius(rounded && view ? view->height() / 2.0 : 0);
}

void ViewStyle::setBackgroundColor(const std::optional<QColor>& colour)
{
    fill = colour;
    if (view)
        view->setAutoFillBackground(false);
    changed();
}

void ViewStyle::setClipsToBounds(bool value)
{
    clips = value;
    changed();
}

void ViewStyle::setShadowRadius(qreal value)
{
    clips = false;
    blur = value;
    updateShadow();
}

void ViewStyle::setShadowOpacity(float value)
{
    clips = false;
    opacity = value;
    updateShadow();
}

void ViewStyle::setShadowOffset(const QPointF& value)
{
    clips = false;
    offset = value;
    updateShadow();
}

void ViewStyle::setShadowColor(const std::optional<QColor>& colour)
{
    shadowTint = colour;
    if (colour)
        clips = false;
    updateShadow();
}

bool ViewStyle::hasShadow() const
{
    return shadowTint.has_value() && opacity > 0;
}

void ViewStyle::roundCorners(Corners corners, qreal cornerRadius)
{
    if (!view)
        return;
    maskedShape = roundedPath(QRectF(view->rect()), corners, cornerRadius);
    view->setMask(QRegion(maskedShape->toFillPolygon().toPolygon()));
    changed();
}

void ViewStyle::addCardShadow()
{
    shadowTint = QColor::fromRgbF(0.488f, 0.488f, 0.488f, 0.3f);
    opacity = 1;
    blur = 12;
    offset = QPointF(2, 2);
    updateShadow();
}

QPainterPath ViewStyle::shape() const
{
    if (maskedShape)
        return *maskedShape;
    return roundedPath(view ? QRectF(view->rect()) : QRectF(), AllCorners, radius);
}

void ViewStyle::paint(QPainter& painter) const
{
    if (!view || (!fill && !(border > 0 && borderTint)))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = shape();
    if (fill)
        painter.fillPath(path, *fill);
    if (border > 0 && borderTint) {
        // The border lies inside the shape, as a layer's border does.
        painter.setClipPath(path);
        QPen pen(*borderTint, border * 2);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

bool ViewStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view && event->type() == QEvent::Paint) {
        QPainter painter(view);
        paint(painter);
    }
    return QObject::eventFilter(watched, event);
}

void ViewStyle::updateShadow()
{
    if (!view)
        return;
    if (!hasShadow()) {
        ShadowLayer::remove(view);
        return;
    }
    QColor colour = *shadowTint;
    colour.setAlphaF(std::clamp<float>(colour.alphaF() * opacity, 0, 1));
    // A layer's shadow radius is about half of the blur radius Qt draws with.
    ShadowLayer::of(view)->setLook({ colour, blur * 2, offset, radius });
}

void ViewStyle::changed()
{
    if (view)
        view->update();
}
