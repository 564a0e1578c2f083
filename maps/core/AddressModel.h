#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One saved address as the server returns it. All fields empty: a new address.
struct AddressModel {
    std::optional<QString> creationDate;
    std::optional<QString> description;
    std::optional<qint64> userId;
    std::optional<bool> isEnabled;
    std::optional<qint64> id;
    std::optional<QString> address;
    std::optional<QString> title;
    std::optional<double> latitude;
    std::optional<double> longitude;

    static std::optional<AddressModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const AddressModel&) const = default;
};
