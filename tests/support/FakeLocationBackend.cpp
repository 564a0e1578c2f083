#include "tests/support/FakeLocationBackend.h"

#include <QMetaObject>

// Keeps a log of what managers ask for and signals status changes back to them, answering a
// permission request through the event loop.
FakeLocationBackend::FakeLocationBackend()
{
    LocationBackend::setShared(this);
}

FakeLocationBackend::~FakeLocationBackend()
{
    if (&LocationBackend::shared() == this)
        LocationBackend::setShared(nullptr);
}

void FakeLocationBackend::setStatus(int newStatus)
{
    status = newStatus;
    Q_EMIT authorizationChanged(status);
}

void FakeLocationBackend::requestWhenInUseAuthorization()
{
    ++authorizationRequests;
    if (status != notDetermined || !answer)
        return;
    // Copied now, so a test that changes answer before the queued call runs does not alter this
    // request's outcome.
    const int given = *answer;
    QMetaObject::invokeMethod(
        this, [this, given] { setStatus(given); }, Qt::QueuedConnection);
}

void FakeLocationBackend::start(const QObject* manager, double accuracy, double distanceFilter)
{
    starts.append({ manager, accuracy, distanceFilter });
    // Starting twice logs two starts but one running entry, so a single stop ends it.
    if (!running.contains(manager))
        running.append(manager);
}

void FakeLocationBackend::stop(const QObject* manager)
{
    stops.append(manager);
    running.removeAll(manager);
}
