#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One area of the current user's guide profile, with his programme text there. Held by
// reference (std::shared_ptr): the lists that hold an entry share it. A default one is empty.
class TourismExpertAreasData {
public:
    std::optional<qint64> id;
    std::optional<qint64> touristAreaId;
    std::optional<qint64> tourismExpertId;
    std::optional<QString> tourismProgram;
    std::optional<QString> touristAreaNameEN;
    std::optional<QString> touristAreaNameLT;

    static std::optional<TourismExpertAreasData> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The area's Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString name() const;

    bool operator==(const TourismExpertAreasData&) const = default;
};
