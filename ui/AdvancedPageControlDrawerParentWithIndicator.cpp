/*
 * Adds the current-page dot's colours and border width to the shared drawer settings: the first
 * ten arguments go on to the base class and the last three are kept here.
 */
#include "ui/AdvancedPageControlDrawerParentWithIndicator.h"

AdvancedPageControlDrawerParentWithIndicator::AdvancedPageControlDrawerParentWithIndicator(
    int pages, double dotSize, double item, double dotWidth, double gap, double corner,
    const QColor& dots, bool bordered, const QColor& border, double borderLine,
    const QColor& indicatorBorder, double indicatorBorderLine, const QColor& indicator)
    : AdvancedPageControlDrawerParent(
        pages, dotSize, item, dotWidth, gap, corner, dots, bordered, border, borderLine)
    , indicatorBorderColor(indicatorBorder)
    , indicatorBorderWidth(indicatorBorderLine)
    , indicatorColor(indicator)
{
}
