#pragma once

#include <QString>

// The app's look applied once at launch, before the first screen, and a small
// time formatter shared by the ride screens.
class ThemeManager {
public:
    // The standard navigation bar, TavroButton and TavroLabel appearances; bars,
    // buttons and labels made afterwards take them.
    static void applyTheme();

    // "MM:SS": the minutes within the hour and the seconds within the minute of a
    // number of seconds truncated toward zero (3725 gives "02:05").
    static QString formatMinutesSeconds(double seconds);
};
