#pragma once

#include "platform/LocationBackend.h"

#include <QList>
#include <optional>

// The location hardware in tests: the test sets the permission and services state,
// hands out fix batches and failures, and reads what the managers asked for.
// Installs itself as the shared backend for its lifetime.
class FakeLocationBackend : public LocationBackend {
    Q_OBJECT
public:
    struct Start {
        const QObject* manager;
        double accuracy;
        double distanceFilter;
    };

    FakeLocationBackend();
    ~FakeLocationBackend() override;

    bool services = true;
    int status = notDetermined;
    // The user's answer to a permission request, given a turn later; none leaves the
    // prompt unanswered.
    std::optional<int> answer;

    int authorizationRequests = 0;
    QList<Start> starts;
    QList<const QObject*> stops;
    // Managers started and not stopped since.
    QList<const QObject*> running;

    // Changes the status and tells every manager.
    void setStatus(int newStatus);
    void deliver(const QList<Location>& locations) { Q_EMIT locationsUpdated(locations); }
    void fail(const QString& error = QStringLiteral("kCLErrorLocationUnknown"))
    {
        Q_EMIT failed(error);
    }

    bool servicesEnabled() const override { return services; }
    int authorizationStatus() const override { return status; }
    void requestWhenInUseAuthorization() override;
    void start(const QObject* manager, double accuracy, double distanceFilter) override;
    void stop(const QObject* manager) override;
};
