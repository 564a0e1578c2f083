#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One wallet movement: a negative amount was taken from the wallet, any other was added.
struct Transaction {
    std::optional<qint64> id;
    std::optional<double> amount;
    std::optional<QString> transactionDate; // UTC, "yyyy-MM-dd'T'HH:mm:ss[.fff]"
    std::optional<QString> reason;
    std::optional<QString> description;
    std::optional<QString> referenceNumber;
    std::optional<qint64> transactionTypeId;
    std::optional<qint64> userId;
    std::optional<qint64> tripId;
    std::optional<qint64> reservationId;

    bool isDeduction() const { return amount && *amount < 0; }

    static std::optional<Transaction> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
