/*
 * Checks the conversions between moments and text, together with small helpers for digits, phone
 * numbers and durations. Dates are checked against an explicit zone three hours ahead of UTC, so
 * nearly all results do not depend on the machine's own zone or language. Server texts carry no
 * zone mark, so a flag or a zone argument decides how they are read and written. Unreadable or
 * out-of-range input has its own defined result in several of these helpers, and that result is
 * checked as well.
 */
#include "platform/DateExtensions.h"
#include "platform/NumberExtensions.h"
#include "platform/StringExtensions.h"

#include <gtest/gtest.h>

namespace {

// A fixed offset of 10800 seconds, which needs no time zone database and has no daylight saving.
const QTimeZone riyadh(3 * 3600);

QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

} // namespace

// With the flag set the zone argument is ignored and UTC is used: 20:30 stays 20:30, while without
// it three hours are added and 23:30, or 11:30 PM, comes out.
TEST(DateExtensionsTest, WritesWithEnglishNamesInTheChosenZone)
{
    const QDateTime moment = utc(2024, 1, 5, 20, 30, 0);
    EXPECT_EQ(DateExtensions::string(moment, DateExtensions::serverFormat, true, riyadh),
        QStringLiteral("2024-01-05T20:30:00"));
    EXPECT_EQ(DateExtensions::string(moment, DateExtensions::serverFormat, false, riyadh),
        QStringLiteral("2024-01-05T23:30:00"));
    EXPECT_EQ(DateExtensions::string(moment, QStringLiteral("dd-MM-yyyy , hh:mm a"), false, riyadh),
        QStringLiteral("05-01-2024 , 11:30 PM"));
    EXPECT_EQ(DateExtensions::string(moment, QStringLiteral("EEEE d MMM"), true),
        QStringLiteral("Friday 5 Jan"));
    EXPECT_EQ(DateExtensions::currentUTCDateString(moment), QStringLiteral("2024-01-05T20:30:00"));
    // SSS becomes zzz and a becomes AP, while the quoted T has to pass through untouched.
    EXPECT_EQ(DateExtensions::qtPattern(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS a")),
        QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz AP"));
}

TEST(DateExtensionsTest, ReadsServerTextsDroppingFractions)
{
    EXPECT_EQ(DateExtensions::toDate(
                  QStringLiteral("2024-01-05T10:20:30.123"), DateExtensions::serverFormat, true),
        utc(2024, 1, 5, 10, 20, 30));
    EXPECT_EQ(DateExtensions::toDate(QStringLiteral("2024-01-05T13:20:30"),
                  DateExtensions::serverFormat, false, riyadh),
        utc(2024, 1, 5, 10, 20, 30));
    // Not a date: the current moment.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime now
        = DateExtensions::toDate(QStringLiteral("tomorrow"), DateExtensions::serverFormat, true);
    // The second of slack on either side allows for a result whose milliseconds were cut off.
    EXPECT_GE(now, before.addSecs(-1));
    EXPECT_LE(now, QDateTime::currentDateTimeUtc().addSecs(1));

    // The cut starts at the first dot, so "a..b" gives "a", but a text that begins with the dot
    // stays whole.
    const struct {
        const char *in, *out;
    } fractions[] = {
        { "2024-01-05T10:20:30.1234", "2024-01-05T10:20:30" },
        { ".5", ".5" },
        { "a..b", "a" },
        { "plain", "plain" },
        { "", "" },
    };
    for (const auto& f : fractions)
        EXPECT_EQ(
            DateExtensions::droppingFraction(QString::fromUtf8(f.in)), QString::fromUtf8(f.out));
}

// 09:15 in a zone three hours ahead is 06:15 in UTC. The second pattern has no seconds, and the
// result still matches because the pick falls on a whole minute.
TEST(DateExtensionsTest, LocalPickToUtcNeverSendsLocalTimeAsUtc)
{
    const QDateTime picked(QDate(2024, 3, 1), QTime(9, 15, 0), riyadh);
    EXPECT_EQ(DateExtensions::toUTCString(
                  picked, DateExtensions::serverFormat, DateExtensions::serverFormat, riyadh),
        QStringLiteral("2024-03-01T06:15:00"));
    // A picked time written with AM/PM reads back too.
    EXPECT_EQ(DateExtensions::toUTCString(picked, QStringLiteral("yyyy-MM-dd hh:mm a"),
                  DateExtensions::serverFormat, riyadh),
        QStringLiteral("2024-03-01T06:15:00"));
}

// In Riyadh 20:30 UTC is 23:30 on 5 January and 21:30 UTC is 00:30 on the 6th, so the days differ
// there but agree in UTC. The rightToLeft flag must not change the answer.
TEST(DateExtensionsTest, SameLocalDayComparesDaysInTheDeviceZone)
{
    const QString evening = QStringLiteral("2024-01-05T20:30:00");
    const QString later = QStringLiteral("2024-01-05T21:30:00.250");
    for (bool rightToLeft : { false, true }) {
        EXPECT_FALSE(DateExtensions::isSameLocalDay(evening, later, rightToLeft, riyadh));
        EXPECT_TRUE(DateExtensions::isSameLocalDay(evening, later, rightToLeft, QTimeZone::utc()));
        EXPECT_TRUE(DateExtensions::isSameLocalDay(
            QStringLiteral("2024-01-05T22:00:00"), later, rightToLeft, riyadh));
    }
    // Texts that do not read are compared as they stand.
    EXPECT_TRUE(DateExtensions::isSameLocalDay(QString(), QString(), false, riyadh));
    EXPECT_FALSE(DateExtensions::isSameLocalDay(QString(), evening, false, riyadh));
}

TEST(DateExtensionsTest, UtcMidnightMillisChangesAtUtcMidnightOnly)
{
    const std::optional<QString> day
        = DateExtensions::todayUTCMidnightMillis(utc(2024, 1, 5, 0, 0, 0));
    ASSERT_TRUE(day);
    // Midnight UTC at the start of 5 January 2024 in milliseconds since 1970. Any moment of that
    // UTC day gives the same text.
    EXPECT_EQ(*day, QStringLiteral("1704412800000"));
    EXPECT_EQ(day->size(), 13);
    EXPECT_EQ(DateExtensions::todayUTCMidnightMillis(utc(2024, 1, 5, 23, 59, 59)), day);
    // 02:00 in Riyadh on 6 January is still 5 January in UTC.
    EXPECT_EQ(
        DateExtensions::todayUTCMidnightMillis(QDateTime(QDate(2024, 1, 6), QTime(2, 0), riyadh)),
        day);
    EXPECT_NE(DateExtensions::todayUTCMidnightMillis(utc(2024, 1, 6, 0, 0, 0)), day);
    EXPECT_FALSE(DateExtensions::todayUTCMidnightMillis(QDateTime()));
}

// Digits are replaced one by one in place, so mixed text such as "05٥١2٣" keeps its order and its
// length.
TEST(StringExtensionsTest, ArabicIndicDigitsBecomeAscii)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        { "٠١٢٣٤٥٦٧٨٩", "0123456789" },
        { "05٥١2٣", "055123" },
        { "۵", "۵" }, // Persian five stays
        { "رقم ٧", "رقم 7" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            StringExtensions::englishDigits(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
}

// Numbers come back as written, with plus sign and spaces, and short ones such as 12 or 5 are not
// taken for phone numbers.
TEST(StringExtensionsTest, PhoneNumbersAreFoundInTextOrder)
{
    EXPECT_EQ(StringExtensions::phoneNumbers(
                  QStringLiteral("Call me on 0501234567 or +966 55 123 4567, thanks")),
        QStringList({ QStringLiteral("0501234567"), QStringLiteral("+966 55 123 4567") }));
    EXPECT_EQ(StringExtensions::phoneNumbers(QString::fromUtf8("اتصل على 0551234567 شكرا")),
        QStringList { QStringLiteral("0551234567") });
    EXPECT_TRUE(StringExtensions::phoneNumbers(QStringLiteral("Trip 12 at 5 pm")).isEmpty());
    EXPECT_TRUE(StringExtensions::phoneNumbers(QString()).isEmpty());
}

// Whole hours are dropped: 3725 seconds leave 125 after one hour, which is 02:05. Fractions are
// cut and not rounded, so 59.9 stays at 00:59.
TEST(NumberExtensionsTest, MinutesAndSecondsWithinTheHour)
{
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        { 3725, "02:05" },
        { 59, "00:59" },
        { 59.9f, "00:59" },
        { 600, "10:00" },
        { 0, "00:00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberExtensions::minutesSecondsText(c.seconds), QString::fromLatin1(c.text));
    EXPECT_EQ(
        NumberExtensions::minutesSecondsText(std::numeric_limits<float>::infinity()), QString());
    EXPECT_EQ(NumberExtensions::minutesSecondsText(std::nanf("")), QString());
    // 1e20 is finite but beyond the range of a 64-bit integer, and converting such a float is
    // undefined in C++, so the range has to be tested before the conversion.
    EXPECT_EQ(NumberExtensions::minutesSecondsText(1e20f), QString());
}
