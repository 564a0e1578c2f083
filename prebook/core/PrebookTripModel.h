#pragma once

#include "prebook/core/PrebookOfferModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The prebooked full-car trip a route search proposes, with its offers. The English names' keys
// drop their EN ending; the note is read from "Description". Every field is optional; a present
// value of the wrong type fails the record.
struct PrebookTripModel {
    // The record's keys, in declaration order.
    enum class CodingKeys {
        id,
        fromCaption,
        toCaption,
        fromLatitude,
        fromLongitude,
        toLatitude,
        toLongitude,
        sourceCity,
        distinationCity,
        userId,
        startDateTime,
        endDateTime,
        expectedDistance,
        expectedCost,
        realCost,
        realCostWithoutCommission,
        seatCountId,
        isGoingOnly,
        discountProgramId,
        carCategoryId,
        prebookingTripStatusId,
        creationDate,
        prebookingTripStatusNameEN,
        prebookingTripStatusNameLT,
        carCategoryNameEN,
        carCategoryNameLT,
        seatCountNameEN,
        seatCountNameLT,
        description_note,
        returnStartDateTime,
        returnEndDateTime,
        paymentType,
        couponValue,
        prebookingOffers,
        lowOfferCost,
        highOfferCost,
    };
    static QString keyText(CodingKeys key);
    // The key for a text; none for a text outside the list.
    static std::optional<CodingKeys> key(const QString& text);

    std::optional<qint64> id;
    std::optional<QString> fromCaption;
    std::optional<QString> toCaption;
    std::optional<double> fromLatitude;
    std::optional<double> fromLongitude;
    std::optional<double> toLatitude;
    std::optional<double> toLongitude;
    std::optional<QString> sourceCity;
    std::optional<QString> distinationCity;
    std::optional<qint64> userId;
    std::optional<QString> startDateTime;
    std::optional<QString> endDateTime;
    std::optional<double> expectedDistance;
    std::optional<double> expectedCost;
    std::optional<double> realCost;
    std::optional<double> realCostWithoutCommission;
    std::optional<qint64> seatCountId;
    std::optional<qint64> isGoingOnly;
    std::optional<qint64> discountProgramId;
    std::optional<qint64> carCategoryId;
    std::optional<qint64> prebookingTripStatusId;
    std::optional<QString> creationDate;
    std::optional<QString> prebookingTripStatusNameEN;
    std::optional<QString> prebookingTripStatusNameLT;
    std::optional<QString> carCategoryNameEN;
    std::optional<QString> carCategoryNameLT;
    std::optional<QString> seatCountNameEN;
    std::optional<QString> seatCountNameLT;
    std::optional<QString> description_note;
    std::optional<QString> returnStartDateTime;
    std::optional<QString> returnEndDateTime;
    std::optional<bool> paymentType;
    std::optional<double> couponValue;
    std::optional<QList<PrebookOfferModel>> prebookingOffers;
    std::optional<double> lowOfferCost;
    std::optional<double> highOfferCost;

    static std::optional<PrebookTripModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The dates and captions as the server wrote them, the real cost 0 when absent.
    QVariantMap analyticsProperties() const;

    bool operator==(const PrebookTripModel&) const = default;
};
