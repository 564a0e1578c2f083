/*
 * Checks how the flow layouts place items in rows, first through static functions on plain frames
 * and then with real widgets in a view 300 wide. Only x positions are compared, in item order. The
 * widget cases run in both reading directions, and each right-to-left position is the
 * left-to-right one mirrored: 300 - x - width.
 */
#include "ui/ArabicCollectionFlow.h"
#include "ui/CollectionViewRow.h"
#include "ui/LeftAlignedCollectionViewFlowLayout.h"
#include "ui/UICollectionViewCenterLayout.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QList<qreal> xs(const QList<QRectF>& frames)
{
    QList<qreal> out;
    for (const QRectF& f : frames)
        out.append(f.x());
    return out;
}

// Holds a layout direction for one scope. It has to be created before the collections, which are
// laid out in their constructor, and it goes back to left-to-right, not to whatever was set
// before.
struct Direction {
    explicit Direction(Qt::LayoutDirection d) { QGuiApplication::setLayoutDirection(d); }
    ~Direction() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// A collection view width wide holding fixed-size items.
struct Collection {
    QWidget view;
    explicit Collection(CollectionViewFlowLayout* layout, const QList<QSize>& sizes, int width)
    {
        view.setLayout(layout);
        for (const QSize& size : sizes) {
            auto* item = new QWidget;
            item->setFixedSize(size);
            layout->addWidget(item);
        }
        view.resize(width, 400);
        // The view is never shown, so the layout is applied by hand instead of waiting for Qt to
        // do it.
        layout->setGeometry(view.rect());
    }
    QList<qreal> itemXs() const
    {
        QList<qreal> out;
        for (int i = 0; i < view.layout()->count(); ++i)
            out.append(view.layout()->itemAt(i)->widget()->x());
        return out;
    }
};

} // namespace

TEST(CollectionLayoutTest, CentreRowsAreGroupedByTopAndCentred)
{
    // The row ends at 130 + 70 = 200, which leaves 100 of 300, so each item moves right by 50.
    QList<QRectF> oneRow { { 0, 0, 50, 30 }, { 60, 0, 60, 30 }, { 130, 0, 70, 30 } };
    EXPECT_EQ(
        xs(UICollectionViewCenterLayout::centred(oneRow, 300)), (QList<qreal> { 50, 110, 180 }));

    // A fraction of a point apart makes two rows, each centred by itself.
    QList<QRectF> split { { 0, 0, 50, 30 }, { 60, 0.5, 60, 30 } };
    // Each row has one item: (300 - 50) / 2 = 125 and (300 - 60) / 2 = 120. The old x of 60 plays
    // no part.
    EXPECT_EQ(xs(UICollectionViewCenterLayout::centred(split, 300)), (QList<qreal> { 125, 120 }));

    QRectF a(0, 0, 50, 10), b(0, 0, 60, 10);
    CollectionViewRow row { { &a, &b } };
    // The widths add up to 110, and the one gap between the items adds 10.
    EXPECT_EQ(row.rowWidth(), 120);
}

TEST(CollectionLayoutTest, LeftAlignedRowsStartAtTheInset)
{
    // The x values given are ignored. The first row starts at the inset, 16, and goes on at 16 +
    // 40 + 8 = 64; the item at top 40 opens a new row at 16.
    const QList<QRectF> frames { { 30, 0, 40, 30 }, { 100, 0, 60, 30 }, { 50, 40, 40, 30 } };
    EXPECT_EQ(xs(LeftAlignedCollectionViewFlowLayout::leftAligned(frames, 16, 8)),
        (QList<qreal> { 16, 64, 16 }));
}

TEST(CollectionLayoutTest, LayoutsPlaceWidgetsAndMirrorInRightToLeft)
{
    const struct {
        Qt::LayoutDirection direction;
        QList<qreal> centred, leftAligned, horizontal;
    } cases[] = {
        { Qt::LeftToRight, { 50, 110, 180, 95 }, { 16, 64, 132, 16 }, { 0, 110 } },
        { Qt::RightToLeft, { 200, 130, 50, 95 }, { 244, 176, 68, 224 }, { 200, 90 } },
    };
    for (const auto& c : cases) {
        Direction direction(c.direction);
        // Three items and two gaps of 10 take 200, so the row starts at 50. The fourth would need
        // 320 and wraps, centred alone at 95. Mirrored, the first lands at 300 - 50 - 50 = 200.
        Collection centre(new UICollectionViewCenterLayout,
            { { 50, 30 }, { 60, 30 }, { 70, 30 }, { 110, 30 } }, 300);
        EXPECT_EQ(centre.itemXs(), c.centred) << int(c.direction);

        auto* chips = new LeftAlignedCollectionViewFlowLayout;
        chips->setSectionInset(QMargins(16, 0, 16, 0));
        chips->setMinimumInteritemSpacing(8);
        // The third item ends at 232; with the gap and 60 more the row would reach 300, past the
        // right inset at 284, so the fourth wraps to 16.
        Collection left(chips, { { 40, 30 }, { 60, 30 }, { 100, 30 }, { 60, 30 } }, 300);
        EXPECT_EQ(left.itemXs(), c.leftAligned) << int(c.direction);

        auto* slides = new ArabicCollectionFlow;
        slides->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
        // When scrolling sideways, this is the spacing that separates the slides: 100 + 10 puts
        // the second at 110.
        slides->setMinimumLineSpacing(10);
        Collection slider(slides, { { 100, 50 }, { 100, 50 } }, 300);
        EXPECT_EQ(slider.itemXs(), c.horizontal) << int(c.direction);
    }
}
