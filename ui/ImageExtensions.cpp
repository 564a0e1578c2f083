/*
 * Scales, encodes, tints and labels images through static functions that keep no state between
 * calls. resizedForUpload takes its target from uploadSize, redraws the image at that size and
 * decodes its own JPEG output, so the result already carries the compression. The encoders work in
 * memory and report failure by an empty result, without throwing.
 */
#include "ui/ImageExtensions.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

QSize ImageExtensions::uploadSize(const QSize& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    if (h <= uploadHeight && w <= uploadWidth)
        return size;
    const qreal bound = qreal(uploadWidth) / qreal(uploadHeight);
    const qreal ratio = w / h;
    // Narrower than the bound, so the height decides: 1000 x 2272 has ratio 0.44 against about
    // 0.56 and becomes 500 x 1136.
    if (ratio < bound)
        return QSize(int(std::lround(uploadHeight / h * w)), uploadHeight);
    // Wider than the bound, so the width decides: 1280 x 1280 becomes 640 x 640.
    if (ratio > bound)
        return QSize(uploadWidth, int(std::lround(h * uploadWidth / w)));
    return QSize(uploadWidth, uploadHeight);
}

std::optional<QImage> ImageExtensions::resizedForUpload(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QSize size = uploadSize(image.size());
    // Rounding can take a side to zero: 10000 x 5 gives 640 x 0, which cannot be drawn on.
    if (size.isEmpty())
        return std::nullopt;
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is filled before anything is blended onto it.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas.save(&buffer, "JPEG", 100))
        return std::nullopt;
    QImage result;
    if (!result.loadFromData(bytes, "JPEG"))
        return std::nullopt;
    return result;
}

QByteArray ImageExtensions::encodedForCache(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, "JPEG", 100))
        return bytes;
    // A failed JPEG attempt may leave bytes behind; clearing and rewinding makes the PNG start at
    // offset 0.
    bytes.clear();
    buffer.seek(0);
    if (image.save(&buffer, "PNG"))
        return bytes;
    return {};
}

QImage ImageExtensions::tinted(const QImage& image, const QColor& colour)
{
    if (image.isNull())
        return {};
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    // With the same pixel ratio on both images, the draw below maps pixel to pixel.
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    // Keeps the image's alpha, replaces its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), colour);
    return result;
}

void ImageExtensions::drawRotatedText(QPainter& painter, const QImage& base, const QFont& font,
    const QColor& colour, const QString& text, const QPointF& centre, qreal degrees)
{
    painter.drawImage(QPointF(0, 0), base);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.translate(centre);
    painter.rotate(degrees);
    // Moving the origin back after the turn lets the text rectangle be given in unrotated
    // coordinates.
    painter.translate(-centre);
    painter.drawText(
        QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    painter.restore();
}
