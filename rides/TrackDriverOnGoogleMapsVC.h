/*
 * Declares a map screen whose route is a constant in encoded form, decoded into routePath and
 * drawn as routeLine when the view loads.
 */
#pragma once

#include "platform/mapview/MapPath.h"
#include "ui/ScreenBase.h"

#include <QGeoCoordinate>
#include <QList>
#include <QPointer>

class MapView;
class Marker;
class RouteLine;

// A map with one fixed route through Riyadh, from Olaya to Al Malqa.
class TrackDriverOnGoogleMapsVC : public ScreenBase {
    Q_OBJECT
public:
    static inline const QString fixedRoute = QStringLiteral(
        "wfvuCgd}{Gc[fJw[bLk\\bL_]bVoZ~Mc`@zOsb@jRo_@jRc`@~Rc`@zTw`@rSw`@rSw`@zTc`@fTs]rSkRzJ");

    TrackDriverOnGoogleMapsVC();

    // Null until viewDidLoad creates it; the view is its parent and owns it.
    MapView* mapView = nullptr;
    QPointer<Marker> driverMarker;
    MapPath routePath;
    QList<QGeoCoordinate> waypoints;
    int currentIndex = 0;
    bool isChangeRoute = false;
    QGeoCoordinate sourceCoordinate;
    QGeoCoordinate destinationCoordinate;
    QPointer<RouteLine> routeLine;

protected:
    void viewDidLoad() override;
};
