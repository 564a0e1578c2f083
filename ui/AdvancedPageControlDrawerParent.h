#pragma once

#include <QColor>
#include <QList>

// The geometry and colours every dot drawer holds.
class AdvancedPageControlDrawerParent {
public:
    AdvancedPageControlDrawerParent(int numberOfPages, double size, double currentItem,
        double width, double space, double radius, const QColor& dotsColor, bool isBordered,
        const QColor& borderColor, double borderWidth);
    virtual ~AdvancedPageControlDrawerParent() = default;

    int numberOfPages;
    double size;
    double currentItem;
    QList<int> items; // kept, not drawn
    double width;
    double space;
    double radius;
    QColor dotsColor;
    bool isBordered; // kept, not consulted: every dot is outlined
    QColor borderColor;
    double borderWidth;

    // Red, green and blue times factor; alpha unchanged.
    static QColor multiplied(const QColor& colour, double factor);
    // Red, green and blue summed and capped at 1; alpha the mean.
    static QColor added(const QColor& a, const QColor& b);
};
