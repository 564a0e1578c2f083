#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// One row of a rating summary: how many ratings gave a star count.
struct RateSummaryCodable {
    std::optional<qint64> value;
    std::optional<qint64> count;

    static std::optional<RateSummaryCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const RateSummaryCodable&) const = default;
};
