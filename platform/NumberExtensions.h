#pragma once

#include <QString>
#include <optional>

// Number texts that need no language.
class NumberExtensions {
public:
    // "%02i:%02i": the whole minutes within the hour and the seconds within the minute
    // (3725 gives "02:05"); the empty text for a duration that is not a finite number
    // within the integer range.
    static QString minutesSecondsText(float seconds);
    // The whole minutes of a duration in seconds (fraction dropped); nothing when the
    // duration is not a finite number within the integer range.
    static std::optional<int> wholeMinutes(double seconds);
};
