#include "ui/CustomImageView.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace {

// Draws the view's own drawing cut to the round shape, then the border. Qt draws the
// view into the source before this runs, so nothing is painted from inside a paint. It
// is an opacity effect too: a view has one effect, and a photo that fades (a chat run's
// hidden photos) keeps its shape.
class RoundClipEffect : public QGraphicsOpacityEffect {
public:
    explicit RoundClipEffect(CustomImageView* shape)
        : shape(shape)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        if (!shape || opacity() <= 0)
            return;
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        if (source.isNull())
            return;
        const qreal ratio = source.devicePixelRatio();
        const QRectF bounds(QPointF(0, 0), QSizeF(source.size()) / ratio);
        const qreal radius = shape->cornerRadius();
        QPainterPath outline;
        outline.addRoundedRect(bounds, radius, radius);
        // A clip path would cut the edge pixel by pixel; the shape's own edge is smooth.
        QImage clipped(source.size(), QImage::Format_ARGB32_Premultiplied);
        clipped.setDevicePixelRatio(ratio);
        clipped.fill(Qt::transparent);
        {
            QPainter shaper(&clipped);
            shaper.setRenderHint(QPainter::Antialiasing);
            shaper.fillPath(outline, Qt::white);
            shaper.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shaper.drawPixmap(QPointF(0, 0), source);
        }
        painter->save();
        painter->setOpacity(painter->opacity() * opacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawImage(QPointF(offset), clipped);
        const qreal border = shape->outlineWidth();
        if (border > 0) {
            const qreal inset = border / 2;
            painter->setPen(QPen(Qt::white, border));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(
                bounds.translated(offset).adjusted(inset, inset, -inset, -inset), radius - inset,
                radius - inset);
        }
        painter->restore();
    }

private:
    QPointer<CustomImageView> shape;
};

} // namespace

CustomImageView::CustomImageView(QWidget* target)
    : CustomImageView(target, borderWidth, false)
{
}

CustomImageView::CustomImageView(QWidget* target, qreal border, bool halfHeight)
    : QObject(target)
    , view(target)
    , border(border)
    , halfHeight(halfHeight)
{
    // A mask would cut the edge pixel by pixel; the drawing is clipped instead.
    target->clearMask();
    // The view may already fade through an opacity effect: the round one takes its level.
    qreal opacity = 1;
    if (auto* fading = qobject_cast<QGraphicsOpacityEffect*>(target->graphicsEffect()))
        opacity = fading->opacity();
    auto* effect = new RoundClipEffect(this);
    effect->setOpacity(opacity);
    target->setGraphicsEffect(effect);
}

qreal CustomImageView::cornerRadius() const
{
    if (!view)
        return 0;
    return (halfHeight ? view->height() : qMin(view->width(), view->height())) / 2.0;
}
