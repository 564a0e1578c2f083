#pragma once

#include <QtGlobal>
#include <optional>

// Where the passenger's instant offer stands.
enum class OfferRequestStatus {
    pending = 1,
    accepted = 2,
    canceled = 3,
    notFound = 4,
};

// The status for 1 to 4; none for any other number.
inline std::optional<OfferRequestStatus> offerRequestStatus(qint64 rawValue)
{
    if (rawValue < 1 || rawValue > 4)
        return std::nullopt;
    return OfferRequestStatus(rawValue);
}

inline int rawValue(OfferRequestStatus status)
{
    return int(status);
}
