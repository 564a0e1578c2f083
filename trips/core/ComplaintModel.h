#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A passenger's complaint about a reservation, as the server stores it.
struct ComplaintModel {
    std::optional<qint64> reservationId;
    std::optional<qint64> id;
    std::optional<QString> creationDate;
    std::optional<QString> compliant;
    std::optional<bool> status;

    static std::optional<ComplaintModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const ComplaintModel&) const = default;
};
