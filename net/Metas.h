#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The mapped form of the envelope's status block, embedded by the older reply
// records. "MinCount" is read from JSON but neither archived nor listed in the
// dictionary form.
class Metas {
public:
    std::optional<QString> result;
    std::optional<QString> message;
    std::optional<QString> wasl;
    std::optional<qint64> minCount;

    Metas() = default;
    // Never fails: a missing or mistyped key leaves its field absent.
    static Metas map(const QJsonValue& json);
    // The keyed archive: every archive key is written, an absent field as an invalid value.
    QVariantMap archive() const;
    static Metas fromArchive(const QVariantMap& archive);
    // One entry per present field.
    QVariantMap toDictionary() const;
    bool operator==(const Metas&) const = default;
};
