/*
 * Measures contrast by the WCAG formula from the relative luminance of two colours, and picks a
 * readable colour for a background.
 */
#include "platform/uikit/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace {
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, as the weights below apply to linear light.
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}
} // namespace

double ColorContrast::ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so argument order does not matter: white and black give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColorContrast::firstReadable(
    const QColor& background, std::initializer_list<QColor> candidates, double minimum)
{
    for (const QColor& candidate : candidates) {
        if (ratio(candidate, background) >= minimum)
            return candidate;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}
