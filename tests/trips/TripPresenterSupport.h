/*
 * Runs the trip details presenter against an in-process server and records what it tells its
 * screen. SetUp points the shared configuration, clock and notification centre at test objects,
 * and TearDown takes them away again because they outlive the fixture. A test normally signs in,
 * calls open to load a trip, triggers one action, waits with settle and then compares the recorded
 * calls, requests, events or notifications. The wait rests on the screen's loader count, so the
 * fake screen is part of the synchronisation as well as the record.
 */
#pragma once

#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/LoaderErrorDelegate.h"
#include "devserver/DevServer.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/ManualClock.h"
#include "tests/support/shell/TestSession.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/core/NewTripDetailsPresenter.h"

#include <QJsonDocument>
#include <QUrlQuery>

// The trip details screen as the presenter sees it: every call written down in order.
class FakeTripDetailsScreen : public QObject,
                              public LoaderErrorDelegate,
                              public NewTripDetailsPresenterDelegate {
public:
    QStringList calls;
    QStringList errors;
    // Shows minus dismissals. Two overlapping loads that have seen one dismissal leave 1, so
    // settle keeps waiting; an extra dismissal leaves -1, which settle does not accept either.
    int loaders = 0;
    struct Inputs {
        std::optional<qint64> status, type;
        qint64 seats = 0;
        bool rated = false;
        std::optional<qint64> viewerStatus;
        std::optional<bool> arrived;
        std::optional<qint64> passengerId, captainId;
        std::optional<bool> complained;
    };
    QList<Inputs> inputs;
    std::optional<PersonModel> ratedPerson;
    std::optional<ChatPartner> chat;
    QString dialled;

    void reloadTripDetails() override { calls << "reloadTripDetails"; }
    void updateActionButtons(const TripActionInputs& in) override
    {
        calls << "updateActionButtons";
        // The values are matched to Inputs by position. Several neighbours share the type
        // std::optional<qint64>, so a changed order on either side would still compile and mix
        // them up.
        inputs << Inputs { in.tripStatusId, in.tripTypeId, in.availableSeats, in.isRated,
            in.viewerReservationStatusId, in.isDriverArrived, in.reservationPassengerId,
            in.captainId, in.isPassengerAddCompliant };
    }
    void showLoader() override
    {
        ++loaders;
        calls << "showLoader";
    }
    void dismissLoader() override
    {
        --loaders;
        calls << "dismissLoader";
    }
    void showErrorWithMessage(const QString& message) override
    {
        calls << "showError";
        errors << message;
    }
    void confirmTripCancellation() override { calls << "confirmTripCancellation"; }
    void confirmReservationCancellation() override { calls << "confirmReservationCancellation"; }
    void openTracking(const TripDetailsCodableModel& trip, bool isCaptain) override
    {
        // The arguments are part of the entry: trip 1001 opened as captain gives "openTracking
        // 1001 1", and a trip without an id shows 0.
        calls << QStringLiteral("openTracking %1 %2").arg(trip.tripId.value_or(0)).arg(isCaptain);
    }
    void presentRatingPopup(const PersonModel& person) override
    {
        calls << "presentRatingPopup";
        ratedPerson = person;
    }
    void callPhone(const QString& number) override
    {
        calls << "callPhone";
        dialled = number;
    }
    void openChat(const ChatPartner& partner) override
    {
        calls << "openChat";
        chat = partner;
    }
    void popTripDetails() override { calls << "popTripDetails"; }
};

// The presenter against the in-process devserver, signed in as one of its users,
// with a fake location source and the analytics queue readable.
struct TripPresenterTest : TripRecordTest {
    DevServer server;
    ManualClock clock;
    FakeLocationBackend location;
    // Read while the fixture is being constructed, before SetUp replaces the current
    // configuration, so TearDown can restore it.
    AppConfig savedConfig = AppConfig::current();
    std::unique_ptr<FakeTripDetailsScreen> screen = std::make_unique<FakeTripDetailsScreen>();
    std::unique_ptr<NewTripDetailsPresenter> presenter;
    QStringList notifications;
    QObject observer;

    void SetUp() override
    {
        TripRecordTest::SetUp();
        // The server has to be running before its origin is put into the configuration below.
        ASSERT_TRUE(server.start());
        clock.installAsShared();
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        AppConfig::setCurrent(config);
        LocationManagerHelper::shared().reset();
        ProductAnalytics::mainInstance().initialize(QStringLiteral("test-token"), false, 3600);
        // The callback captures this fixture, so TearDown has to remove the observer before the
        // fixture is destroyed.
        NotificationCenter::shared().addObserver(&observer,
            AppNotificationNames::refreshReservationsForPassengerNotification,
            [this](const Notification&) { notifications << "refresh"; });
    }
    void TearDown() override
    {
        // The presenter goes first, while the screen, server, configuration and clock it was
        // working with are still in place.
        presenter.reset();
        NotificationCenter::shared().removeObserver(&observer);
        ProductAnalytics::mainInstance().reset();
        LocationManagerHelper::shared().reset();
        AppConfig::setCurrent(savedConfig);
        // The shared clock is a member of this fixture and would dangle after it.
        Clock::setShared(nullptr);
        TripRecordTest::TearDown();
    }

    // Signs the devserver user in with the type and opens trip tripId.
    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }
    // The screen is attached before loading so that the first loader call is counted. Afterwards
    // the call list and the request log are cleared, but inputs, errors and notifications keep
    // what loading added. A failed ASSERT here leaves just this function, not the calling test.
    void open(qint64 tripId)
    {
        presenter = std::make_unique<NewTripDetailsPresenter>(tripId);
        presenter->setScreen(screen.get());
        presenter->getTripDetails();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(presenter->tripDetails);
        screen->calls.clear();
        server.clearRequests();
    }
    // Waits until no request of the presenter is running.
    bool settle()
    {
        // A zero count alone would also be true before the first loader appears, so at least one
        // recorded call is required. After open has cleared the list, this waits for the next
        // action to reach the screen.
        return waitFor([this] { return screen->loaders == 0 && !screen->calls.isEmpty(); });
    }
    // Writes the last known position straight into the shared helper, so a test need not wait for
    // a location update.
    void fix(double latitude, double longitude)
    {
        location.status = LocationBackend::authorizedWhenInUse;
        LocationManagerHelper::shared().lastKnownLocation = Location(latitude, longitude);
    }
    // "GET path?query" or "POST path body" for every API request since the last clear.
    QStringList sent() const { return TestSession::requestLog(server.requests()); }
    QStringList events() const
    {
        QStringList names;
        for (const auto& e : ProductAnalytics::mainInstance().queuedEvents())
            names << e.name;
        return names;
    }
};
