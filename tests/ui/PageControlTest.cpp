#include "tests/ui/PopupTestFixture.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/ExtendedDotDrawer.h"

#include <QImage>
#include <QPainter>

namespace {
using Dot = ExtendedDotDrawer::Dot;
struct PageControlTest : PopupTestFixture {
    const QRectF area { 0, 0, 200, 23 };
    // Where slot i starts for the default geometry (W 10, S 7) and n pages.
    static double slot(int i, int n) { return 17.0 * i - 16.0 * (n + 1) / 2 + 100; }
};
} // namespace

TEST_F(PageControlTest, AtRestTheIndicatorSpansTwoSlots)
{
    ExtendedDotDrawer drawer(3);
    const QList<Dot> dots = drawer.dots(area);
    ASSERT_EQ(dots.size(), 3);
    EXPECT_EQ(dots[0].rect, QRectF(slot(2, 3), 8, 10, 7));
    EXPECT_EQ(dots[1].rect, QRectF(slot(3, 3), 8, 10, 7));
    EXPECT_TRUE(dots[2].indicator);
    EXPECT_EQ(dots[2].rect, QRectF(slot(0, 3), 8, 27, 7));
    EXPECT_EQ(dots[2].fill, QColor(Qt::white));
    EXPECT_EQ(dots[0].fill, drawer.dotsColor);

    // No pages still paints the indicator over slots 0 and 1.
    ExtendedDotDrawer none(0);
    const QList<Dot> only = none.dots(area);
    ASSERT_EQ(only.size(), 1);
    EXPECT_EQ(only[0].rect, QRectF(slot(0, 0), 8, 27, 7));
}

TEST_F(PageControlTest, AtAFractionalPageTheIndicatorShrinksAndTheNextDotGrows)
{
    ExtendedDotDrawer drawer(3, 7, 0.25, 10, 7, 3.5, QColor(0, 0, 0), false, Qt::white, 1,
        Qt::white, 2, QColor(255, 255, 255));
    const QList<Dot> dots = drawer.dots(area);
    ASSERT_EQ(dots.size(), 3);
    // Slot 2 is the dot being moved into: it starts a quarter slot early and is a
    // quarter slot longer, a quarter of the way to the indicator colour.
    EXPECT_DOUBLE_EQ(dots[0].rect.x(), 17 * (2 - 0.25) - 32 + 100);
    EXPECT_DOUBLE_EQ(dots[0].rect.width(), 10 + 17 * 0.25);
    EXPECT_NEAR(dots[0].fill.redF(), 0.25, 0.01);
    EXPECT_DOUBLE_EQ(dots[1].rect.x(), slot(3, 3));
    EXPECT_DOUBLE_EQ(dots[2].rect.x(), slot(0, 3));
    EXPECT_DOUBLE_EQ(dots[2].rect.width(), 0.75 * 17 + 10);
    EXPECT_NEAR(dots[2].fill.redF(), 0.75, 0.01);

    drawer.setCurrentItem(-0.5);
    for (const Dot& dot : drawer.dots(area))
        EXPECT_FALSE(dot.indicator);
}

TEST_F(PageControlTest, ColourArithmetic)
{
    const QColor half = QColor::fromRgbF(0.8f, 0.2f, 0.6f, 0.5f);
    const QColor sum = AdvancedPageControlDrawerParent::added(QColor(Qt::white), half);
    EXPECT_NEAR(sum.alphaF(), 0.75, 0.001);
    EXPECT_DOUBLE_EQ(sum.redF(), 1.0f);
    EXPECT_DOUBLE_EQ(sum.blueF(), 1.0f);
    const QColor scaled = AdvancedPageControlDrawerParent::multiplied(half, 0.5);
    EXPECT_NEAR(scaled.redF(), 0.4, 0.001);
    EXPECT_NEAR(scaled.alphaF(), 0.5, 0.001);
}

TEST_F(PageControlTest, EveryDotIsOutlinedEvenUnbordered)
{
    ExtendedDotDrawer drawer(
        2, 7, 0, 10, 7, 3.5, Qt::white, false, Qt::red, 1, Qt::white, 2, Qt::white);
    QImage image(200, 23, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawer.draw(painter, QRectF(image.rect()));
    painter.end();
    const QList<Dot> dots = drawer.dots(QRectF(image.rect()));
    // Half the outline lies outside the white fill: the row above the dot is red.
    const QPoint edge = dots.first().rect.toRect().topLeft() + QPoint(5, -1);
    EXPECT_GT(qAlpha(image.pixel(edge)), 0);
    EXPECT_GT(qRed(image.pixel(edge)), qGreen(image.pixel(edge)));
}

TEST_F(PageControlTest, SetPageMovesLinearlyOnTheRefreshClock)
{
    AdvancedPageControlView control;
    control.setNumberOfPages(3);
    EXPECT_EQ(control.numberOfPages(), 3);
    control.setPage(2);
    EXPECT_TRUE(control.isAnimating());
    clock.advance(48);
    EXPECT_NEAR(control.drawer()->currentItem(), 2 * 0.048 / 0.2, 1e-9);
    clock.advance(48);
    EXPECT_NEAR(control.drawer()->currentItem(), 2 * 0.096 / 0.2, 1e-9);
    // The same target again changes nothing, even mid-move.
    control.setPage(2);
    clock.advance(96); // 192 ms: still moving
    EXPECT_NEAR(control.drawer()->currentItem(), 2 * 0.192 / 0.2, 1e-9);
    EXPECT_TRUE(control.isAnimating());
    clock.advance(16); // the first step past the duration lands on the page
    EXPECT_FALSE(control.isAnimating());
    EXPECT_DOUBLE_EQ(control.drawer()->currentItem(), 2.0);

    // A new target mid-move restarts from the rounded position.
    control.setPage(0);
    clock.advance(64);
    control.setPage(1);
    EXPECT_DOUBLE_EQ(control.previuscurrentItem, 1.0);
    clock.advance(400);
    EXPECT_DOUBLE_EQ(control.drawer()->currentItem(), 1.0);

    control.setPageOffset(1.5);
    EXPECT_DOUBLE_EQ(control.drawer()->currentItem(), 1.5);
    EXPECT_EQ(control.sizeHint(), QSize(7, 23));
}

TEST_F(PageControlTest, RightToLeftTheFirstPageLeadsFromTheRight)
{
    // Where the ink sits: the extended dot of the first page pulls it to its side.
    const auto inkCentre = [](const QImage& shot) {
        double sum = 0;
        double weight = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const double alpha = shot.pixelColor(x, y).alphaF();
                sum += alpha * (x + 0.5);
                weight += alpha;
            }
        return weight > 0 ? sum / weight : -1.0;
    };
    double centres[2] = {};
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        AdvancedPageControlView control;
        control.setLayoutDirection(direction);
        control.setNumberOfPages(3);
        control.resize(200, 23);
        centres[direction == Qt::RightToLeft] = inkCentre(control.grab().toImage());
    }
    EXPECT_LT(centres[0], 99.0);
    EXPECT_NEAR(centres[1], 200.0 - centres[0], 0.5);
}
