#pragma once

#include <QString>
#include <optional>

// One advertisement as the server lists it; the slider reads title, description_text,
// image and url.
struct AdvertisementModel {
    std::optional<QString> description_text;
    std::optional<int> id;
    std::optional<bool> isActive;
    std::optional<QString> expirationDate;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> url;

    // url holds more than white space and line breaks.
    bool hasLink() const { return url && !url->trimmed().isEmpty(); }
};
