#pragma once

#include "maps/core/Place.h"
#include "platform/PlaceDetails.h"

#include <QList>
#include <QString>
#include <functional>
#include <variant>

class PlacesClient;
class QObject;

// A thin client over the places service: predictions for a query, then the place of
// one of them. Completions run on the main thread while context lives.
class GooglePlacesManager {
public:
    enum class PlacesError { NoPlacesFound };

    static GooglePlacesManager& shared();

    PlacesClient& client;

    void findAutocompletePredictions(const QString& query, const QString& token, QObject* context,
        std::function<void(const std::variant<QList<Place>, PlacesError>&)> completion);
    // Name, coordinate and formatted address only.
    void fetchPlace(const QString& placeId, const QString& token, QObject* context,
        std::function<void(const std::variant<PlaceDetails, PlacesError>&)> completion);

private:
    GooglePlacesManager();
};
