#pragma once

#include "platform/Location.h"
#include "platform/Placemark.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class HttpCall;

// The platform's reverse geocoder: GET "geocodingUrl" + "/reverse" with the point and
// the preferred locale, answered by {"placemarks": [{...}]}. Callable from any
// thread; the completion runs on the main thread while the geocoder lives. A new
// request cancels the one still running.
class Geocoder : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(
        const QList<Placemark>& placemarks, const std::optional<QString>& error)>;

    using QObject::QObject;

    void reverseGeocodeLocation(
        const Location& location, const QString& preferredLocale, Completion completion);
    void cancelGeocode();

    // The placemarks of a reply body; nothing when it is not of that shape.
    static std::optional<QList<Placemark>> placemarks(const QByteArray& body);

private:
    void send(const Location& location, const QString& locale, Completion completion);

    QPointer<HttpCall> running;
};
