/*
 * Places items in wrapping rows or in a single line. Each placement passes through the same steps
 * in frames(): baseFrames computes left-to-right positions, layoutAttributes lets a subclass
 * adjust them, and mirroring comes last. setGeometry applies the result to the items, while
 * heightForWidth measures it, so the height asked for matches the rows shown. The setters that
 * change spacing, inset, size or direction invalidate the layout so that it is computed again.
 */
#include "ui/CollectionViewFlowLayout.h"

#include "ui/RightToLeft.h"

#include <QWidget>
#include <cmath>

CollectionViewFlowLayout::CollectionViewFlowLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

CollectionViewFlowLayout::~CollectionViewFlowLayout()
{
    // The layout owns its QLayoutItems; the widgets they wrap belong to their parent.
    qDeleteAll(items);
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection value)
{
    direction = value;
    invalidate();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(qreal value)
{
    interitemSpacing = value;
    invalidate();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(qreal value)
{
    lineSpacing = value;
    invalidate();
}

void CollectionViewFlowLayout::setSectionInset(const QMargins& value)
{
    inset = value;
    invalidate();
}

void CollectionViewFlowLayout::setItemSize(const std::optional<QSize>& value)
{
    fixedItemSize = value;
    invalidate();
}

bool CollectionViewFlowLayout::flipsHorizontallyInOppositeLayoutDirection() const
{
    return isRightToLeftLayout();
}

QList<QRectF> CollectionViewFlowLayout::baseFrames(const QList<QSizeF>& sizes, qreal width) const
{
    QList<QRectF> out;
    out.reserve(sizes.size());
    // A single line centres each item on the tallest one, and lineSpacing, not interitemSpacing,
    // separates neighbours: widths 50 and 30 with a gap of 10 start at 0 and 60. The width plays
    // no part.
    if (direction == ScrollDirection::horizontal) {
        qreal x = inset.left();
        qreal lineHeight = 0;
        for (const QSizeF& size : sizes)
            lineHeight = std::max(lineHeight, size.height());
        for (const QSizeF& size : sizes) {
            out.append(QRectF(QPointF(x, inset.top() + (lineHeight - size.height()) / 2), size));
            x += size.width() + lineSpacing;
        }
        return out;
    }

    const qreal right = width - inset.right();
    qreal y = inset.top();
    qsizetype rowStart = 0;
    // A row's height is known only once it is complete, so items are first placed at y = 0 and
    // moved down here.
    auto finishRow = [&](qsizetype end) {
        qreal height = 0;
        for (qsizetype i = rowStart; i < end; ++i)
            height = std::max(height, out[i].height());
        for (qsizetype i = rowStart; i < end; ++i)
            out[i].moveTop(y + (height - out[i].height()) / 2);
        y += height + lineSpacing;
        rowStart = end;
    };
    qreal x = inset.left();
    for (const QSizeF& size : sizes) {
        // An item wraps only if its row already holds one, so an item wider than the view gets a
        // row to itself instead of leaving an empty row. At width 100 with a gap of 10 and no
        // inset, three items of 40 start at 0, 50 and, since 100 + 40 > 100, at 0 of the next row.
        if (out.size() > rowStart && x + size.width() > right) {
            finishRow(out.size());
            x = inset.left();
        }
        out.append(QRectF(QPointF(x, 0), size));
        x += size.width() + interitemSpacing;
    }
    if (out.size() > rowStart)
        finishRow(out.size());
    return out;
}

QList<QRectF> CollectionViewFlowLayout::layoutAttributes(QList<QRectF> frames, qreal) const
{
    return frames;
}

QList<QRectF> CollectionViewFlowLayout::frames(qreal width) const
{
    QList<QRectF> out = layoutAttributes(baseFrames(itemSizes(), width), width);
    if (flipsHorizontallyInOppositeLayoutDirection()) {
        // Mirrored across the content: the collection view's width, or the whole line of
        // a horizontal list.
        const qreal extent = direction == ScrollDirection::horizontal
            ? std::max(width, contentSize(out).width())
            : width;
        // The distance from the left becomes the distance from the right: in an extent of 100, a
        // 40 wide frame at 0 moves to 60.
        for (QRectF& frame : out)
            frame.moveLeft(extent - frame.left() - frame.width());
    }
    return out;
}

QLayoutItem* CollectionViewFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem* CollectionViewFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    // Ownership passes to the caller, as the destructor deletes only what is still in the list.
    return items.takeAt(index);
}

void CollectionViewFlowLayout::addItem(QLayoutItem* item)
{
    items.append(item);
    invalidate();
}

bool CollectionViewFlowLayout::hasHeightForWidth() const
{
    return direction == ScrollDirection::vertical;
}

int CollectionViewFlowLayout::heightForWidth(int width) const
{
    return int(std::ceil(contentSize(frames(width)).height()));
}

QSize CollectionViewFlowLayout::sizeHint() const
{
    // The huge width keeps a vertical layout from wrapping, so the hint is one row of all items.
    // It uses baseFrames because mirroring would throw the frames out to that width.
    const QSizeF size = contentSize(baseFrames(itemSizes(),
        direction == ScrollDirection::horizontal ? 0 : std::numeric_limits<qreal>::max() / 4));
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSize CollectionViewFlowLayout::minimumSize() const
{
    if (direction == ScrollDirection::horizontal)
        return sizeHint();
    // A vertical layout can narrow to its widest item; the height depends on the width and is left
    // to heightForWidth.
    qreal widest = 0;
    for (const QSizeF& size : itemSizes())
        widest = std::max(widest, size.width());
    return QSize(int(std::ceil(widest)) + inset.left() + inset.right(), 0);
}

void CollectionViewFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QRectF> placed = frames(rect.width());
    // Frames start at 0, 0, so they are shifted to the layout's corner. The second bound covers a
    // subclass that returns fewer frames than there are items.
    for (qsizetype i = 0; i < items.size() && i < placed.size(); ++i)
        items[i]->setGeometry(placed[i].translated(rect.topLeft()).toRect());
}

QList<QSizeF> CollectionViewFlowLayout::itemSizes() const
{
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QLayoutItem* item : items)
        sizes.append(fixedItemSize ? QSizeF(*fixedItemSize) : QSizeF(item->sizeHint()));
    return sizes;
}

// Frames already include the left and top insets, so only the right and bottom ones are added. Two
// rows of 44 with a gap of 10 and insets of 8 end at 106, giving a height of 114.
QSizeF CollectionViewFlowLayout::contentSize(const QList<QRectF>& frames) const
{
    qreal right = 0, bottom = 0;
    for (const QRectF& frame : frames) {
        right = std::max(right, frame.right());
        bottom = std::max(bottom, frame.bottom());
    }
    if (frames.isEmpty())
        return QSizeF(inset.left() + inset.right(), inset.top() + inset.bottom());
    return QSizeF(right + inset.right(), bottom + inset.bottom());
}
