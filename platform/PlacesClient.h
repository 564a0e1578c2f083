#pragma once

#include "platform/PlaceDetails.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The places service: autocomplete predictions and place details from the web API at
// "placesUrl", with the places key. Every value travels as one percent-encoded query
// value. Any failure (no reply, a status other than 200, an unreadable body) is an
// error; none ends the session. Completions run on the main thread while context
// lives.
class PlacesClient : public QObject {
    Q_OBJECT
public:
    static inline const QString searchFields
        = QStringLiteral("name,geometry/location,formatted_address");
    static inline const QString autocompleteFields
        = QStringLiteral("name,place_id,geometry/location,formatted_address,types,geometry/"
                         "viewport,address_components");

    using Predictions
        = std::function<void(const std::optional<QList<PlacePrediction>>& predictions)>;
    using Place = std::function<void(const std::optional<PlaceDetails>& place)>;

    static PlacesClient& shared();
    using QObject::QObject;

    // A new session token (one per search screen).
    static QString makeSessionToken();

    void findAutocompletePredictions(const QString& query, const QString& sessionToken,
        QObject* context, Predictions completion);
    void fetchPlace(const QString& placeId, const QString& fields, const QString& sessionToken,
        QObject* context, Place completion);

    static std::optional<QList<PlacePrediction>> predictions(const QByteArray& body);
    static std::optional<PlaceDetails> place(const QByteArray& body);

private:
    std::optional<QByteArray> address(
        const QString& path, const QList<QPair<QString, QString>>& query) const;
};
