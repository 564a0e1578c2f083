/*
 * Declares a closed set of routes: the constructor taking a Case is private, so callers go through
 * the factories, which decide whether there are parameters, and can later ask kind() which route
 * they hold.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The airport pickup queue of captains.
class VextaRoutes final : public RouteCase {
public:
    // The numeric value indexes cases in the .cpp, so GetReservedPlace, 4, must match the fifth
    // row.
    enum class Case {
        ReservePlace,
        EnableAcceptOfferTrips,
        addCurrentLocation,
        GetArroundMeOfferTrips,
        GetReservedPlace,
        RemoveReservedPlace,
        checkDriverStartedTrip
    };

    static VextaRoutes ReservePlace(const Parameters& params);
    static VextaRoutes EnableAcceptOfferTrips(bool isAcceptTrips);
    static VextaRoutes addCurrentLocation(const Parameters& params);
    static VextaRoutes GetArroundMeOfferTrips(const Parameters& params);
    static VextaRoutes GetReservedPlace();
    static VextaRoutes RemoveReservedPlace();
    static VextaRoutes checkDriverStartedTrip();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    VextaRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
