#pragma once

#include "carpool/core/CarPoolingSearchResponse.h"
#include "prebook/core/PrebookTripModel.h"

#include <QString>
#include <optional>

// One of the two answers of a route search as the choice shows it: the carpool
// trips found, or the prebooked full car. Values of the same case are equal
// whatever they carry.
class PrebookingTripTypeEnum {
public:
    enum class Case { carpooling, prebooking };

    static PrebookingTripTypeEnum carpooling(
        const std::optional<CarPoolingSearchResponse>& payload = std::nullopt);
    static PrebookingTripTypeEnum prebooking(
        const std::optional<PrebookTripModel>& payload = std::nullopt);

    Case kind() const { return which; }
    const std::optional<CarPoolingSearchResponse>& carpoolPayload() const { return carpool; }
    const std::optional<PrebookTripModel>& prebookPayload() const { return prebook; }

    QString title() const;
    // The localized "%0.2f_SAR" of the lowest seat price or of the real cost (0 when absent).
    QString priceText() const;
    // The number of carpool trips ("0" when absent), or the localized "full_car".
    QString countText() const;

    bool operator==(const PrebookingTripTypeEnum& other) const { return which == other.which; }

private:
    explicit PrebookingTripTypeEnum(Case which)
        : which(which)
    {
    }
    Case which;
    std::optional<CarPoolingSearchResponse> carpool;
    std::optional<PrebookTripModel> prebook;
};
