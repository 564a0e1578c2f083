#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The status block of the reply envelope ("metas").
struct MetaModelCodable {
    std::optional<QString> result;
    std::optional<QString> message;

    static std::optional<MetaModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const MetaModelCodable&) const = default;
};
