#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// How the app writes and reads dates. Patterns are written as the server and the screens
// name them ("yyyy-MM-dd'T'HH:mm:ss", "dd-MM-yyyy , hh:mm a", "EEEE"); texts are written
// with the "en_US" locale (Latin digits, English month and AM/PM names) in every app
// language. localZone is the device's zone unless a caller (a test) names another.
class DateExtensions {
public:
    static inline const QString serverFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");

    // The date in the pattern, in UTC when utc is true, else in localZone.
    static QString string(const QDateTime& date, const QString& format, bool utc = false,
        const QTimeZone& localZone = QTimeZone::systemTimeZone());
    // The moment as "yyyy-MM-dd'T'HH:mm:ss" in UTC.
    static QString currentUTCDateString(const QDateTime& now = QDateTime::currentDateTimeUtc());
    // The date the text denotes (a fraction of seconds dropped), read in UTC when utc is
    // true, else in localZone; the current moment when the text does not read.
    static QDateTime toDate(const QString& text, const QString& format, bool utc,
        const QTimeZone& localZone = QTimeZone::systemTimeZone());
    // The UTC text of a date picked in local time: written in localZone with inputFormat,
    // read back the same way and written in UTC with outputFormat. Nothing when it does
    // not read back: a caller never sends local time as if it were UTC.
    static std::optional<QString> toUTCString(const QDateTime& date, const QString& inputFormat,
        const QString& outputFormat, const QTimeZone& localZone = QTimeZone::systemTimeZone());
    // Whether two server date-times (UTC) fall on the same day in localZone. The days are
    // compared as "dd MMM,yyyy" texts, in Egyptian Arabic in a right-to-left layout; a text
    // that does not read is compared as it stands (fraction dropped).
    static bool isSameLocalDay(const QString& first, const QString& second, bool rightToLeft,
        const QTimeZone& localZone = QTimeZone::systemTimeZone());
    // 00:00:00 UTC of now's UTC day as whole milliseconds since 1970, in decimal digits;
    // nothing when that date cannot be formed.
    static std::optional<QString> todayUTCMidnightMillis(
        const QDateTime& now = QDateTime::currentDateTimeUtc());

    // Splits at "." leaving out empty pieces and keeps the first piece when there are two
    // or more: "2024-01-05T10:20:30.1234" gives "2024-01-05T10:20:30"; ".5" stays.
    static QString droppingFraction(const QString& text);
    // The Qt form of a pattern written in the phone's date-pattern letters ("a" for
    // AM/PM, "E" for week days, "S" for fractions); quoted literals are kept.
    static QString qtPattern(const QString& pattern);
};
