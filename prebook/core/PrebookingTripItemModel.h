/*
 * Holds one trip row as plain values, with a conversion from JSON that can fail and one back to
 * JSON that cannot.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One row of the short trip lists: prebooked trips, the captain's prebooking
// requests, tourism reservations and trips.
struct PrebookingTripItemModel {
    // The fields are optional, so an absent value stays distinct from 0 or an empty text.
    std::optional<qint64> tripId;
    std::optional<QString> toCaption;
    std::optional<QString> fromCaption;
    std::optional<QString> carCategoryImage;
    std::optional<QString> carCategoryNameEN;
    std::optional<QString> carCategoryNameLT;
    std::optional<QString> tripStatusNameEN;
    std::optional<QString> tripStatusNameLT;
    std::optional<QString> tripStatusColor;
    std::optional<qint64> tripStatusId;
    std::optional<qint64> tripTypeId;
    std::optional<QString> tripTypeNameEN;
    std::optional<QString> tripTypeNameLT;
    std::optional<double> realCost;
    // Both dates are kept as the text received; nothing here parses them.
    std::optional<QString> creationDate;
    std::optional<QString> startDateTime;

    static std::optional<PrebookingTripItemModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Compares member by member: an empty realCost differs from one holding 0.0.
    bool operator==(const PrebookingTripItemModel&) const = default;
};
