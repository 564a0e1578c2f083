#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One rating as the server lists it; also the reply to a sent rating.
struct RateModelCodable {
    std::optional<qint64> reservationId;
    std::optional<QString> name;
    std::optional<bool> isRateForDriver;
    std::optional<QString> profilePhoto;
    std::optional<QString> comment;
    std::optional<qint64> rateFactorId;
    std::optional<double> value;
    std::optional<qint64> id;

    static std::optional<RateModelCodable> fromJson(const QJsonValue& value);
    // Absent fields are left out, but "IsRateForDriver" is always written (null when absent).
    QJsonObject toJson() const;

    bool operator==(const RateModelCodable&) const = default;
};
