#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A payment method the server offers, in the server's order.
struct PaymentWay {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> nameLT;
    std::optional<QString> paymentIdentifier;
    std::optional<bool> enabled;

    static std::optional<PaymentWay> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
