/*
 * Turns durations in seconds into minute texts and counts, checking the range before converting.
 */
#include "platform/NumberExtensions.h"

#include <cmath>
#include <limits>

namespace {

bool fitsInt(double value)
{
    // Converting a floating value outside int's range is undefined behaviour, and NaN would slip
    // past a plain conversion.
    return std::isfinite(value) && value >= double(std::numeric_limits<int>::min())
        && value <= double(std::numeric_limits<int>::max());
}

} // namespace

QString NumberExtensions::minutesSecondsText(float seconds)
{
    if (!fitsInt(seconds))
        return {};
    const int whole = int(seconds);
    return QString::asprintf("%02i:%02i", (whole / 60) % 60, whole % 60);
}

std::optional<int> NumberExtensions::wholeMinutes(double seconds)
{
    if (!fitsInt(seconds))
        return std::nullopt;
    return int(seconds) / 60;
}
