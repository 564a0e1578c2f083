#pragma once

#include "ui/CollectionViewFlowLayout.h"

// Rows centred in the collection view: elements whose tops differ start a new row, and
// each row is placed in the middle with gaps of 10 (tour guides, service tags).
class UICollectionViewCenterLayout : public CollectionViewFlowLayout {
public:
    using CollectionViewFlowLayout::CollectionViewFlowLayout;

    // The centring step on frames in order, for a collection view width wide.
    static QList<QRectF> centred(QList<QRectF> frames, qreal width);

protected:
    QList<QRectF> layoutAttributes(QList<QRectF> frames, qreal width) const override;
};
