#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>
#include <optional>

// The error block of the reply envelope ("errors"). Its number key is "Code" with a
// capital C; "result" here is a number, unlike the status block's.
struct ErrorModelCodable {
    std::optional<QString> message;
    std::optional<qint64> Code;
    std::optional<qint64> result;

    static std::optional<ErrorModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // "Code", else "result", else 0.
    qint64 errorNumber() const { return Code ? *Code : result ? *result : 0; }
    bool operator==(const ErrorModelCodable&) const = default;
};
