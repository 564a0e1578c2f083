/*
 * Declares a record whose fields may each be absent, with a parser that can return nothing and a
 * writer back to JSON.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One "about the app" text in both languages.
struct AboutApplications {
    std::optional<QString> title;
    std::optional<qint64> id;
    std::optional<QString> titleLT;
    std::optional<QString> discriptionEN;
    std::optional<QString> discriptionLT;

    static std::optional<AboutApplications> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
