#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A tourism area; the language list of the guide application comes in the same shape.
// isSelected is a local flag: never in JSON, false after decoding, but part of equality.
struct AreaModel {
    std::optional<qint64> orderNumber;
    std::optional<QString> nameEN;
    std::optional<QString> image;
    std::optional<qint64> id;
    std::optional<bool> isActive;
    std::optional<QString> nameLT;
    std::optional<QString> creationDate;
    bool isSelected = false;
    std::optional<QString> languageIcon;

    static std::optional<AreaModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const AreaModel&) const = default;
};

size_t qHash(const AreaModel& area, size_t seed = 0);
