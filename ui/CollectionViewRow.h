#pragma once

#include <QList>
#include <QRectF>

// One row of elements while the centre layout lays them out.
struct CollectionViewRow {
    QList<QRectF*> attributes; // the frames of the row's elements, in order
    qreal spacing = 10;

    // The elements' widths plus the spacing between them.
    qreal rowWidth() const;
    // Places the row centred in a collection view width wide; only x changes.
    void centerLayout(qreal collectionViewWidth);
};
