#pragma once

#include <QColor>
#include <initializer_list>

// Contrast between text or an icon and what it stands on, as readers with weak sight
// need it: 4.5:1 for body text, 3:1 for large text and icons.
class ColorContrast {
public:
    static constexpr double text = 4.5;
    static constexpr double largeTextOrIcon = 3.0;

    // The ratio of two opaque colours (1 to 21), from their relative luminance.
    static double ratio(const QColor& a, const QColor& b);
    // The first candidate that reaches minimum on background; when none does, black
    // or white, whichever stands out more.
    static QColor firstReadable(
        const QColor& background, std::initializer_list<QColor> candidates, double minimum = text);
};
