/*
 * Runs the trip request presenter without a window: offer parameters go from the model to the test
 * server, and a fake screen counts the loaders, errors and search popups that come back. The end
 * of a request is seen through the growing count of dismissed loaders, so that count is read
 * before the request is sent. The tests cover a posted and cancelled offer, a screen destroyed in
 * mid-request, failed replies, and bodies the server refuses.
 */
#include "RidePresenterFixture.h"

namespace {

struct RequestUberTripPresenterTest : RidePresenterFixture {
    std::unique_ptr<RequestUberTripPresenter> presenter;

    void SetUp() override
    {
        RidePresenterFixture::SetUp();
        presenter = std::make_unique<RequestUberTripPresenter>(&screen);
        // These values stand in for the fare picker and the route. The end is seven minutes after
        // the start string, which agrees with the 420 seconds the base fixture puts into the
        // model.
        model->carCategoryId = 2;
        model->expectedCost = 18.5;
        model->realCost = 18.5;
        model->realCostWithoutCommission = 16;
        model->startDateTime = clock.currentDateTime();
        model->startDateTimeString = "2026-01-01T10:00:00";
        model->endDateTime = "2026-01-01T10:07:00";
    }
    void TearDown() override
    {
        // The presenter goes first, while the base fixture it worked with is still set up.
        presenter.reset();
        RidePresenterFixture::TearDown();
    }
    void post()
    {
        // Taken before sending, so that even a very quick answer counts as new. The total is not
        // reset between posts.
        const int before = screen.dismissed;
        presenter->requestTrip(model->offerTripParameters());
        ASSERT_TRUE(answered(before));
    }
};

TEST_F(RequestUberTripPresenterTest, PostOpensTheSearchAndCancelEndsTheOffer)
{
    post();
    EXPECT_TRUE(screen.errors.isEmpty());
    EXPECT_EQ(screen.searches, 1);
    ASSERT_TRUE(presenter->trip);
    const QJsonObject body = bodies(offerPath).constLast();
    EXPECT_EQ(body.value("SeatCount"), 4);
    EXPECT_EQ(body.value("DurationInSeconds"), 420);
    // The payment type travels as a JSON boolean, and the server refuses the string "true" in its
    // place.
    EXPECT_EQ(body.value("PaymentType"), true);
    // Values the model does not have are left out of the body instead of being sent as null.
    EXPECT_FALSE(body.contains("ConsumerId"));
    EXPECT_FALSE(body.contains("Coupon"));
    const auto events = ProductAnalytics::mainInstance().queuedEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.constLast().name, "Ride_Booked");

    ASSERT_EQ(server.state().tripRequests.offerTrips.size(), 1);
    // The stored offers are keyed by trip id, and the single entry gives the id to cancel.
    const qint64 id = server.state().tripRequests.offerTrips.keys().first();
    int before = screen.dismissed;
    presenter->cancelOffer(id);
    ASSERT_TRUE(answered(before));
    const QList<DevRequest> cancels = server.requestsTo("/api/CancelMyOfferTrip");
    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(cancels.first().query, QStringLiteral("OfferTripId=%1").arg(id).toUtf8());
    EXPECT_EQ(server.state().trips.trip(id)->value("TripStatusId"), 5);
    // Cancelling leaves the trip in the presenter, so its id can still be read afterwards.
    EXPECT_TRUE(presenter->trip);
}

TEST_F(RequestUberTripPresenterTest, AnOfferAnsweredAfterItsScreenIsGoneKeepsTheTripAndCallsNobody)
{
    // This test needs a screen it can destroy early, which the fixture's own member does not
    // allow.
    auto closed = std::make_unique<FakeRideScreen>();
    RequestUberTripPresenter orphan(closed.get());
    orphan.requestTrip(model->offerTripParameters());
    // The loader is already up when requestTrip returns, so the screen is destroyed while the
    // request is under way.
    EXPECT_EQ(closed->loaders, 1);
    closed.reset();
    // No screen is left to count a dismissed loader, so the wait looks at the trip itself.
    ASSERT_TRUE(waitFor([&] { return orphan.trip.has_value(); }));
    EXPECT_EQ(server.state().tripRequests.offerTrips.size(), 1);
    EXPECT_EQ(screen.searches, 0);
    EXPECT_EQ(screen.dismissed, 0);
}

TEST_F(RequestUberTripPresenterTest, FailuresShowOnlyTheMessage)
{
    struct Case {
        const char* name;
        DevReply reply;
    };
    // The last two replies have status 200 and must still fail: success needs a trip whose TripId
    // has the right type.
    const Case cases[] = {
        { "server error", DevServer::errorReply(400, 48) },
        { "200 without a trip", DevServer::modelReply(QJsonValue::Null) },
        { "200 with a wrong-typed trip", DevServer::modelReply(QJsonObject { { "TripId", "x" } }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.errors.clear();
        server.scriptNext(QStringLiteral("AddOfferTrip"), c.reply);
        post();
        // The search count is not cleared between cases, so zero here also covers the cases
        // before.
        EXPECT_EQ(screen.searches, 0);
        EXPECT_EQ(screen.errors.size(), 1);
        EXPECT_FALSE(screen.errors.value(0).isEmpty());
        EXPECT_FALSE(presenter->trip);
    }
}

} // namespace

namespace {

TEST_F(RequestUberTripPresenterTest, ServerRefusesAMissingOrWrongTypedKey)
{
    // An invalid QVariant means that the key is removed; the other entries replace the value with
    // one of a wrong type, such as a fraction for an id or a number for the coupon.
    const QList<QPair<const char*, QVariant>> changes {
        { "SeatCount", QVariant() },
        { "PaymentType", QStringLiteral("true") },
        { "CarCategoryId", 1.5 },
        { "Coupon", 10 },
        { "ConsumerId", QStringLiteral("7") },
    };
    for (const auto& [key, value] : changes) {
        SCOPED_TRACE(key);
        Parameters body = model->offerTripParameters();
        if (value.isValid())
            body.insert(key, value);
        else
            body.remove(key);
        screen.errors.clear();
        const int before = screen.dismissed;
        presenter->requestTrip(body);
        ASSERT_TRUE(answered(before));
        EXPECT_EQ(screen.errors.size(), 1);
        EXPECT_EQ(screen.searches, 0);
    }
    EXPECT_TRUE(server.state().tripRequests.offerTrips.isEmpty());

    // The counterpart to the refusals: the same optional keys are accepted once ConsumerId is an
    // integer and Coupon a string.
    Parameters prefilled = model->offerTripParameters();
    prefilled.insert("ConsumerId", qint64(7));
    prefilled.insert("Coupon", "TAVRO10");
    const int before = screen.dismissed;
    presenter->requestTrip(prefilled);
    ASSERT_TRUE(answered(before));
    EXPECT_EQ(screen.searches, 1);
}

} // namespace
