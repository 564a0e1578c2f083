#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A country. Its id is kept whole: a float would change ids above 2^24.
struct Countries {
    std::optional<qint64> kMPrice;
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<qint64> id;

    static std::optional<Countries> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
