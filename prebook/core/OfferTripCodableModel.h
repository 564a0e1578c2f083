#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// An instant trip offer as the hub and the nearby-offers list send it.
struct OfferTripCodableModel {
    std::optional<qint64> id;
    std::optional<QString> passengerName;
    std::optional<QString> passengerImagePath;
    std::optional<double> passengerTotalRate;
    std::optional<qint64> passengerTotalTripsCount;
    std::optional<QString> fromCaption;
    std::optional<QString> toCaption;
    std::optional<double> fromLatitude;
    std::optional<double> fromLongitude;
    std::optional<double> toLatitude;
    std::optional<double> toLongitude;
    std::optional<bool> paymentType;
    std::optional<double> tripTotalCost;
    std::optional<QString> requestExpirationDate;

    static std::optional<OfferTripCodableModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The moment the offer lapses: the text up to its first "." read as UTC
    // "yyyy-MM-dd'T'HH:mm:ss"; a text that does not read (or none) is the clock's now.
    QDateTime expirationDate() const;
};
