/*
 * Serves several location managers from a single QGeoPositionInfoSource, made on first need from
 * the configured replay or Qt's default. start and stop keep the set of running managers, and
 * updates end when the last one leaves. Fixes, whether new or the source's last known one, pass
 * through position and go out as one signal to everyone connected. The permission status is kept
 * in UserDefaults, apart from the source.
 */
#include "platform/DeviceLocationBackend.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/GpxReplaySource.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

namespace {
DeviceLocationBackend::TrackReader& trackReader()
{
    static DeviceLocationBackend::TrackReader reader;
    return reader;
}
} // namespace

DeviceLocationBackend::DeviceLocationBackend(QObject* parent)
    : LocationBackend(parent)
{
}

DeviceLocationBackend::~DeviceLocationBackend() = default;

void DeviceLocationBackend::setTrackReader(TrackReader reader)
{
    trackReader() = std::move(reader);
}

// Remembers the attempt even when it yields null, so a replay that failed to open is not tried
// again and services stay off for this object's life. The members are mutable because the const
// servicesEnabled may be the first to call.
QGeoPositionInfoSource* DeviceLocationBackend::source() const
{
    if (!sourceMade) {
        sourceMade = true;
        positionSource = makeSource();
        if (positionSource) {
            auto* self = const_cast<DeviceLocationBackend*>(this);
            connect(positionSource, &QGeoPositionInfoSource::positionUpdated, self,
                &DeviceLocationBackend::position);
            connect(positionSource, &QGeoPositionInfoSource::errorOccurred, self,
                [self](QGeoPositionInfoSource::Error error) {
                    Q_EMIT self->failed(QStringLiteral("position source error %1").arg(int(error)));
                });
        }
    }
    return positionSource;
}

// The file suffix picks the reader: .gpx in any letter case is read whole into a track, any other
// name is taken as NMEA. A replay that cannot be used gives null, not the default source.
QGeoPositionInfoSource* DeviceLocationBackend::makeSource() const
{
    auto* self = const_cast<DeviceLocationBackend*>(this);
    const std::optional<QString> replay = AppConfig::current().value(AppConfig::locationReplay);
    if (!replay)
        return QGeoPositionInfoSource::createDefaultSource(self);
    if (replay->endsWith(QLatin1String(".gpx"), Qt::CaseInsensitive)) {
        QFile file(*replay);
        // The track reader has to be set before source is first called, since the null returned
        // here is kept.
        if (!file.open(QIODevice::ReadOnly) || !trackReader())
            return nullptr;
        const QList<QGeoCoordinate> track = trackReader()(file.readAll());
        return track.isEmpty() ? nullptr : new GpxReplaySource(track, self);
    }
    auto* file = new QFile(*replay);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return nullptr;
    }
    auto* nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, self);
    // The source reads from the file while it runs, so the file becomes its child and is deleted
    // with it.
    file->setParent(nmea);
    nmea->setDevice(file);
    return nmea;
}

bool DeviceLocationBackend::servicesEnabled() const
{
    return source() != nullptr;
}

int DeviceLocationBackend::authorizationStatus() const
{
    const int status = UserDefaults::standard().integer(statusKey);
    // A stored number outside the known range counts as undetermined, which lets the question be
    // asked again.
    return status >= notDetermined && status <= authorizedWhenInUse ? status : notDetermined;
}

void DeviceLocationBackend::requestWhenInUseAuthorization()
{
    // The asking flag covers the turn between request and answer, while the stored status is still
    // undetermined; a second request in that time is dropped.
    if (asking || authorizationStatus() != notDetermined)
        return;
    asking = true;
    Dispatch::main(
        [this] {
            asking = false;
            if (authorizationStatus() != notDetermined)
                return;
            const QString answer = AppConfig::current().valueOr(AppConfig::locationAuthorization);
            const int status
                = answer == QLatin1String("denied") ? int(denied) : int(authorizedWhenInUse);
            // Stored before the signal goes out, so a slot that calls authorizationStatus sees the
            // new value.
            UserDefaults::standard().set(statusKey, status);
            Q_EMIT authorizationChanged(status);
            // As on the phone, a grant brings the current fix to the managers already
            // started.
            if (isAuthorized(status) && positionSource && !clients.isEmpty())
                position(positionSource->lastKnownPosition());
        },
        this);
}

void DeviceLocationBackend::start(const QObject* manager, double, double)
{
    // Worked out before the insert: the first manager, or one that starts twice, is not joining
    // and gets no repeat of the last fix.
    const bool joining = !clients.isEmpty() && !clients.contains(manager);
    clients.insert(manager);
    if (QGeoPositionInfoSource* s = source()) {
        // One fix a second, or slower if the source needs it: a minimum of 5000 gives 5000.
        s->setUpdateInterval(qMax(1000, s->minimumUpdateInterval()));
        s->startUpdates();
        // As on the phone, a manager that starts while others run gets the fix the device
        // already has, not only the source's next one.
        if (joining && isAuthorized(authorizationStatus()))
            position(s->lastKnownPosition());
    }
}

void DeviceLocationBackend::stop(const QObject* manager)
{
    // The set holds bare pointers, so a manager must stop before it is destroyed, or its entry
    // keeps the source running.
    clients.remove(manager);
    if (clients.isEmpty() && positionSource)
        positionSource->stopUpdates();
}

void DeviceLocationBackend::position(const QGeoPositionInfo& info)
{
    if (!info.isValid())
        return;
    // An accuracy of -1 marks a fix whose source gave none.
    const double accuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
        ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
        : -1;
    Q_EMIT locationsUpdated({ Location(info.coordinate(), info.timestamp(), accuracy) });
}
