#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTransform>
#include <functional>
#include <optional>

class MessageContainerView;
class QPainter;

// The shape of a chat bubble: plain or with a tail at a corner, filled or outlined, a
// custom image, or none. Its image comes from the bubble assets (tail at the bottom
// right), turned for the corner and kept in one app-wide cache.
class MessageStyle {
public:
    enum class Kind {
        bubbleOutline,
        bubbleTail,
        bubbleTailOutline,
        customImageTail,
        custom,
        none,
        bubble
    };
    enum class TailCorner { topLeft, bottomLeft, topRight, bottomRight };
    enum class TailStyle { curved, pointedEdge };

    static MessageStyle bubbleOutline(const QColor& colour);
    static MessageStyle bubbleTail(TailCorner corner, TailStyle style);
    static MessageStyle bubbleTailOutline(const QColor& colour, TailCorner corner, TailStyle style);
    static MessageStyle customImageTail(const QImage& image, TailCorner corner);
    static MessageStyle custom(std::function<void(MessageContainerView*)> configure);
    static MessageStyle none();
    static MessageStyle bubble();

    Kind kind() const { return styleKind; }
    QColor colour() const { return tint; }
    TailCorner corner() const { return tailCorner; }
    TailStyle tailStyle() const { return tail; }

    std::optional<QString> cacheKey() const;
    // The bubble image (a null image when there is none or its asset is missing).
    QImage image() const;

    static QString rawValue(TailCorner corner);
    static QString imageSuffix(TailStyle style);
    // How the corner turns the asset's bottom-right tail.
    static QTransform imageOrientation(TailCorner corner);
    static QCache<QString, QImage>& bubbleImageCache();
    // The image stretched from its centre into rect: each quarter keeps its corner.
    static void drawStretched(QPainter& painter, const QRectF& rect, const QImage& image);

    bool operator==(const MessageStyle& other) const;

private:
    MessageStyle() = default;
    Kind styleKind = Kind::none;
    QColor tint;
    TailCorner tailCorner = TailCorner::bottomRight;
    TailStyle tail = TailStyle::curved;
    QImage customImage;
    std::function<void(MessageContainerView*)> configure;
};
