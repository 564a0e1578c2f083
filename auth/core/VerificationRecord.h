#pragma once

#include "trips/core/TripDriverModel.h"

#include <QJsonValue>
#include <QString>
#include <optional>

// Another person's verification state, as a trip's captain record holds it (the keys
// of the trip record's "Driver").
struct VerificationRecord {
    std::optional<bool> identityNumberVerified;
    std::optional<bool> verified;
    std::optional<bool> emailVerified;
    std::optional<QString> email;
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;

    // Strict: a present key of the wrong type fails the record.
    static std::optional<VerificationRecord> fromJson(const QJsonValue& value);
    static VerificationRecord from(const TripDriverModel& captain);
    // Key, one blank, number; an absent part is empty.
    QString fullPhoneNumber() const;
};
