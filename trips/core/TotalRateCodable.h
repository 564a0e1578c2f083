#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// A user's rating total: the average in stars and the number of ratings.
struct TotalRateCodable {
    std::optional<double> totalValue;
    std::optional<qint64> totalCount;

    static std::optional<TotalRateCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const TotalRateCodable&) const = default;
};
