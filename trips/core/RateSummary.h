/*
 * Declares a small value type whose two optional members keep a missing number apart from zero.
 */
#pragma once

#include <QJsonValue>
#include <QVariantMap>
#include <optional>

// The mapped twin of a rating summary row.
struct RateSummary {
    std::optional<qint64> value;
    std::optional<qint64> count;

    static RateSummary map(const QJsonValue& json);
    QVariantMap toDictionary() const;
    QVariantMap archive() const;
    // Takes a map made by archive(), not the JSON that map() reads.
    static RateSummary fromArchive(const QVariantMap& archive);

    bool operator==(const RateSummary&) const = default;
};
