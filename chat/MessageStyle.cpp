/*
 * Turns a style value into a bubble image and draws such an image at any size. Apart from copying,
 * the factories are the way to get a style, and each sets just the fields its kind uses. image()
 * looks in the shared cache under cacheKey(); on a miss it loads the asset, turns it for the
 * corner and stores it. Colour is in neither the image nor the key, so tinting is left to the code
 * that draws. drawStretched doesn't depend on a style and takes any image.
 */
#include "chat/MessageStyle.h"

#include "platform/uikit/ImageAssets.h"

#include <QPainter>

MessageStyle MessageStyle::bubbleOutline(const QColor& colour)
{
    MessageStyle s;
    s.styleKind = Kind::bubbleOutline;
    s.tint = colour;
    return s;
}

MessageStyle MessageStyle::bubbleTail(TailCorner corner, TailStyle style)
{
    MessageStyle s;
    s.styleKind = Kind::bubbleTail;
    s.tailCorner = corner;
    s.tail = style;
    return s;
}

MessageStyle MessageStyle::bubbleTailOutline(
    const QColor& colour, TailCorner corner, TailStyle style)
{
    // Starts as the filled tail, so both kinds treat corner and tail alike; only kind and colour
    // differ.
    MessageStyle s = bubbleTail(corner, style);
    s.styleKind = Kind::bubbleTailOutline;
    s.tint = colour;
    return s;
}

MessageStyle MessageStyle::customImageTail(const QImage& image, TailCorner corner)
{
    MessageStyle s;
    s.styleKind = Kind::customImageTail;
    s.customImage = image;
    s.tailCorner = corner;
    return s;
}

MessageStyle MessageStyle::custom(std::function<void(MessageContainerView*)> configure)
{
    MessageStyle s;
    s.styleKind = Kind::custom;
    s.configure = std::move(configure);
    return s;
}

MessageStyle MessageStyle::none()
{
    // A default-made style already has the kind none.
    return MessageStyle();
}

MessageStyle MessageStyle::bubble()
{
    MessageStyle s;
    s.styleKind = Kind::bubble;
    return s;
}

QString MessageStyle::rawValue(TailCorner corner)
{
    // These texts end up in cache keys, so two corners must never share one.
    switch (corner) {
    case TailCorner::topLeft:
        return QStringLiteral("topLeft");
    case TailCorner::bottomLeft:
        return QStringLiteral("bottomLeft");
    case TailCorner::topRight:
        return QStringLiteral("topRight");
    case TailCorner::bottomRight:
        return QStringLiteral("bottomRight");
    }
    return {};
}

QString MessageStyle::imageSuffix(TailStyle style)
{
    // Used for the asset name and the cache key alike: a filled curved bubble loads
    // bubble_full_tail_v2.
    return style == TailStyle::curved ? QStringLiteral("_tail_v2") : QStringLiteral("_tail_v1");
}

QTransform MessageStyle::imageOrientation(TailCorner corner)
{
    // Each axis flips on its own: x for the left corners, y for the top ones. No translation is
    // needed, because QImage::transformed shifts the result back into view.
    switch (corner) {
    case TailCorner::topLeft:
        return QTransform::fromScale(-1, -1); // turned half round
    case TailCorner::bottomLeft:
        return QTransform::fromScale(-1, 1); // mirrored
    case TailCorner::topRight:
        return QTransform::fromScale(1, -1); // turned and mirrored
    case TailCorner::bottomRight:
        return QTransform();
    }
    return QTransform();
}

QCache<QString, QImage>& MessageStyle::bubbleImageCache()
{
    // An insert without a cost counts as 1, so 64 images fit. The keys number at most 18: two
    // plain ones, and two tail styles times four corners for filled and for outlined. QCache does
    // no locking, so calls from several threads would need their own.
    static QCache<QString, QImage> cache(64);
    return cache;
}

std::optional<QString> MessageStyle::cacheKey() const
{
    // An outlined curved tail at the top left gives bubble_outlined_tail_v2_topLeft. A new field
    // that changes the image must also enter the key, or styles would receive each other's
    // pictures.
    switch (styleKind) {
    case Kind::bubbleOutline:
        return QStringLiteral("bubble_outlined");
    case Kind::bubbleTail:
        return QStringLiteral("bubble_full") + imageSuffix(tail) + QLatin1Char('_')
            + rawValue(tailCorner);
    case Kind::bubbleTailOutline:
        return QStringLiteral("bubble_outlined") + imageSuffix(tail) + QLatin1Char('_')
            + rawValue(tailCorner);
    case Kind::bubble:
        return QStringLiteral("bubble_full");
    case Kind::none:
    case Kind::custom:
    // A custom image has no name to tell it from another, so it is turned afresh on each call.
    case Kind::customImageTail:
        return std::nullopt;
    }
    return std::nullopt;
}

QImage MessageStyle::image() const
{
    const std::optional<QString> key = cacheKey();
    if (key) {
        // The cache owns the object and may drop it at a later insert, so a copy is returned;
        // QImage shares its pixels, which keeps that cheap.
        if (const QImage* cached = bubbleImageCache().object(*key))
            return *cached;
    }
    QImage made;
    switch (styleKind) {
    case Kind::bubbleOutline:
        made = ImageAssets::image(QStringLiteral("bubble_outlined"));
        break;
    case Kind::bubbleTail:
        made = ImageAssets::image(QStringLiteral("bubble_full") + imageSuffix(tail));
        break;
    case Kind::bubbleTailOutline:
        made = ImageAssets::image(QStringLiteral("bubble_outlined") + imageSuffix(tail));
        break;
    case Kind::bubble:
        made = ImageAssets::image(QStringLiteral("bubble_full"));
        break;
    case Kind::customImageTail:
        made = customImage;
        break;
    case Kind::none:
    case Kind::custom:
        return QImage();
    }
    // A failed load isn't cached, so the next call tries again.
    if (made.isNull())
        return QImage();
    // Has to come before the insert: the key names the corner, and a cache hit is returned without
    // any turning.
    if (styleKind == Kind::bubbleTail || styleKind == Kind::bubbleTailOutline
        || styleKind == Kind::customImageTail)
        made = made.transformed(imageOrientation(tailCorner));
    // The cache takes ownership of this heap copy.
    if (key)
        bubbleImageCache().insert(*key, new QImage(made));
    return made;
}

void MessageStyle::drawStretched(QPainter& painter, const QRectF& rect, const QImage& image)
{
    if (image.isNull())
        return;
    // Cap insets of half the image each way: the four quarters keep their size at the
    // corners and the seam between them stretches.
    const qreal w = image.width() / image.devicePixelRatio();
    const qreal h = image.height() / image.devicePixelRatio();
    // Capped at half the target so that opposite corners never overlap. A 48 by 36 image at ratio
    // 1 in a 200 by 30 rectangle gives hw 24 and hh 15: the top and bottom seams are 152 wide, and
    // the side seams have no height and are skipped.
    const qreal hw = qMin(w / 2, rect.width() / 2);
    const qreal hh = qMin(h / 2, rect.height() / 2);
    // Source pieces are measured in raw pixels, targets in logical units: an image 96 pixels wide
    // at ratio 2 has sx 48 but hw at most 24.
    const qreal sx = image.width() / 2.0;
    const qreal sy = image.height() / 2.0;
    const qreal pw = image.width();
    const qreal ph = image.height();
    const QRectF r = rect;
    struct Piece {
        QRectF target, source;
    };
    const Piece pieces[] = {
        { { r.left(), r.top(), hw, hh }, { 0, 0, sx, sy } },
        { { r.right() - hw, r.top(), hw, hh }, { pw - sx, 0, sx, sy } },
        { { r.left(), r.bottom() - hh, hw, hh }, { 0, ph - sy, sx, sy } },
        { { r.right() - hw, r.bottom() - hh, hw, hh }, { pw - sx, ph - sy, sx, sy } },
        // The seams: one source pixel line stretched between the corners.
        { { r.left() + hw, r.top(), r.width() - 2 * hw, hh }, { sx - 0.5, 0, 1, sy } },
        { { r.left() + hw, r.bottom() - hh, r.width() - 2 * hw, hh },
            { sx - 0.5, ph - sy, 1, sy } },
        { { r.left(), r.top() + hh, hw, r.height() - 2 * hh }, { 0, sy - 0.5, sx, 1 } },
        { { r.right() - hw, r.top() + hh, hw, r.height() - 2 * hh }, { pw - sx, sy - 0.5, sx, 1 } },
        { { r.left() + hw, r.top() + hh, r.width() - 2 * hw, r.height() - 2 * hh },
            { sx - 0.5, sy - 0.5, 1, 1 } },
    };
    for (const Piece& p : pieces) {
        if (p.target.width() > 0 && p.target.height() > 0)
            painter.drawImage(p.target, image, p.source);
    }
}

bool MessageStyle::operator==(const MessageStyle& other) const
{
    if (styleKind != other.styleKind)
        return false;
    // Compares just the fields the kind uses, so leftovers in the others can't make equal styles
    // differ.
    switch (styleKind) {
    case Kind::bubbleOutline:
        return tint == other.tint;
    case Kind::bubbleTail:
        return tailCorner == other.tailCorner && tail == other.tail;
    case Kind::bubbleTailOutline:
        return tint == other.tint && tailCorner == other.tailCorner && tail == other.tail;
    case Kind::customImageTail:
        // QImage compares pixel contents, so the cheap corner check goes first.
        return tailCorner == other.tailCorner && customImage == other.customImage;
    // Stored functions can't be compared, so a custom style is unequal even to its own copy.
    case Kind::custom:
        return false;
    case Kind::none:
    case Kind::bubble:
        return true;
    }
    return false;
}
