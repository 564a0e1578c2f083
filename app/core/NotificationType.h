#pragma once

#include <optional>

// The type codes of pushes and of the in-app notification list.
enum class NotificationType {
    general = 1,
    sendCurrentLocation = 2,
    nearbyOffers = 3,
    passengerPrebooking = 4,
    passengerTrip = 5,
    captainTrip = 6,
    tripDetails = 7,
    otherTripDetails = 8,
    captainPrebooking = 9
};

// The case of a code; none outside 1 to 9.
inline std::optional<NotificationType> notificationType(long long code)
{
    if (code < 1 || code > 9)
        return std::nullopt;
    return static_cast<NotificationType>(code);
}
