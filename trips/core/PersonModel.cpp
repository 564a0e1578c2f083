/*
 * Turns a rated person into analytics entries through one shared builder, which both public
 * methods call with their own key names.
 */
#include "trips/core/PersonModel.h"

namespace {
template <typename T> QVariant optional(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

// prefix starts four of the keys, while phone is a whole key: "Driver" gives "DriverId" and
// "DriverPhoneKey", and the number goes under phone just as passed.
QVariantMap properties(const PersonModel& p, const QString& prefix, const QString& phone)
{
    return {
        { prefix + QStringLiteral("Id"), optional(p.id) },
        { prefix + QStringLiteral("Name"), optional(p.userName) },
        { prefix + QStringLiteral("Email"), optional(p.email) },
        { prefix + QStringLiteral("PhoneKey"), optional(p.phoneKey) },
        { phone, optional(p.phoneNumber) },
    };
}
} // namespace

QVariantMap PersonModel::driverAnalyticsProperties() const
{
    return properties(*this, QStringLiteral("Driver"), QStringLiteral("DriverPhone"));
}

QVariantMap PersonModel::passengerAnalyticsProperties() const
{
    return properties(*this, QStringLiteral("Passenger"), QStringLiteral("PassengerPhone"));
}
