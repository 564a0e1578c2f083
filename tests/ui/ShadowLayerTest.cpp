#include "ui/ShadowLayer.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The tile as Qt's drop-shadow effect draws it: the rectangle as a graphics-scene item,
// its shadow cast a tile's width to its right and cut out there, each blur wider than 24
// drawn that many times smaller.
QImage effectShadow(QSize shapeSize, int blur, int corner, QRgb colour)
{
    const QSize size = shapeSize + QSize(2 * blur, 2 * blur);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(blur, blur), QSizeF(shapeSize)), corner, corner);
    const qreal scale = std::max<qreal>(1, blur / qreal(24));
    const QSize small((QSizeF(size) / scale).toSize().expandedTo(QSize(1, 1)));
    QTransform shrink;
    shrink.scale(qreal(small.width()) / size.width(), qreal(small.height()) / size.height());
    QImage tile;
    {
        const int aside = small.width();
        QImage both(small.width() + aside, small.height(), QImage::Format_ARGB32_Premultiplied);
        both.fill(Qt::transparent);
        QGraphicsScene scene(QRectF(both.rect()));
        auto* item = scene.addPath(shrink.map(shape), Qt::NoPen, QBrush(Qt::black));
        auto* effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(blur / scale);
        effect->setOffset(aside, 0);
        effect->setColor(QColor::fromRgba(colour));
        item->setGraphicsEffect(effect);
        QPainter painter(&both);
        scene.render(&painter, QRectF(both.rect()), QRectF(both.rect()));
        painter.end();
        tile = both.copy(aside, 0, small.width(), small.height());
    }
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(shrink.map(shape), Qt::black);
    painter.end();
    return tile;
}

struct Difference {
    int levels = 0; // the largest difference of one channel, premultiplied
    QPoint at;
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference worst;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int levels = std::max(
                { std::abs(qAlpha(l[x]) - qAlpha(r[x])), std::abs(qRed(l[x]) - qRed(r[x])),
                    std::abs(qGreen(l[x]) - qGreen(r[x])), std::abs(qBlue(l[x]) - qBlue(r[x])) });
            if (levels > worst.levels)
                worst = { levels, QPoint(x, y) };
        }
    }
    return worst;
}

int mostAlpha(const QImage& image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, qAlpha(image.pixel(x, y)));
    return most;
}

} // namespace

// The tile is drawn without a graphics scene but with the blur of Qt's drop-shadow
// effect, on a picture whose pixel pairs (halved at a blur of 4 and more) fall where the
// effect's did, so it must agree with the effect's tile exactly: on every blur (beyond 24
// a wide blur is drawn smaller), corner, shape down to a pixel, and colour.
TEST(ShadowLayerTest, TileIsTheDropShadowEffectsTile)
{
    constexpr int tolerance = 0;
    for (const int blur : { 0, 1, 3, 4, 5, 12, 24, 25, 40, 60 }) {
        const int full = 2 * std::max(blur, 6) + 2; // as long as a side of the nine-slice
        for (const QSize shape : { QSize(full, full), QSize(full, 9), QSize(7, full), QSize(1, 1),
                 QSize(2, 2), QSize(full - 1, full - 4) }) {
            // Square corners, small ones, and half the shorter side (a capsule).
            const int half = std::min(shape.width(), shape.height()) / 2;
            std::vector<int> corners { 0, std::min(3, half), half };
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            for (const int corner : corners) {
                for (const QRgb colour : { qRgba(0, 0, 0, 255), qRgba(20, 60, 160, 128) }) {
                    SCOPED_TRACE(testing::Message()
                        << "blur " << blur << ", shape " << shape.width() << "x" << shape.height()
                        << ", corner " << corner << ", colour " << std::hex << colour);
                    const QImage expected = effectShadow(shape, blur, corner, colour);
                    const QImage tile = ShadowLayer::renderShadow(shape, blur, corner, colour);
                    ASSERT_EQ(tile.size(), expected.size());
                    const Difference difference = differenceOf(tile, expected);
                    EXPECT_LE(difference.levels, tolerance)
                        << "at " << difference.at.x() << "," << difference.at.y();
                    // A wide blur of a pixel or two fades below one level: nothing to see.
                    if (blur > 0 && std::min(shape.width(), shape.height()) > 2) {
                        EXPECT_GT(mostAlpha(expected), 0);
                    }
                }
            }
        }
    }
}
