#pragma once

#include <QString>

// The distance and time line of the two ride panels: the localized format of a key with
// its two "%@" filled by the kilometres and the minutes (at most one fraction digit,
// Arabic-Indic digits right to left), both in the bold title style.
class RideDistanceText {
public:
    // The plain text.
    static QString text(const QString& key, double first, double second);
    // Rich text for a QLabel, the two values emphasised.
    static QString html(const QString& key, double first, double second);
};
