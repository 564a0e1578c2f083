/*
 * Defines a bank as optional fields, so an absent value stays distinct from zero or empty text,
 * also when compared.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A bank a withdrawal can go to.
struct BankModel {
    std::optional<qint64> id;
    std::optional<QString> nameLT;
    std::optional<QString> nameEN;

    static std::optional<BankModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const BankModel&) const = default;
};
