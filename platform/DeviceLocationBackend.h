#pragma once

#include "platform/LocationBackend.h"

#include <QByteArray>
#include <QGeoCoordinate>
#include <QSet>
#include <functional>

class QGeoPositionInfoSource;
class QGeoPositionInfo;

// The desktop's location hardware: the replay named by "locationReplay" (a GPX or an
// NMEA file) when set, else Qt's default position source; with neither, location
// services are off. There is no permission prompt: a request while undetermined
// takes the configured answer ("locationAuthorization": whenInUse or denied) a turn
// later, and the status is kept across runs.
class DeviceLocationBackend : public LocationBackend {
    Q_OBJECT
public:
    static inline const QString statusKey = QStringLiteral("TavroLocationAuthorizationStatus");
    using TrackReader = std::function<QList<QGeoCoordinate>(const QByteArray& gpx)>;

    explicit DeviceLocationBackend(QObject* parent = nullptr);
    ~DeviceLocationBackend() override;

    // Reads a GPX document into track points; set once at start by whoever owns the
    // GPX reader.
    static void setTrackReader(TrackReader reader);

    bool servicesEnabled() const override;
    int authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void start(const QObject* manager, double accuracy, double distanceFilter) override;
    void stop(const QObject* manager) override;

private:
    QGeoPositionInfoSource* source() const;
    QGeoPositionInfoSource* makeSource() const;
    void position(const QGeoPositionInfo& info);

    mutable QGeoPositionInfoSource* positionSource = nullptr;
    mutable bool sourceMade = false;
    bool asking = false;
    QSet<const QObject*> clients;
};
