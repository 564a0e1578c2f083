#pragma once

#include "maps/core/AddressModel.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The body of the add-or-update request: camelCase keys, empty fields left out, and
// "isEnabled" always true.
struct UserAddressRequestModel {
    std::optional<QString> description;
    std::optional<bool> isEnabled = true;
    std::optional<qint64> id;
    std::optional<QString> address;
    std::optional<QString> title;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // The fields copied from an address ("isEnabled" stays true).
    static UserAddressRequestModel from(const AddressModel& address);
    QJsonObject toJson() const;
};
