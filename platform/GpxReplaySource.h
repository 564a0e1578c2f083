#pragma once

#include "platform/Clock.h"

#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>
#include <QList>

// A position source replaying a recorded track: one fix a second, starting over at
// the end, on the app's Clock.
class GpxReplaySource : public QGeoPositionInfoSource {
    Q_OBJECT
public:
    explicit GpxReplaySource(const QList<QGeoCoordinate>& track, QObject* parent = nullptr);
    ~GpxReplaySource() override;

    static constexpr int periodMs = 1000;

    QGeoPositionInfo lastKnownPosition(
        bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override;
    Error error() const override;

public Q_SLOTS:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void emitNext();
    void scheduleNext();

    QList<QGeoCoordinate> track;
    int next = 0;
    QGeoPositionInfo last;
    Clock::Handle timer;
};
