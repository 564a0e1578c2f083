#include "ui/CustomImageView.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

// Draws the view's picture inside the round shape, then the border over its edge.
class RoundClipEffect : public QGraphicsEffect {
public:
    RoundClipEffect(CustomImageView* owner, QObject* parent)
        : QGraphicsEffect(parent)
        , owner(owner)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        if (drawn.isNull() || !owner) {
            drawSource(painter);
            return;
        }
        const qreal ratio = drawn.devicePixelRatio();
        const QRectF bounds(QPointF(0, 0), QSizeF(drawn.size()) / ratio);
        const qreal radius = owner->cornerRadius();
        QPainterPath shape;
        shape.addRoundedRect(bounds, radius, radius);
        QImage clipped(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        clipped.setDevicePixelRatio(ratio);
        clipped.fill(Qt::transparent);
        {
            QPainter shaper(&clipped);
            shaper.setRenderHint(QPainter::Antialiasing);
            shaper.fillPath(shape, Qt::white);
            shaper.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shaper.drawPixmap(QPointF(0, 0), drawn);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(offset);
        painter->drawImage(QPointF(0, 0), clipped);
        const qreal border = owner->border();
        if (border > 0) {
            const qreal inset = border / 2;
            painter->setPen(QPen(Qt::white, border));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(
                bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
        }
        painter->restore();
    }

private:
    QPointer<CustomImageView> owner;
};

} // namespace

CustomImageView::CustomImageView(QWidget* target)
    : CustomImageView(target, borderWidth, false)
{
}

CustomImageView::CustomImageView(QWidget* target, qreal border, bool halfHeight)
    : QObject(target)
    , view(target)
    , borderSize(border)
    , halfHeight(halfHeight)
{
    // A mask would cut the edge pixel by pixel; the drawing is clipped instead.
    target->clearMask();
    target->setGraphicsEffect(new RoundClipEffect(this, target));
    target->update();
}

qreal CustomImageView::cornerRadius() const
{
    if (!view)
        return 0;
    return (halfHeight ? view->height() : qMin(view->width(), view->height())) / 2.0;
}
