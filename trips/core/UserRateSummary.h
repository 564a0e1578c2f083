#pragma once

#include "net/Errors.h"
#include "net/Metas.h"
#include "trips/core/UserRateSummaryModel.h"

#include <QJsonValue>
#include <QVariantMap>
#include <optional>

// The mapped reply envelope of a rating summary.
struct UserRateSummary {
    std::optional<Metas> metas;
    std::optional<UserRateSummaryModel> model;
    std::optional<Errors> errors;

    // Never fails: a block that is missing or no object stays absent.
    static UserRateSummary map(const QJsonValue& json);
    QVariantMap toDictionary() const;
    QVariantMap archive() const;
    static UserRateSummary fromArchive(const QVariantMap& archive);

    bool operator==(const UserRateSummary&) const = default;
};
