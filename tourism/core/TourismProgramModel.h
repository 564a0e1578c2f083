#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A ready-made tourism programme of an area, with the address of its web page.
struct TourismProgramModel {
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;
    std::optional<qint64> touristAreaId;
    std::optional<double> price;
    std::optional<qint64> id;
    std::optional<QString> programURL;
    std::optional<QString> descriptionEN;
    std::optional<QString> imageURL;
    std::optional<QString> descriptionLT;
    std::optional<QString> creationDate;

    static std::optional<TourismProgramModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;
};
