/*
 * Plain data record in which every field is optional, so that an absent value stays distinct from
 * zero, false or an empty text; fromJson builds one from a JSON node and toJson turns one back
 * into an object.
 */
#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One airport or zone with its centre, pickup (Vexta) area, limits and fees.
struct SystemSettings {
    std::optional<qint64> id;
    std::optional<qint64> cancelationDistanceInMeters;
    std::optional<double> airportLongitude;
    std::optional<double> airportLatitude;
    // Stored separately from airportRadiusInMeters: nothing in the struct keeps the two in step.
    std::optional<double> airportRadiusKM;
    std::optional<double> airportAdditionalFees;
    std::optional<double> captainBounce;
    std::optional<double> arrivedDistanceInMeters;
    std::optional<QString> name;
    std::optional<bool> isZoone;
    std::optional<qint64> cancelationMinuteCount;
    std::optional<double> vextaLongitude;
    std::optional<double> vextaLatitude;
    std::optional<double> vextaRadiusKM;
    std::optional<double> airportRadiusInMeters;
    std::optional<double> vextaRadiusInMeters;

    static std::optional<SystemSettings> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
