#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QSize>
#include <optional>

// A flow layout of widgets, as a phone's collection view lays out its cells: vertically
// in rows that wrap at the width (items centred on their row's height), or horizontally
// in one line. The section inset surrounds the items; spacing is the least gap between
// items of a row and between rows. Every flow layout mirrors its items in a right-to-left
// layout, so the first item of a horizontal list shows at the right. Subclasses adjust
// the frames in layoutAttributes before the mirroring.
class CollectionViewFlowLayout : public QLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    explicit CollectionViewFlowLayout(QWidget* parent = nullptr);
    ~CollectionViewFlowLayout() override;

    ScrollDirection scrollDirection() const { return direction; }
    void setScrollDirection(ScrollDirection value);
    qreal minimumInteritemSpacing() const { return interitemSpacing; }
    void setMinimumInteritemSpacing(qreal value);
    qreal minimumLineSpacing() const { return lineSpacing; }
    void setMinimumLineSpacing(qreal value);
    QMargins sectionInset() const { return inset; }
    void setSectionInset(const QMargins& value);
    // A fixed size for every item; each item's own size hint when absent.
    std::optional<QSize> itemSize() const { return fixedItemSize; }
    void setItemSize(const std::optional<QSize>& value);

    // Whether items are mirrored for a right-to-left layout (the application's direction).
    virtual bool flipsHorizontallyInOppositeLayoutDirection() const;

    // The frames of the items for a collection view width wide, in item order, as shown.
    QList<QRectF> frames(qreal width) const;
    // The frames the base flow gives for the sizes (before subclasses and mirroring).
    QList<QRectF> baseFrames(const QList<QSizeF>& sizes, qreal width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

protected:
    // The frames after the base flow; width is the collection view's width.
    virtual QList<QRectF> layoutAttributes(QList<QRectF> frames, qreal width) const;

private:
    QList<QSizeF> itemSizes() const;
    QSizeF contentSize(const QList<QRectF>& frames) const;

    QList<QLayoutItem*> items;
    ScrollDirection direction = ScrollDirection::vertical;
    qreal interitemSpacing = 10;
    qreal lineSpacing = 10;
    QMargins inset;
    std::optional<QSize> fixedItemSize;
};
