#pragma once

#include "ui/KVXCheckBoxTypes.h"

#include <QPainterPath>

// The outlines of a check box, drawn in a size x size square (origin top left, y down).
class KVXPathManager {
public:
    qreal size = 0;
    qreal lineWidth = 0;
    qreal cornerRadius = 0;
    KVXCheckBoxTypes::BoxType boxType = KVXCheckBoxTypes::BoxType::circle;

    // The box outline; it begins near the top right and runs clockwise, so a stroke
    // drawn along it ends where the long check mark's tip points.
    QPainterPath boxPath() const;
    QPainterPath checkMarkPath() const;
    // The check mark with its long arm reaching to the box outline's start point.
    QPainterPath longCheckMarkPath() const;
};
