#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One advertisement as the server lists it; the slider reads title, description_text,
// image and url. Every key is optional; a present key of the wrong type fails the
// record. The app shows every advertisement it gets, active or not.
struct AdvertisementModel {
    std::optional<QString> description_text;
    std::optional<qint64> id;
    std::optional<bool> isActive;
    std::optional<QString> expirationDate;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> url;

    static std::optional<AdvertisementModel> fromJson(const QJsonValue& value);
    // Only the present fields.
    QJsonObject toJson() const;

    // url holds more than white space and line breaks.
    bool hasLink() const { return url && !url->trimmed().isEmpty(); }
};
