#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One step of the rating scale: the star count it stands for and the id sent with a rating.
struct RateFactors {
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<qint64> value;
    std::optional<qint64> id;

    static std::optional<RateFactors> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};

// The rating scale: the id of the first entry, in list order, whose value equals the
// stars cut to a whole number; none without a match or when the match has no id.
std::optional<qint64> rateFactorId(double stars, const QList<RateFactors>& scale);
