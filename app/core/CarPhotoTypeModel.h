/*
 * Pairs an optional name with an optional id and converts the pair to and from JSON.
 */
#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A kind of car photo.
struct CarPhotoTypeModel {
    std::optional<QString> name;
    std::optional<qint64> id;

    static std::optional<CarPhotoTypeModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
