/*
 * Declares the settings record exchanged as JSON. The fields are optional, so a caller can tell a
 * missing setting from a zero, false or empty one and has to choose its own fallback.
 */
#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Application-wide numbers, links and contacts; the first element of the metadata list is the one
// in force.
struct ApplicationSettings {
    std::optional<qint64> id;
    // Kilometres, with fractions allowed, as in the radius below.
    std::optional<double> prebookingZooneRadiusInKM;
    std::optional<double> offerTripZooneRadiusInKM;
    std::optional<qint64> prebookingMaxPersentageForPutOffer;
    std::optional<qint64> minAmountInWalletToMakeTripsForDrivers;
    std::optional<qint64> minAmountInWalletToMakeReservTripsForPassngers;
    std::optional<qint64> maxRealCostAmountForSystemAdminReport;
    std::optional<bool> enableFakeLocationMode;
    std::optional<QString> smsMessageForNewUser;
    std::optional<QString> smsMessageForRegisterUser;
    std::optional<qint64> offerTRipSearchTimeInMinutes;
    std::optional<qint64> captinWatingTimeAfterArrivalInMinutes;
    std::optional<QString> oneLinkURL;
    std::optional<double> rideSharingMinPersentageForReducePrice;
    std::optional<QString> obligationsURL;
    // Whole minutes; read it through AppConstants::prebookingMinutesDelay to get the fallback as
    // well.
    std::optional<qint64> prebookingMinutesDelay;
    std::optional<QString> contactPhone;
    std::optional<QString> contactWhatsapp;
    std::optional<QString> contactEmail;

    // Returns nothing, not a half-filled record, when the reader reports a failure.
    static std::optional<ApplicationSettings> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
