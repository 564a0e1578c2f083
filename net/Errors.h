#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The mapped form of the envelope's error block, embedded by the older reply records.
class Errors {
public:
    std::optional<QString> message;
    std::optional<qint64> code;
    std::optional<qint64> result;

    Errors() = default;
    // Never fails: a missing or mistyped key leaves its field absent.
    static Errors map(const QJsonValue& json);
    QVariantMap archive() const;
    static Errors fromArchive(const QVariantMap& archive);
    QVariantMap toDictionary() const;
    bool operator==(const Errors&) const = default;
};
