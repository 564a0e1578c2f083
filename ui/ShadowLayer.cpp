#include "ui/ShadowLayer.h"

#include "ui/WidgetAttachment.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <cmath>
#include <qdrawutil.h>

// The blur of Qt's drop-shadow filter; Qt Widgets exports it for Qt's own modules.
void qt_blurImage(QPainter* painter, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
    int transposed = 0);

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

Tile renderTile(const TileKey& key)
{
    QImage tile = ShadowLayer::renderShadow(key.shape, key.blur, key.corner, key.colour);
    const qreal scale = qreal(key.shape.width() + 2 * key.blur) / tile.width();
    return { QPixmap::fromImage(std::move(tile)), scale };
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

QImage ShadowLayer::renderShadow(QSize shape, int blur, int corner, QRgb colour)
{
    const QSize size = shape + QSize(2 * blur, 2 * blur);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(blur, blur), QSizeF(shape)), corner, corner);
    // A wide blur is as smooth drawn small and enlarged, at a fraction of the work; it is
    // enlarged as it is painted, so that only the small picture is kept.
    const qreal scale = std::max<qreal>(1, blur / qreal(widestSharpBlur));
    const QSize small((QSizeF(size) / scale).toSize().expandedTo(QSize(1, 1)));
    QTransform shrink;
    shrink.scale(qreal(small.width()) / size.width(), qreal(small.height()) / size.height());
    const QPainterPath drawn = shrink.map(outline);
    const qreal radius = blur / scale;
    // The rectangle is blurred in a picture as large as the blur's reach. From a radius of
    // 4 on, Qt's blur halves the picture by pairs of pixels counted from its top left and
    // enlarges it back from each pixel's neighbours, so the picture reaches a pair further
    // left, and its pairs are those of the picture Qt's drop-shadow effect blurred (which
    // began at the rectangle's own left edge, a tile's width to the left): the tiles stay
    // as that effect drew them.
    const QRectF bounds = drawn.controlPointRect();
    QRect reach = bounds.adjusted(-radius, -radius, radius, radius).toAlignedRect();
    const int effectLeft = int(std::floor(bounds.left())) - small.width();
    reach.setLeft(reach.left() - 2 - ((reach.left() - effectLeft) & 1));
    QImage blurred(reach.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QImage alpha(reach.size(), QImage::Format_ARGB32_Premultiplied);
        alpha.fill(Qt::transparent);
        QPainter painter(&alpha);
        // Not antialiased, as the effect drew the rectangle it blurred.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.translate(-reach.topLeft());
        painter.drawPath(drawn);
        painter.end();
        painter.begin(&blurred);
        qt_blurImage(&painter, alpha, radius, false, true);
    }
    QImage tile = blurred.copy(QRect(-reach.topLeft(), small));
    blurred = QImage();
    QPainter painter(&tile);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tile.rect(), QColor::fromRgba(colour));
    // The rectangle's own fill goes: only what lies around it is shadow.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(drawn, Qt::black);
    painter.end();
    return tile;
}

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
