#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// Sets the process time zone (TZ) for one scope and puts back what was there before,
// also when an assertion leaves the scope early.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone)
        : saved(qgetenv("TZ"))
        , wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    QByteArray saved;
    bool wasSet;
};
