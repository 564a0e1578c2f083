#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// An id-and-name lookup item (cancellation reasons, seat counts, trip types...).
struct BaseNameModel {
    std::optional<qint64> id;
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;

    static std::optional<BaseNameModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
