#pragma once

#include "app/ViewControllerWithTitle.h"

#include "app/core/PrivateTripModel.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include <optional>

// The instant-ride request screen, optionally prefilled from a link.
class RequestUberTripVC : public ViewControllerWithTitle, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    explicit RequestUberTripVC(std::optional<PrivateTripModel> prefilled = std::nullopt);

    const std::optional<PrivateTripModel>& prefilledTrip() const { return prefilledModel; }
    void didChooseLocation(const Location&, LocationType, const QString&) override { }
    void didTapChooseFromMap(LocationType) override { }

private:
    std::optional<PrivateTripModel> prefilledModel;
};
