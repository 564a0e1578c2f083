#pragma once

#include <QString>

// Number texts in the app's language.
class NumberText {
public:
    // The number with grouping and at most one fraction digit, in "ar_SA" in a
    // right-to-left layout, else "en_US" (12.345 gives "12.3"); empty when it is not a
    // finite number.
    static QString localizedDecimalString(double value);
    // The localized "Minutes" for 3 to 10, "Minute" for every other number.
    static QString minutesWord(int minutes);
    // "%02d %@": the whole minutes of a duration in seconds and their word ("05 Minutes");
    // empty when the duration is not a finite number within the integer range.
    static QString minutesText(double seconds);
};
