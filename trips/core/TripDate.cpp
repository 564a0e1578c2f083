#include "trips/core/TripDate.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QTimeZone>

namespace {
// Date-format patterns name the day period "a"; Qt's upper-case day period is "AP".
QString qtPattern(const QString& pattern)
{
    QString out;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'a')
            out += QStringLiteral("AP");
        else
            out += c;
    }
    return out;
}
} // namespace

QString TripDate::cut(const QString& serverDate)
{
    const QStringList pieces = serverDate.split(u'.', Qt::SkipEmptyParts);
    return pieces.size() >= 2 ? pieces.first() : serverDate;
}

QString TripDate::display(const QString& serverDate, const QString& pattern)
{
    const QString text = cut(serverDate);
    // The server writes ASCII digits whatever the language, so it is read in the C locale.
    const QDateTime parsed = QLocale::c().toDateTime(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!parsed.isValid())
        return text;
    const QDateTime utc(parsed.date(), parsed.time(), QTimeZone::utc());
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QLocale locale = rtl ? QLocale(QLocale::Arabic, QLocale::Egypt)
                               : QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(utc.toLocalTime(), qtPattern(pattern));
}
