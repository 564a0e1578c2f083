/*
 * Plays a list of track points as fixes stamped with the current time. startUpdates sends one at
 * once, and from then on the timer callback sends the next and schedules its successor. The place
 * in the track survives a stop, so a later start goes on from there.
 */
#include "platform/GpxReplaySource.h"

#include <QDateTime>

GpxReplaySource::GpxReplaySource(const QList<QGeoCoordinate>& track, QObject* parent)
    : QGeoPositionInfoSource(parent)
    , track(track)
{
}

GpxReplaySource::~GpxReplaySource()
{
    timer.cancel();
}

QGeoPositionInfo GpxReplaySource::lastKnownPosition(bool) const
{
    return last;
}

QGeoPositionInfoSource::PositioningMethods GpxReplaySource::supportedPositioningMethods() const
{
    return SatellitePositioningMethods;
}

int GpxReplaySource::minimumUpdateInterval() const
{
    return periodMs;
}

QGeoPositionInfoSource::Error GpxReplaySource::error() const
{
    return NoError;
}

void GpxReplaySource::startUpdates()
{
    // A second start while the timer is pending neither sends an extra fix nor adds a second
    // timer.
    if (timer.isPending() || track.isEmpty())
        return;
    emitNext();
    scheduleNext();
}

void GpxReplaySource::stopUpdates()
{
    timer.cancel();
}

void GpxReplaySource::requestUpdate(int)
{
    if (track.isEmpty()) {
        Q_EMIT errorOccurred(UpdateTimeoutError);
        return;
    }
    emitNext();
}

void GpxReplaySource::scheduleNext()
{
    timer = Clock::shared().schedule(periodMs, this, [this] {
        emitNext();
        scheduleNext();
    });
}

void GpxReplaySource::emitNext()
{
    last = QGeoPositionInfo(track.at(next), QDateTime::currentDateTimeUtc());
    last.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 5);
    // With 3 points next runs 0, 1, 2, 0. Callers must rule out an empty track, which would divide
    // by zero.
    next = (next + 1) % track.size();
    Q_EMIT positionUpdated(last);
}
