#pragma once

#include "ui/AdvancedPageControlDrawerParent.h"

// A drawer with a current-page dot of its own colour.
class AdvancedPageControlDrawerParentWithIndicator : public AdvancedPageControlDrawerParent {
public:
    AdvancedPageControlDrawerParentWithIndicator(int numberOfPages, double size, double currentItem,
        double width, double space, double radius, const QColor& dotsColor, bool isBordered,
        const QColor& borderColor, double borderWidth, const QColor& indicatorBorderColor,
        double indicatorBorderWidth, const QColor& indicatorColor);

    QColor indicatorBorderColor; // kept, not drawn
    double indicatorBorderWidth; // kept, not drawn
    QColor indicatorColor;
};
