#pragma once

#include <QString>
#include <optional>

// A tour guide profile.
struct TourGuideModel {
    std::optional<qint64> id;
    std::optional<QString> name;
};
