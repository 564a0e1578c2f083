#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The mapped twin of one rating; its value is a whole number here.
struct RateModel {
    std::optional<qint64> reservationId;
    std::optional<QString> name;
    std::optional<bool> isRateForDriver;
    std::optional<QString> profilePhoto;
    std::optional<QString> comment;
    std::optional<qint64> rateFactorId;
    std::optional<qint64> value;
    std::optional<qint64> id;

    static RateModel map(const QJsonValue& json);
    QVariantMap toDictionary() const;

    bool operator==(const RateModel&) const = default;
};
