/*
 * Works out the row of dots for a possibly fractional page position in dots() and paints them in
 * draw(). The whole part of the position picks the slot where the indicator starts, and the
 * fraction moves width and colour from the indicator to the dot after it.
 */
#include "ui/ExtendedDotDrawer.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

ExtendedDotDrawer::ExtendedDotDrawer(int pages, double dotSize, double item, double dotWidth,
    double gap, double corner, const QColor& dots, bool bordered, const QColor& border,
    double borderLine, const QColor& indicatorBorder, double indicatorBorderLine,
    const QColor& indicator)
    : AdvancedPageControlDrawerParentWithIndicator(pages, dotSize, item, dotWidth, gap, corner,
        dots, bordered, border, borderLine, indicatorBorder, indicatorBorderLine, indicator)
{
}

QList<ExtendedDotDrawer::Dot> ExtendedDotDrawer::dots(const QRectF& rect) const
{
    const int N = AdvancedPageControlDrawerParent::numberOfPages;
    const double c = AdvancedPageControlDrawerParent::currentItem;
    const double f = c - std::floor(c);
    const double W = width;
    const double S = space;
    const double H = AdvancedPageControlDrawerParent::size;
    const double top = rect.y() + rect.height() / 2 - H / 2;
    // The centring term uses W + S - 1, as the control always has.
    const double centring = -(W + S - 1) * (N + 1) / 2 + rect.width() / 2;
    const auto slotX = [&](double slot) { return rect.x() + (S + W) * slot + centring; };
    const int current = int(std::floor(c));

    QList<Dot> list;
    // N pages fill N + 1 slots, because the indicator covers two: slots current and current + 1,
    // which are skipped here.
    for (int i = 0; i <= N; ++i) {
        if (i == current || i == current + 1)
            continue;
        if (i == current + 2) {
            // This dot keeps its right end and grows to the left as the indicator shrinks. With W
            // 10, S 7 and f 0.25 it is 14.25 wide and the indicator 22.75; together they stay 37
            // wide, so the gap between them does not change.
            const double x = rect.x() + (S + W) * (std::floor(c + 2) - f) + centring;
            list.append({ QRectF(x, top, W + (S + W) * f, H),
                added(multiplied(dotsColor, 1 - f), multiplied(indicatorColor, f)) });
        } else {
            list.append({ QRectF(slotX(i), top, W, H), dotsColor });
        }
    }
    // Added last so that it is painted over the others; a negative position gets no indicator.
    if (c >= 0) {
        list.append({ QRectF(slotX(current), top, (1 - f) * (S + W) + W, H),
            added(multiplied(dotsColor, f), multiplied(indicatorColor, 1 - f)), true });
    }
    return list;
}

void ExtendedDotDrawer::draw(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Dot& dot : dots(rect)) {
        QPainterPath path;
        path.addRoundedRect(dot.rect, radius, radius);
        // Width 0 is Qt's cosmetic pen: the thinnest line the screen shows.
        painter.strokePath(path, QPen(borderColor, borderWidth));
        // Filling after stroking covers the inner half of the border line, so the order decides
        // how thick the border looks.
        painter.fillPath(path, dot.fill);
    }
    painter.restore();
}
