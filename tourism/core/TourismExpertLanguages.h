#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One language of the current user's own guide profile. Held by reference
// (std::shared_ptr): the lists that hold an item share it. A default one is empty.
class TourismExpertLanguages {
public:
    std::optional<qint64> id;
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;
    std::optional<QString> languageIcon;

    static std::optional<TourismExpertLanguages> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const TourismExpertLanguages&) const = default;
};
