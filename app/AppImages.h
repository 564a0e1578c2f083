#pragma once

#include <QImage>

// The markers of the live ride map, each loaded once on first use. A null image
// means the asset is missing.
class AppImages {
public:
    static const QImage& userPin();
    static const QImage& driverPin();
    static const QImage& carIcon();
};
