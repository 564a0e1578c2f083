#include "rides/core/TripManager.h"

TripManager& TripManager::shared()
{
    static TripManager* instance = new TripManager; // lives for the whole run
    return *instance;
}

void TripManager::requestSingleLocation(
    QObject* target, std::function<void(QGeoCoordinate)> completion)
{
    recorded.append(QStringLiteral("requestSingleLocation"));
    waiting.append(Waiting { target, std::move(completion) });
}

void TripManager::postCurrentLocation(const QGeoCoordinate& location)
{
    recorded.append(
        QStringLiteral("postCurrentLocation %1,%2 trip %3")
            .arg(location.latitude())
            .arg(location.longitude())
            .arg(currentTripId ? QString::number(*currentTripId) : QStringLiteral("-")));
}

void TripManager::getNearbyOfferTrips(double latitude, double longitude)
{
    recorded.append(QStringLiteral("getNearbyOfferTrips %1,%2").arg(latitude).arg(longitude));
}

void TripManager::stopAll()
{
    recorded.append(QStringLiteral("stopAll"));
    waiting.clear();
}

void TripManager::deliverLocation(const QGeoCoordinate& location)
{
    const QList<Waiting> due = std::exchange(waiting, {});
    for (const Waiting& w : due) {
        if (!w.target || !w.completion)
            continue;
        QMetaObject::invokeMethod(
            w.target, [completion = w.completion, location] { completion(location); },
            Qt::QueuedConnection);
    }
}
