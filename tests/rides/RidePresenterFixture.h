/*
 * Gives presenter tests a signed-in passenger, a request model with a route already filled in, and
 * a fake screen that records the callbacks of both ride presenters. Tests send a request through a
 * presenter, wait with answered() until the loader is dismissed, then compare the fake's counts
 * with what the server received.
 */
#pragma once

#include "app/core/LoaderErrorDelegate.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "platform/ProductAnalytics.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include <QCoreApplication>
#include <QJsonDocument>

// The fare picker and the ride request screen as their presenters see them.
class FakeRideScreen : public QObject,
                       public LoaderErrorDelegate,
                       public PickCarPopupPresenterDelegate,
                       public RequestUberTripPresenterDelegate {
public:
    // The counts only grow and are not reset here, so a test that sends several requests compares
    // with an earlier value.
    int loaders = 0;
    int dismissed = 0;
    QStringList errors;
    // Keeps the row count of each load in order, so that repeated loads can be told apart.
    QList<int> loads;
    int confirmed = 0;
    int searches = 0;

    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++dismissed; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void didLoadCategories(int count) override { loads.append(count); }
    void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>&) override { ++confirmed; }
    void presentSearchDriverPopup() override { ++searches; }
};

// Both presenters against the in-process devserver, signed in as passenger Sara, on a
// 3 km route in Riyadh.
struct RidePresenterFixture : AppDelegateFixture {
    static inline const QString faresPath = QStringLiteral("/api/GetPricingPlansWithEstimateCost");
    static inline const QString offerPath = QStringLiteral("/api/AddOfferTrip");

    FakeRideScreen screen;
    std::shared_ptr<PreboookingRequestModel> model
        = std::make_shared<PreboookingRequestModel>(TripTypes::privateTrip);

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        storeSession(1, UserType::passenger);
        // The analytics instance is shared by the process; resetting it before initializing keeps
        // earlier events out of this test's queue.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        // The flag picks the point: false sets the pickup, true the drop-off.
        model->setLocation(QGeoCoordinate(24.6950, 46.6850), false, "Olaya");
        model->setLocation(QGeoCoordinate(24.7136, 46.6753), true, "Malqa");
        // Distance is in kilometres and duration in seconds; the 420 goes into the offer as
        // DurationInSeconds.
        model->distance = 3;
        model->duration = 420;
    }

    void TearDown() override
    {
        ProductAnalytics::mainInstance().reset();
        AppDelegateFixture::TearDown();
    }

    QList<QJsonObject> bodies(const QString& path) const
    {
        QList<QJsonObject> out;
        // A body that is not a JSON object becomes an empty object, so the list still has one
        // entry per request.
        for (const DevRequest& r : server.requestsTo(path))
            out.append(QJsonDocument::fromJson(r.body).object());
        return out;
    }

    // Waits until the screen saw one more end of a request than before.
    bool answered(int before) const
    {
        // The loader is dismissed after success and failure alike, so this says that a request
        // ended and not how. It is false when the wait runs out.
        return waitFor([&] { return screen.dismissed > before; });
    }
};
