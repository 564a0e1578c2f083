/*
 * Holds a withdrawal record whose fields are all optional, so code that reads one must handle its
 * absence.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The withdrawal request the server recorded.
struct WithdrawModel {
    std::optional<QString> accountNumber;
    std::optional<qint64> userId;
    std::optional<qint64> amount;
    std::optional<QString> creationDate;
    std::optional<qint64> bankId;
    std::optional<qint64> id;

    static std::optional<WithdrawModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
