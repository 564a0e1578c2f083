#pragma once

#include <QString>

// Server dates ("yyyy-MM-dd'T'HH:mm:ss" in UTC, maybe with a fraction after a ".")
// as trip screens, lists and analytics show them.
class TripDate {
public:
    static inline const QString listPattern = QStringLiteral("dd-MM-yyyy , hh:mm a");
    static inline const QString timePattern = QStringLiteral("hh:mm a");

    // The date in the device's time zone written with the pattern (date-format
    // letters: dd, MM, yyyy, hh, HH, mm, ss, a for the day period), in ar_EG in a
    // right-to-left layout and en_US otherwise. The text is first cut at "." (the
    // first of two or more non-empty pieces); a text that does not parse comes back
    // as that cut text.
    static QString display(const QString& serverDate, const QString& pattern = listPattern);
    // The cut alone.
    static QString cut(const QString& serverDate);
};
