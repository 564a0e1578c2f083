#include "ui/UICollectionViewCenterLayout.h"

#include "ui/CollectionViewRow.h"

QList<QRectF> UICollectionViewCenterLayout::centred(QList<QRectF> frames, qreal width)
{
    QList<CollectionViewRow> rows;
    qreal rowTop = 0;
    for (QRectF& frame : frames) {
        // Exact comparison: a fraction of a point apart is another row.
        if (rows.isEmpty() || frame.top() != rowTop) {
            rows.append(CollectionViewRow {});
            rowTop = frame.top();
        }
        rows.last().attributes.append(&frame);
    }
    for (CollectionViewRow& row : rows)
        row.centerLayout(width);
    return frames;
}

QList<QRectF> UICollectionViewCenterLayout::layoutAttributes(
    QList<QRectF> frames, qreal width) const
{
    return centred(std::move(frames), width);
}
