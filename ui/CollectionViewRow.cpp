/*
 * Centres a row by moving the frames it points to; a row wider than the view starts at a negative
 * x.
 */
#include "ui/CollectionViewRow.h"

qreal CollectionViewRow::rowWidth() const
{
    qreal width = 0;
    for (const QRectF* frame : attributes)
        width += frame->width();
    // An empty row has no gaps, not -1.
    return width + spacing * qreal(std::max<qsizetype>(0, attributes.size() - 1));
}

void CollectionViewRow::centerLayout(qreal collectionViewWidth)
{
    qreal x = (collectionViewWidth - rowWidth()) / 2;
    for (QRectF* frame : attributes) {
        frame->moveLeft(x);
        x += frame->width() + spacing;
    }
}
