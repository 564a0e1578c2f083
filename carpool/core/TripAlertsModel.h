#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// A passenger's saved trip alert between two cities, read leniently.
class TripAlertsModel {
public:
    std::optional<QString> destinationCity;
    std::optional<qint64> userId;
    std::optional<QString> sourceCity;
    std::optional<qint64> id;

    // Never fails: a missing or mistyped key leaves its field absent.
    static TripAlertsModel map(const QJsonValue& json);
    // One entry per present field, in both forms.
    QVariantMap toDictionary() const;
    QVariantMap archive() const;
    // A missing or mistyped entry leaves its field absent.
    static TripAlertsModel fromArchive(const QVariantMap& archive);
    bool operator==(const TripAlertsModel&) const = default;
};
