#pragma once

#include <QJsonValue>
#include <QVariantMap>
#include <optional>

// The mapped rating total; both members are whole numbers here.
struct TotalRate {
    std::optional<qint64> totalCount;
    std::optional<qint64> totalValue;

    // Never fails: a missing or mistyped key leaves its member absent.
    static TotalRate map(const QJsonValue& json);
    QVariantMap toDictionary() const;
    // Keyed archive under the same keys; an absent member is not stored.
    QVariantMap archive() const;
    static TotalRate fromArchive(const QVariantMap& archive);

    bool operator==(const TotalRate&) const = default;
};
