/*
 * Carries one parcel request between its JSON form and the code, each value optional so that an
 * absent one stays apart from an empty text or a zero.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A request to send a parcel, as the parcel route answers it.
struct PackageModel {
    std::optional<QString> senderName;
    std::optional<QString> sourceCity;
    std::optional<QString> senderPhone;
    std::optional<qint64> userId;
    std::optional<QString> creationDate;
    std::optional<qint64> id;
    std::optional<QString> notes;
    std::optional<qint64> senderId;
    std::optional<qint64> requestsToSendPackageStatusId;
    std::optional<qint64> receiverId;
    std::optional<QString> destinationCity;
    std::optional<QString> receiverName;
    std::optional<QString> receiverPhone;

    static std::optional<PackageModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Compares member by member: two absent values are equal, an absent id and an id of 0 are not.
    bool operator==(const PackageModel&) const = default;
};
