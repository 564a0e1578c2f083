/*
 * Runs the captain home's presenter with no widgets: a recording screen takes its calls, location
 * fixes are handed in by the test, and the trip loop moves when the manual clock does. A test
 * signs the captain in, calls startHome, then tick for each loop period, and reads what the screen
 * noted or which requests the server got. TripManager and LocationManagerHelper are shared by the
 * whole process, so set-up and tear-down both reset them.
 */
#pragma once

#include "app/Coordinator.h"
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/BiometricAuthenticator.h"
#include "platform/LocationBackend.h"
#include "rides/core/DriverMainPresenter.h"
#include "rides/core/TripManager.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QUrlQuery>

// The captain home as its presenter and the trip loop see it.
class FakeCaptainScreen : public QObject,
                          public LoaderErrorDelegate,
                          public DriverMainPresenterDelegate {
public:
    int loaders = 0;
    int dismissed = 0;
    int enabled = 0;
    // The lists keep arguments in call order: showAvailability(true) and then (false) leaves {
    // true, false }, not just the last state.
    QStringList errors;
    QList<bool> availability;
    QList<Location> centred;
    QList<bool> tripButtonHidden;
    struct Queue {
        bool hasPlace;
        std::optional<qint64> number;
    };
    QList<Queue> queue;

    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++dismissed; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void showAvailability(bool isAvailable) override { availability.append(isAvailable); }
    void centerMapOnUserLocation(const Location& location) override { centred.append(location); }
    void setCurrentTripButtonHidden(bool hidden) override { tripButtonHidden.append(hidden); }
    void showQueue(bool hasPlace, std::optional<qint64> number) override
    {
        queue.append({ hasPlace, number });
    }
    void enableQueueButtons() override { ++enabled; }
};

// Captain Fahad (user 2) against the in-process devserver, on a manual clock, with a
// fake location source that has given one fix in Olaya.
struct CaptainFixture : AppDelegateFixture {
    static inline const QGeoCoordinate olaya { 24.6950, 46.6850 };

    FakeLocationBackend backend;
    FakeCaptainScreen screen;
    // Null until startHome. Declared after screen, which it points to, so it is destroyed first.
    std::unique_ptr<DriverMainPresenter> presenter;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        clock.setCurrentDateTime(QDateTime(QDate(2026, 5, 10), QTime(9, 30), QTimeZone::utc()));
        LocationManagerHelper::shared().reset();
        backend.status = LocationBackend::authorizedWhenInUse;
        resetLoop();
        BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::succeed);
    }
    void TearDown() override
    {
        // The presenter goes first, while the loop, the clock and the server still exist.
        presenter.reset();
        resetLoop();
        BiometricAuthenticator::setAnswer(std::nullopt);
        LocationManagerHelper::shared().reset();
        AppDelegateFixture::TearDown();
    }
    static void resetLoop()
    {
        TripManager& loop = TripManager::shared();
        // The loop outlives each test: it is stopped before its fields go back, and must not keep
        // a delegate that belongs to a finished test.
        loop.stopAll();
        loop.delegate = nullptr;
        loop.isEnabledToReceiveTrips = false;
        loop.hasRunningTrip = false;
        loop.tripId = 0;
        loop.isFirstTime = true;
    }

    void signInCaptain(bool available = true)
    {
        // Set before the sign-in, so whatever the sign-in reads already holds the chosen
        // availability.
        server.state().accounts.updateProfile(2, QJsonObject { { "AcceptOfferTrips", available } });
        TestSession::signIn(server, 2, UserType::captain);
    }
    // The presenter made as the home makes it, and the first fix delivered.
    void startHome(const QGeoCoordinate& at = olaya)
    {
        presenter = std::make_unique<DriverMainPresenter>(&screen);
        // Work the presenter queued when made runs before the fix comes; the second drain lets the
        // fix's own effects finish.
        EXPECT_TRUE(drainEvents());
        backend.deliver({ Location(at.latitude(), at.longitude()) });
        EXPECT_TRUE(drainEvents());
    }

    int count(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    QUrlQuery lastQuery(const QString& route) const
    {
        const QList<DevRequest> sent = server.requestsTo(QStringLiteral("/api/") + route);
        // With nothing sent the result is an empty query, the same as for a request without one;
        // count tells the two apart.
        return sent.isEmpty() ? QUrlQuery() : QUrlQuery(QString::fromUtf8(sent.last().query));
    }
    QJsonObject lastBody(const QString& route) const
    {
        const QList<DevRequest> sent = server.requestsTo(QStringLiteral("/api/") + route);
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
    // Moves the clock one loop period on and lets the replies arrive.
    void tick()
    {
        // Exactly one period, so a repeating timer of that length fires once.
        clock.advance(TripManager::tickMs);
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
};
