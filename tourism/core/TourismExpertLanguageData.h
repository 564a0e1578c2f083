#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One language of the guide block of a trip record.
struct TourismExpertLanguageData {
    std::optional<qint64> languageId;
    std::optional<QString> languageIcon;
    std::optional<qint64> id;
    std::optional<QString> languageNameLT;
    std::optional<QString> languageNameEN;
    std::optional<qint64> tourismExpertId;

    static std::optional<TourismExpertLanguageData> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const TourismExpertLanguageData&) const = default;
};
