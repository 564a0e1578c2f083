#pragma once

#include "carpool/core/TripAlertsModel.h"
#include "net/Errors.h"
#include "net/Metas.h"

#include <QList>
#include <QVariantMap>
#include <optional>

// The older reply envelope of a list of trip alerts, read leniently.
class TripAlerts {
public:
    std::optional<Metas> metas;
    std::optional<QList<TripAlertsModel>> model;
    std::optional<Errors> errors;

    // Never fails: a part that is missing or of another kind stays absent; list
    // elements that are no objects are skipped.
    static TripAlerts map(const QJsonValue& json);
    QVariantMap toDictionary() const;
    // Each present part under its key; nothing for an absent one.
    QVariantMap archive() const;
    static TripAlerts fromArchive(const QVariantMap& archive);
    bool operator==(const TripAlerts&) const = default;
};
