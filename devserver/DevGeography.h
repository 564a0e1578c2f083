#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// Sample districts of Riyadh and Jeddah for the outside-service stand-ins: the
// nearest one names a point in reverse geocoding and route addresses.
struct DevDistrict {
    int id;
    QString name;
    QString nameAr;
    QString city;
    QString cityAr;
    QString region;
    QString regionAr;
    double latitude;
    double longitude;
};

namespace DevGeography {
const QList<DevDistrict>& districts();
const DevDistrict& nearest(double latitude, double longitude);
// Haversine metres.
double distance(double lat1, double lng1, double lat2, double lng2);
// The encoded-polyline text of a path (1e-5 degrees).
QString encodePath(const QList<QPair<double, double>>& points);
// A Directions reply routing from one point to another along a street grid (north or
// south first, then east or west) at 40 km/h.
QJsonObject directions(double fromLat, double fromLng, double toLat, double toLng);
// A Mapbox reverse-geocoding reply naming the nearest district.
QJsonObject mapboxReverse(double latitude, double longitude);
// The platform geocoder's reply for a point.
QJsonObject placemarks(double latitude, double longitude, const QString& locale);
} // namespace DevGeography
