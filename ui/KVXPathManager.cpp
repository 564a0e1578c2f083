#include "ui/KVXPathManager.h"

#include <QTransform>
#include <cmath>

namespace {

// Square boxes draw their check mark half as large again, centred on the box.
QPainterPath squareAdjusted(const QPainterPath& path, qreal s)
{
    QTransform t;
    t.translate(-s / 4, -s / 4);
    t.scale(1.5, 1.5);
    return t.map(path);
}

} // namespace

QPainterPath KVXPathManager::boxPath() const
{
    const qreal s = size;
    const qreal w = lineWidth;
    QPainterPath path;
    if (boxType == KVXCheckBoxTypes::BoxType::square) {
        // Built already turned a quarter clockwise: the outline starts on the right
        // edge, r below the top, and runs clockwise over w/2 ... s - w/2 on both axes.
        const qreal lo = w / 2;
        const qreal hi = s - w / 2;
        const qreal r = qBound<qreal>(0, cornerRadius, (hi - lo) / 2);
        path.moveTo(hi, lo + r);
        path.lineTo(hi, hi - r);
        if (r > 0)
            path.arcTo(QRectF(hi - 2 * r, hi - 2 * r, 2 * r, 2 * r), 0, -90);
        path.lineTo(lo + r, hi);
        if (r > 0)
            path.arcTo(QRectF(lo, hi - 2 * r, 2 * r, 2 * r), 270, -90);
        path.lineTo(lo, lo + r);
        if (r > 0)
            path.arcTo(QRectF(lo, lo, 2 * r, 2 * r), 180, -90);
        path.lineTo(hi - r, lo);
        if (r > 0)
            path.arcTo(QRectF(hi - 2 * r, lo, 2 * r, 2 * r), 90, -90);
        path.closeSubpath();
        return path;
    }
    // A full circle from its upper-right point (-pi/4), clockwise on screen. Qt's
    // angles run counter-clockwise with y up, so -pi/4 on screen is +45 degrees here.
    const qreal radius = (s - w) / 2;
    const QRectF circle(s / 2 - radius, s / 2 - radius, 2 * radius, 2 * radius);
    path.arcMoveTo(circle, 45);
    path.arcTo(circle, 45, -360);
    return path;
}

QPainterPath KVXPathManager::checkMarkPath() const
{
    const qreal s = size;
    QPainterPath path;
    path.moveTo(s / 3.1578, s / 2);
    path.lineTo(s / 2.0618, s / 1.57894);
    path.lineTo(s / 1.3953, s / 2.7272);
    if (boxType == KVXCheckBoxTypes::BoxType::square)
        return squareAdjusted(path, s);
    return path;
}

QPainterPath KVXPathManager::longCheckMarkPath() const
{
    const qreal s = size;
    QPainterPath path;
    path.moveTo(s / 3.1578, s / 2);
    path.lineTo(s / 2.0618, s / 1.57894);
    if (boxType == KVXCheckBoxTypes::BoxType::circle) {
        path.lineTo(s / 1.1553, s / 5.9272);
        return path;
    }
    path.lineTo(s / 1.2053, s / 4.5272);
    return squareAdjusted(path, s);
}
