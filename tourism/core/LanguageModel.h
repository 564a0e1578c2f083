#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One language of a listed or detailed tour guide ("Languages").
struct LanguageModel {
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;
    std::optional<QString> image;
    std::optional<qint64> id;

    static std::optional<LanguageModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;
};
