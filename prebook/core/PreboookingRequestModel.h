#pragma once

#include "net/Parameters.h"
#include "trips/core/TripTypes.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QDateTime>
#include <QGeoCoordinate>
#include <QString>
#include <QVariantMap>
#include <optional>

// The passenger's route request: one object the screens of a flow share, each writing
// what it knows, the last one turning it into request parameters.
class PreboookingRequestModel {
public:
    explicit PreboookingRequestModel(TripTypes tripType);

    std::optional<double> userLocationLat;
    std::optional<double> userLocationLong;
    std::optional<double> destinationLocationLat;
    std::optional<double> destinationLocationLong;
    std::optional<QString> fromCaption;
    std::optional<QString> toCaption;
    std::optional<QString> startDateTimeString;
    std::optional<QString> endDateTime;
    std::optional<double> distance;
    std::optional<double> duration;
    std::optional<double> expectedCost;
    std::optional<double> realCostWithoutCommission;
    std::optional<double> realCost;
    std::optional<qint64> carCategoryId;
    const TripTypes tripType;
    std::optional<qint64> systemSettingId;
    TripPaymentTypes paymentMethod = TripPaymentTypes::cash;
    std::optional<qint64> consumerId;
    std::optional<QString> coupon;
    std::optional<QDateTime> startDateTime;

    // The pickup point (isDestination false) or the destination, with its address text.
    void setLocation(const QGeoCoordinate& location, bool isDestination, const QString& caption);

    // The prebooking / route search body. Moves a start already past (by the app's
    // clock) to 30 s after it first, rewriting the stored start and end texts.
    Parameters parameters();
    // parameters() plus the instant ride keys.
    Parameters offerTripParameters();
    // The search's event properties; leaves the stored times as they are.
    QVariantMap analyticsProperties() const;

private:
    void applyStartTimeRule();
};
