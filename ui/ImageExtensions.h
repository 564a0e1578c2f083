#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>

class QFont;
class QPainter;

// Image operations of the app: the upload size bound, tinting and the rotated ribbon text.
class ImageExtensions {
public:
    // Photos go to the server no larger than 640 x 1136, keeping their aspect ratio.
    static inline constexpr int uploadWidth = 640;
    static inline constexpr int uploadHeight = 1136;

    // The size an image of this size gets from resizedForUpload.
    static QSize uploadSize(const QSize& size);
    // The image scaled down to the upload bound (one pixel per point) and passed through
    // JPEG of the highest quality; nothing when it cannot be drawn or encoded.
    static std::optional<QImage> resizedForUpload(const QImage& image);
    // JPEG of the highest quality, else PNG; empty when neither encodes.
    static QByteArray encodedForCache(const QImage& image);
    // Every pixel that is not transparent painted in the colour, keeping its alpha.
    static QImage tinted(const QImage& image, const QColor& colour);
    // Draws base at the origin, then text centred on centre and turned by degrees around it.
    static void drawRotatedText(QPainter& painter, const QImage& base, const QFont& font,
        const QColor& colour, const QString& text, const QPointF& centre, qreal degrees);
};
