#pragma once

#include <QString>
#include <optional>

// The keys of the tour reservation dictionary. A case stands for its text, the key itself;
// fromRawValue accepts exactly those texts, letter case included.
class AddTourimsResrvationParamsConstants {
public:
    enum Case {
        TourismExpertId,
        StartDate,
        StartTime,
        StartFrom,
        SeatCount,
        FromLongitude,
        FromLatitude,
        PaymentType,
        TourismRoutes,
        Coupon
    };

    constexpr AddTourimsResrvationParamsConstants(Case value)
        : value(value)
    {
    }
    static std::optional<AddTourimsResrvationParamsConstants> fromRawValue(const QString& text);
    QString rawValue() const;
    operator Case() const { return value; }

private:
    Case value;
};
