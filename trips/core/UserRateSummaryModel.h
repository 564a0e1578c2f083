#pragma once

#include "trips/core/RateSummary.h"
#include "trips/core/TotalRate.h"

#include <QJsonValue>
#include <QList>
#include <QVariantMap>
#include <optional>

// The mapped twin of a rating summary.
struct UserRateSummaryModel {
    std::optional<TotalRate> totalRate;
    // An empty list differs from an absent one, also in the dictionary.
    std::optional<QList<RateSummary>> rateSummary;

    static UserRateSummaryModel map(const QJsonValue& json);
    QVariantMap toDictionary() const;
    QVariantMap archive() const;
    static UserRateSummaryModel fromArchive(const QVariantMap& archive);

    bool operator==(const UserRateSummaryModel&) const = default;
};
