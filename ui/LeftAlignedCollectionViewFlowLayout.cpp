/*
 * Moves frames sideways only, so tops and sizes stay as they came in.
 */
#include "ui/LeftAlignedCollectionViewFlowLayout.h"

QList<QRectF> LeftAlignedCollectionViewFlowLayout::leftAligned(
    QList<QRectF> frames, qreal insetLeft, qreal spacing)
{
    qreal left = insetLeft;
    qreal lowestBottom = -1;
    for (QRectF& frame : frames) {
        if (frame.top() >= lowestBottom)
            left = insetLeft;
        // With inset 10 and spacing 8, frames 50 and 30 wide in one row land at 10 and 68.
        frame.moveLeft(left);
        left += frame.width() + spacing;
        lowestBottom = std::max(lowestBottom, frame.bottom());
    }
    return frames;
}

QList<QRectF> LeftAlignedCollectionViewFlowLayout::layoutAttributes(
    QList<QRectF> frames, qreal) const
{
    return leftAligned(std::move(frames), sectionInset().left(), minimumInteritemSpacing());
}
