/*
 * Stores the settings a dot drawer works from and offers two colour helpers that return new
 * colours and leave their arguments unchanged.
 */
#include "ui/AdvancedPageControlDrawerParent.h"

#include <QtGlobal>

AdvancedPageControlDrawerParent::AdvancedPageControlDrawerParent(int pages, double dotSize,
    double item, double dotWidth, double gap, double corner, const QColor& dots, bool bordered,
    const QColor& border, double borderLine)
    : numberOfPages(pages)
    , size(dotSize)
    , currentItem(item)
    , width(dotWidth)
    , space(gap)
    , radius(corner)
    , dotsColor(dots)
    , isBordered(bordered)
    , borderColor(border)
    , borderWidth(borderLine)
{
}

QColor AdvancedPageControlDrawerParent::multiplied(const QColor& colour, double factor)
{
    // Converted first, so a colour held in another model such as HSV is scaled by its RGB parts;
    // 0.5 turns red 0.8 into 0.4.
    QColor result = colour.toRgb();
    result.setRgbF(float(result.redF() * factor), float(result.greenF() * factor),
        float(result.blueF() * factor), result.alphaF());
    return result;
}

QColor AdvancedPageControlDrawerParent::added(const QColor& a, const QColor& b)
{
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    QColor result;
    // Reds of 0.7 and 0.6 give 1.0, not 1.3, while alphas of 1.0 and 0.5 give 0.75.
    result.setRgbF(float(qMin(1.0, double(x.redF()) + y.redF())),
        float(qMin(1.0, double(x.greenF()) + y.greenF())),
        float(qMin(1.0, double(x.blueF()) + y.blueF())),
        float((double(x.alphaF()) + y.alphaF()) / 2));
    return result;
}
