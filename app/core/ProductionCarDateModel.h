#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A production year offered in the car form.
struct ProductionCarDateModel {
    std::optional<QString> date;
    std::optional<qint64> id;

    static std::optional<ProductionCarDateModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
    // Its row in the year picker: the year as written, empty when absent.
    QString pickerName() const { return date.value_or(QString()); }
};
