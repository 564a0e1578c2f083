#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A status name in both languages with its colour (hex text).
struct Statuses {
    std::optional<QString> nameLT;
    std::optional<QString> nameEN;
    std::optional<qint64> id;
    std::optional<QString> color;

    static std::optional<Statuses> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
