#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>

// The result of a vehicle registry check; held by reference (std::shared_ptr), so
// every holder sees one instance. Its keys are lower camel case.
class WaselResponse {
public:
    std::optional<qint64> resultCode;
    std::optional<QString> resultMessage;
    std::optional<bool> valid;
    std::optional<qint64> referenceNumber;

    // Nothing when the value is not an object of this shape.
    static std::shared_ptr<WaselResponse> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
