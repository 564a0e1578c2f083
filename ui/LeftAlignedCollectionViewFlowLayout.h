#pragma once

#include "ui/CollectionViewFlowLayout.h"

// Rows packed from the section inset's left edge with the minimum item spacing (tag chips).
class LeftAlignedCollectionViewFlowLayout : public CollectionViewFlowLayout {
public:
    using CollectionViewFlowLayout::CollectionViewFlowLayout;

    // The packing step on frames in order: an element whose top lies at or below the
    // lowest bottom seen so far starts a new row at insetLeft.
    static QList<QRectF> leftAligned(QList<QRectF> frames, qreal insetLeft, qreal spacing);

protected:
    QList<QRectF> layoutAttributes(QList<QRectF> frames, qreal width) const override;
};
