#pragma once

#include "ui/AdvancedPageControlDraw.h"
#include "ui/AdvancedPageControlDrawerParentWithIndicator.h"

#include <QRectF>

// Rounded dots in a row; the current page is one extended dot spanning two slots,
// which slides and stretches into the next slot while the position is fractional.
class ExtendedDotDrawer : public AdvancedPageControlDrawerParentWithIndicator,
                          public AdvancedPageControlDraw {
public:
    // One painted shape: its rectangle and fill.
    struct Dot {
        QRectF rect;
        QColor fill;
        bool indicator = false;
    };

    ExtendedDotDrawer(int numberOfPages = 0, double size = 7, double currentItem = 0,
        double width = 10, double space = 7, double radius = 3.5,
        const QColor& dotsColor = QColor(0xD3, 0xD3, 0xD3), bool isBordered = false,
        const QColor& borderColor = Qt::white, double borderWidth = 1,
        const QColor& indicatorBorderColor = Qt::white, double indicatorBorderWidth = 2,
        const QColor& indicatorColor = Qt::white);

    double currentItem() const override { return AdvancedPageControlDrawerParent::currentItem; }
    void setCurrentItem(double item) override
    {
        AdvancedPageControlDrawerParent::currentItem = item;
    }
    double size() const override { return AdvancedPageControlDrawerParent::size; }
    void setSize(double value) override { AdvancedPageControlDrawerParent::size = value; }
    int numberOfPages() const override { return AdvancedPageControlDrawerParent::numberOfPages; }
    void setNumberOfPages(int count) override
    {
        AdvancedPageControlDrawerParent::numberOfPages = count;
    }

    // The shapes draw() paints into rect, in painting order (the indicator last).
    QList<Dot> dots(const QRectF& rect) const;
    void draw(QPainter& painter, const QRectF& rect) const override;
};
