/*
 * Converts between date texts and moments through QLocale, after qtPattern has turned the pattern
 * into Qt's letters. Writing shifts the moment into the wanted zone first; reading takes the
 * parsed date and time fields and labels them with the zone, without shifting. toUTCString chains
 * both to carry a local pick to UTC. Fractions of a second are cut from a text before it is read.
 */
#include "platform/DateExtensions.h"

#include <QLocale>

namespace {

QLocale english()
{
    return QLocale(QStringLiteral("en_US"));
}

QLocale readingLocale(bool rightToLeft)
{
    return rightToLeft ? QLocale(QStringLiteral("ar_EG")) : english();
}

// The text read in the pattern as wall-clock time of zone; invalid when it does not read.
QDateTime read(
    const QLocale& locale, const QString& text, const QString& format, const QTimeZone& zone)
{
    const QDateTime parsed = locale.toDateTime(text, DateExtensions::qtPattern(format));
    if (!parsed.isValid())
        return {};
    // Only the date and time fields are kept, so a text saying 10:20 read for UTC is 10:20 UTC
    // whatever the device's zone.
    return QDateTime(parsed.date(), parsed.time(), zone);
}

} // namespace

QString DateExtensions::string(
    const QDateTime& date, const QString& format, bool utc, const QTimeZone& localZone)
{
    const QDateTime shown = date.toTimeZone(utc ? QTimeZone::utc() : localZone);
    return english().toString(shown, qtPattern(format));
}

QString DateExtensions::currentUTCDateString(const QDateTime& now)
{
    return string(now, serverFormat, true);
}

QDateTime DateExtensions::toDate(
    const QString& text, const QString& format, bool utc, const QTimeZone& localZone)
{
    const QDateTime date
        = read(english(), droppingFraction(text), format, utc ? QTimeZone::utc() : localZone);
    return date.isValid() ? date : QDateTime::currentDateTimeUtc();
}

std::optional<QString> DateExtensions::toUTCString(const QDateTime& date,
    const QString& inputFormat, const QString& outputFormat, const QTimeZone& localZone)
{
    // Fields the input pattern leaves out are lost here: with yyyy-MM-dd, 5 January at UTC+2 reads
    // back as local midnight and goes out as 4 January 22:00 UTC.
    const QString local = droppingFraction(string(date, inputFormat, false, localZone));
    // Read back with the locale it was written with, whatever the layout.
    const QDateTime readBack = read(english(), local, inputFormat, localZone);
    if (!readBack.isValid())
        return std::nullopt;
    return string(readBack, outputFormat, true);
}

bool DateExtensions::isSameLocalDay(
    const QString& first, const QString& second, bool rightToLeft, const QTimeZone& localZone)
{
    const QLocale locale = readingLocale(rightToLeft);
    auto day = [&](const QString& text) {
        const QString plain = droppingFraction(text);
        const QDateTime date = read(locale, plain, serverFormat, QTimeZone::utc());
        if (!date.isValid())
            return plain;
        // The shift to localZone decides the day: 2024-01-05T22:30:00 at UTC+2 counts as 6
        // January.
        return locale.toString(
            date.toTimeZone(localZone), qtPattern(QStringLiteral("dd MMM,yyyy")));
    };
    return day(first) == day(second);
}

std::optional<QString> DateExtensions::todayUTCMidnightMillis(const QDateTime& now)
{
    if (!now.isValid())
        return std::nullopt;
    // The UTC date can differ from the local one: 01:00 on 5 January at UTC+2 gives the start of 4
    // January.
    const QDateTime midnight(now.toUTC().date(), QTime(0, 0), QTimeZone::utc());
    if (!midnight.isValid())
        return std::nullopt;
    return QString::number(midnight.toMSecsSinceEpoch());
}

QString DateExtensions::droppingFraction(const QString& text)
{
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    return pieces.size() >= 2 ? pieces.first() : text;
}

// Translates runs of one repeated letter at a time: EEEE becomes dddd, shorter runs of E become
// ddd, and runs such as MM are copied. A pattern of hh:mm a becomes hh:mm AP, and the AP makes Qt
// take hh as a 12-hour value.
QString DateExtensions::qtPattern(const QString& pattern)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // A quoted literal (or '' for a quote) passes through unchanged.
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            // For the 'T' of serverFormat the opening quote is at 10, end is 12 and stop is 13. A
            // quote without a partner takes the rest of the pattern.
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            out += pattern.mid(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == u'a')
            out += QStringLiteral("AP");
        else if (c == u'E')
            out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        else if (c == u'S')
            out += QStringLiteral("zzz");
        else
            out += QString(run, c);
        i += run;
    }
    return out;
}
