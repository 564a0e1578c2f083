#include "ui/ShadowLayer.h"

#include "ui/WidgetAttachment.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <cmath>
#include <qdrawutil.h>

namespace {

const char* const layerProperty = "tavroShadowLayer";

// The straight middle of a nine-slice picture, stretched to any length.
constexpr int middle = 2;
// Blurs up to this radius are drawn at full size.
constexpr int widestSharpBlur = 24;

struct TileKey {
    int blur;
    int corner;
    QRgb colour;
    QSize shape; // the rounded rectangle the shadow is cast by
    bool operator==(const TileKey&) const = default;
};

size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(
        seed, key.blur, key.corner, key.colour, key.shape.width(), key.shape.height());
}

// A shadow picture; a wide blur's is kept at the size it was drawn, scale times smaller
// than it is painted.
struct Tile {
    QPixmap pixmap;
    qreal scale = 1;
};

// The shadow of the key's rounded rectangle, blurred by Qt's own drop-shadow filter, on a
// margin of blur pixels all round; none of it lies under the rectangle.
Tile renderTile(const TileKey& key)
{
    const QSize size = key.shape + QSize(2 * key.blur, 2 * key.blur);
    QPainterPath shape;
    shape.addRoundedRect(
        QRectF(QPointF(key.blur, key.blur), QSizeF(key.shape)), key.corner, key.corner);
    // A wide blur is as smooth drawn small and enlarged, at a fraction of the work; it is
    // enlarged as it is painted, so that only the small picture is kept.
    const qreal scale = std::max<qreal>(1, key.blur / qreal(widestSharpBlur));
    const QSize small((QSizeF(size) / scale).toSize().expandedTo(QSize(1, 1)));
    QTransform shrink;
    shrink.scale(qreal(small.width()) / size.width(), qreal(small.height()) / size.height());
    QImage tile;
    {
        // The rectangle stands left of the picture, and only its shadow is kept.
        const int aside = small.width();
        QImage both(small.width() + aside, small.height(), QImage::Format_ARGB32_Premultiplied);
        both.fill(Qt::transparent);
        QGraphicsScene scene(QRectF(both.rect()));
        auto* item = scene.addPath(shrink.map(shape), Qt::NoPen, QBrush(Qt::black));
        auto* effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(key.blur / scale);
        effect->setOffset(aside, 0);
        effect->setColor(QColor::fromRgba(key.colour));
        item->setGraphicsEffect(effect);
        QPainter painter(&both);
        scene.render(&painter, QRectF(both.rect()), QRectF(both.rect()));
        painter.end();
        tile = both.copy(aside, 0, small.width(), small.height());
    }
    // The rectangle's own fill goes: only what lies around it is shadow.
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(shrink.map(shape), Qt::black);
    painter.end();
    return { QPixmap::fromImage(std::move(tile)), qreal(size.width()) / small.width() };
}

const Tile& tileFor(const TileKey& key)
{
    static QHash<TileKey, Tile> tiles;
    auto it = tiles.find(key);
    if (it == tiles.end())
        it = tiles.insert(key, renderTile(key));
    return *it;
}

} // namespace

ShadowLayer::ShadowLayer(QWidget* target)
    : QWidget(target->parentWidget())
    , target(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

ShadowLayer* ShadowLayer::of(QWidget* target)
{
    return WidgetAttachment::of<ShadowLayer>(
        target, layerProperty, [](QWidget* widget) { return new ShadowLayer(widget); });
}

ShadowLayer* ShadowLayer::find(const QWidget* target)
{
    return WidgetAttachment::find<ShadowLayer>(target, layerProperty);
}

void ShadowLayer::remove(QWidget* target)
{
    if (ShadowLayer* layer = find(target)) {
        target->removeEventFilter(layer);
        target->setProperty(layerProperty, QVariant());
        delete layer;
    }
}

void ShadowLayer::setLook(const Look& look)
{
    if (look == current)
        return;
    current = look;
    follow();
    update();
}

int ShadowLayer::margin() const
{
    return int(std::ceil(std::max<qreal>(0, current.blurRadius)));
}

void ShadowLayer::follow()
{
    if (!target)
        return;
    QWidget* parent = target->parentWidget();
    if (parentWidget() != parent)
        setParent(parent); // hides this layer
    if (!parent)
        return;
    const int m = margin();
    setGeometry(target->geometry().adjusted(-m, -m, m, m).translated(current.offset.toPoint()));
    stackUnder(target);
    setVisible(!target->isHidden());
}

bool ShadowLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShadowLayer::paintEvent(QPaintEvent*)
{
    if (!target || !current.colour.isValid() || current.colour.alpha() == 0)
        return;
    const int blur = margin();
    const QSize size = target->size();
    if (size.isEmpty())
        return;
    const int corner = int(std::clamp<qreal>(
        std::round(current.cornerRadius), 0, std::min(size.width(), size.height()) / 2));
    // A side long enough is drawn from a picture whose corners hold the blur both ways
    // and whose straight middle is stretched; a shorter side takes its own length.
    const int inner = std::max(corner, blur);
    const int full = 2 * inner + middle;
    const QSize shape(std::min(size.width(), full), std::min(size.height(), full));
    const TileKey key { blur, corner, current.colour.rgba(), shape };
    const Tile& tile = tileFor(key);
    const QSize drawn = shape + QSize(2 * blur, 2 * blur);
    const int edgeX = size.width() < full ? drawn.width() / 2 : blur + inner;
    const int edgeY = size.height() < full ? drawn.height() / 2 : blur + inner;
    QPainter painter(this);
    const QMargins edges(edgeX, edgeY, edgeX, edgeY);
    if (tile.scale == 1) {
        qDrawBorderPixmap(&painter, rect(), edges, tile.pixmap);
        return;
    }
    const int smallX = qRound(qreal(edgeX) * tile.pixmap.width() / drawn.width());
    const int smallY = qRound(qreal(edgeY) * tile.pixmap.height() / drawn.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, rect(), edges, tile.pixmap, tile.pixmap.rect(),
        QMargins(smallX, smallY, smallX, smallY));
}
