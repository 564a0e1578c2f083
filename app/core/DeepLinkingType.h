#pragma once

#include "app/core/PrivateTripModel.h"

#include <variant>

// A parsed app link: one trip's details with the code that signs a logged-out user in,
// or a prefilled ride request.
struct TripDetailsLink {
    qint64 tripId = 0;
    qint64 deepLinkCode = 0;
};
struct CreateTripLink {
    PrivateTripModel trip;
};
using DeepLinkingType = std::variant<TripDetailsLink, CreateTripLink>;
