#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The lighter category inside a guide's car: no plan, no distance or duration, and a
// single-precision position. Every field is optional; a present value of the wrong type fails the
// record and whatever holds it.
struct CarCategory {
    std::optional<QString> plateNumber;
    std::optional<qint64> id;
    std::optional<QString> nameLT;
    std::optional<QString> image;
    std::optional<float> latitude;
    std::optional<QString> nameEN;
    std::optional<QString> productionYear;
    std::optional<float> longitude;
    std::optional<qint64> priorityNumber;
    std::optional<qint64> orderNumber;

    static std::optional<CarCategory> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;
};
