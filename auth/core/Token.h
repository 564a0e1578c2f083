#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The bearer credential the server hands out with a user record. Only the access
// token is used; the expiry fields are carried along untouched.
struct Token {
    std::optional<QString> accessToken;
    std::optional<QString> userName;
    std::optional<QString> issued;
    std::optional<QString> tokenType;
    std::optional<QString> expires;
    std::optional<qint64> expiresIn;

    static std::optional<Token> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const Token&) const = default;
};
