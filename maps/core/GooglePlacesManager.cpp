/*
 * Passes searches and place lookups to PlacesClient and reshapes the answers into a variant of
 * result or PlacesError. A search yields Place entries, whose ids can then go to fetchPlace(). The
 * manager keeps no state between calls, so the caller carries the token from one to the other.
 */
#include "maps/core/GooglePlacesManager.h"

#include "platform/PlacesClient.h"

GooglePlacesManager& GooglePlacesManager::shared()
{
    static GooglePlacesManager instance;
    return instance;
}

GooglePlacesManager::GooglePlacesManager()
    : client(PlacesClient::shared())
{
}

void GooglePlacesManager::findAutocompletePredictions(const QString& query, const QString& token,
    QObject* context,
    std::function<void(const std::variant<QList<Place>, PlacesError>&)> completion)
{
    PlacesClient::shared().findAutocompletePredictions(query, token, context,
        [completion](const std::optional<QList<PlacePrediction>>& predictions) {
            if (!completion)
                return;
            // Only an absent list is an error; an empty one reaches the caller as a successful,
            // empty result.
            if (!predictions) {
                completion(PlacesError::NoPlacesFound);
                return;
            }
            QList<Place> places;
            for (const PlacePrediction& p : *predictions)
                places.append({ p.fullText, p.placeId });
            completion(places);
        });
}

void GooglePlacesManager::fetchPlace(const QString& placeId, const QString& token, QObject* context,
    std::function<void(const std::variant<PlaceDetails, PlacesError>&)> completion)
{
    // The field set is fixed here, so callers cannot ask for more details of a place.
    PlacesClient::shared().fetchPlace(placeId, PlacesClient::searchFields, token, context,
        [completion](const std::optional<PlaceDetails>& place) {
            if (!completion)
                return;
            if (place)
                completion(*place);
            else
                completion(PlacesError::NoPlacesFound);
        });
}
