#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A trip's status, by the server's "TripStatusId".
class TripStatuses {
public:
    enum Case : qint64 {
        pending = 1,
        started = 2,
        finished = 3,
        canceled = 4,
        canceledWithoutReservation = 5,
        created = 6,
        canceledByPassenger = 7,
    };

    constexpr TripStatuses(Case value)
        : value(value)
    {
    }
    // None for any id outside 1 to 7.
    static std::optional<TripStatuses> fromRawValue(qint64 rawValue);

    qint64 rawValue() const { return value; }
    operator Case() const { return value; }

    // The status's localized display text.
    QString title() const;
    QString titleKey() const;

private:
    Case value;
};
