#pragma once

#include <QString>
#include <optional>

// A private trip prefilled from a create-trip link.
struct PrivateTripModel {
    double sourceLat = 0;
    double sourceLang = 0; // the pickup longitude
    double destinationLat = 0;
    double destinationLang = 0; // the destination longitude
    QString destinationCaption;
    QString sourceCaption;
    std::optional<double> distance;
    std::optional<QString> copoun;
    std::optional<qint64> consumerId = 2;
    std::optional<QString> consumerReference;
};
