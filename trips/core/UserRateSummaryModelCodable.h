#pragma once

#include "trips/core/RateSummaryCodable.h"
#include "trips/core/TotalRateCodable.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

// A user's rating summary: the total and the count per star value.
struct UserRateSummaryModelCodable {
    std::optional<TotalRateCodable> totalRate;
    // An empty list differs from an absent one.
    std::optional<QList<RateSummaryCodable>> rateSummary;

    static std::optional<UserRateSummaryModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const UserRateSummaryModelCodable&) const = default;
};
