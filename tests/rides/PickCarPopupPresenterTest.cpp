/*
 * Tests the presenter behind the car picker: it asks the server for fares, keeps the chosen
 * category and coupon across reloads, and copies the chosen fare into the ride model on
 * confirmation. A fake screen records loads, errors, dismissals and confirmations, while the dev
 * server supplies real or scripted fares. The helpers start a request and wait for its answer, so
 * the checks after them see the settled state. Scripted replies have to be set before the call
 * that uses them.
 */
#include "RidePresenterFixture.h"
#include "wallet/core/CouponModel.h"

namespace {
CouponModel couponNamed(const QString& code)
{
    CouponModel coupon;
    coupon.coupon = code;
    return coupon;
}

struct PickCarPopupPresenterTest : RidePresenterFixture {
    std::unique_ptr<PickCarPopupPresenter> presenter;

    void SetUp() override
    {
        RidePresenterFixture::SetUp();
        presenter = std::make_unique<PickCarPopupPresenter>(&screen, model);
    }
    void TearDown() override
    {
        // The presenter was given a pointer to the fixture's screen, so it goes before the base
        // fixture is torn down.
        presenter.reset();
        RidePresenterFixture::TearDown();
    }
    void fetched()
    {
        // The count is taken before the request, so that the wait can tell this answer from
        // earlier ones.
        const int before = screen.dismissed;
        presenter->requestFares();
        ASSERT_TRUE(answered(before));
    }
    // Sets or, with nullopt, removes the coupon and waits for the new fares. Use it just for real
    // changes: setting the same coupon again sends no request, so there would be no answer to wait
    // for.
    void couponed(const std::optional<QString>& code)
    {
        const int before = screen.dismissed;
        presenter->setCoupon(code ? std::optional(couponNamed(*code)) : std::nullopt);
        ASSERT_TRUE(answered(before));
    }
};

TEST_F(PickCarPopupPresenterTest, FaresBodyCouponChangesAndRemoval)
{
    fetched();
    ASSERT_EQ(presenter->carCategories.size(), 3);
    // The fake screen notes the number of fares at each load, so this means one load with three of
    // them.
    EXPECT_EQ(screen.loads, QList<int>({ 3 }));
    // The whole body is compared, which shows that no coupon key is sent while none is set.
    EXPECT_EQ(bodies(faresPath).constLast(),
        QJsonObject({ { "FromLatitude", 24.6950 }, { "FromLongitude", 46.6850 },
            { "ExpectedDistance", 3.0 } }));

    couponed(QStringLiteral("TAVRO10"));
    EXPECT_EQ(bodies(faresPath).size(), 2);
    EXPECT_EQ(bodies(faresPath).constLast().value("CouponCode"), "TAVRO10");
    EXPECT_EQ(presenter->carCategories.first().hasDiscount, true);

    // The same code again is no change. The events are processed so that a request, if there were
    // one, could go out before the count is read.
    presenter->setCoupon(couponNamed(QStringLiteral("TAVRO10")));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo(faresPath).size(), 2);

    couponed(std::nullopt);
    ASSERT_EQ(bodies(faresPath).size(), 3);
    EXPECT_FALSE(bodies(faresPath).constLast().contains("CouponCode"));
    // Removing a coupon when there is none is no change either.
    presenter->setCoupon(std::nullopt);
    EXPECT_EQ(server.requestsTo(faresPath).size(), 3);
}

TEST_F(PickCarPopupPresenterTest, SelectionFollowsNewPricesAndConfirmCopiesThem)
{
    fetched();
    presenter->selectCategory(1);
    // With three fares the indexes run from 0 to 2. An index of 5 is ignored and the choice of
    // index 1 stays.
    presenter->selectCategory(5);
    ASSERT_TRUE(presenter->selectedCarCategory);
    EXPECT_EQ(presenter->selectedCarCategory->id, 2);
    const double before = *presenter->selectedCarCategory->realCost;

    couponed(QStringLiteral("TAVRO10"));
    ASSERT_TRUE(presenter->selectedCarCategory);
    // After the reload the same category is still selected, but its price comes from the new list,
    // so it is lower than before.
    EXPECT_EQ(presenter->selectedIndex(), 1);
    EXPECT_LT(*presenter->selectedCarCategory->realCost, before);

    presenter->confirm();
    EXPECT_EQ(screen.confirmed, 1);
    const CarCategoryWithCostModel& fare = *presenter->selectedCarCategory;
    EXPECT_EQ(model->carCategoryId, 2);
    EXPECT_EQ(model->expectedCost, fare.expectedCost);
    EXPECT_EQ(model->realCost, fare.realCost);
    EXPECT_EQ(model->realCostWithoutCommission, fare.realCostWithoutCommission);
    EXPECT_EQ(model->coupon, "TAVRO10");
    // A fare without an airport sends 0 here, not a missing value.
    EXPECT_EQ(model->offerTripParameters().value("SystemSettingId"), qint64(0));

    // A category gone from the new list leaves nothing selected.
    server.scriptNext(QStringLiteral("GetPricingPlansWithEstimateCost"),
        DevServer::modelReply(QJsonArray { QJsonObject { { "Id", 9 } } }));
    couponed(std::nullopt);
    EXPECT_FALSE(presenter->selectedCarCategory);
    presenter->confirm();
    EXPECT_EQ(screen.errors, QStringList({ "Please select a car category" }));
    // Still the one confirmation from before: the second attempt reports an error and does not
    // confirm.
    EXPECT_EQ(screen.confirmed, 1);
}

TEST_F(PickCarPopupPresenterTest, AirportPickupCarriesItsSettingId)
{
    model->setLocation(QGeoCoordinate(24.9576, 46.6988), false, "RUH");
    fetched();
    ASSERT_FALSE(presenter->carCategories.isEmpty());
    // The fare brings the airport's id, and confirming carries it into the trip parameters as
    // SystemSettingId, so 1 arrives there instead of 0.
    EXPECT_EQ(presenter->carCategories.first().airportId, 1);
    presenter->selectCategory(0);
    presenter->confirm();
    EXPECT_EQ(model->offerTripParameters().value("SystemSettingId"), qint64(1));
}

TEST_F(PickCarPopupPresenterTest, FailedRefetchPutsTheEarlierCouponBack)
{
    // Setting a coupon loads the fares by itself, so no separate fetch is needed first.
    couponed(QStringLiteral("TAVRO10"));
    server.scriptNext(
        QStringLiteral("GetPricingPlansWithEstimateCost"), DevServer::errorReply(400, 48));
    couponed(QStringLiteral("OTHER"));
    EXPECT_EQ(screen.errors.size(), 1);
    ASSERT_TRUE(presenter->coupon);
    // The refused coupon is not kept. Coupon and fares go back to matching each other, both with
    // the first code.
    EXPECT_EQ(presenter->coupon->coupon, "TAVRO10");
    EXPECT_EQ(presenter->carCategories.first().couponCode, "TAVRO10");
}

TEST_F(PickCarPopupPresenterTest, WrongTypedFareKeepsTheListAndNoLoad)
{
    fetched();
    // An id in quotes is the wrong type, which fails the whole list. The three earlier fares stay
    // and the screen is not told to load again.
    server.scriptNext(QStringLiteral("GetPricingPlansWithEstimateCost"),
        DevServer::modelReply(QJsonArray { QJsonObject { { "Id", "1" } } }));
    fetched();
    EXPECT_EQ(presenter->carCategories.size(), 3);
    EXPECT_EQ(screen.loads, QList<int>({ 3 }));
    // Told as a failure: a fare list that does not decode is no answer.
    EXPECT_EQ(screen.errors.size(), 1);
}

TEST_F(PickCarPopupPresenterTest, FareViewedEventNumbersOnlyTheNamedFare)
{
    // Of the three fares just the second has more than an id, so it alone adds a property,
    // numbered by its place in the list.
    server.scriptNext(QStringLiteral("GetPricingPlansWithEstimateCost"),
        DevServer::modelReply(QJsonArray { QJsonObject { { "Id", 1 } },
            QJsonObject { { "Id", 2 }, { "NameLT", "عائلي" } }, QJsonObject { { "Id", 3 } } }));
    // Without a user record the event holds the fare properties alone, which allows an exact
    // comparison of the keys.
    AppUser::shared().setUserData(std::nullopt);
    fetched();
    const QList<ProductAnalytics::Event> events = ProductAnalytics::mainInstance().queuedEvents();
    ASSERT_FALSE(events.isEmpty());
    const ProductAnalytics::Event& viewed = events.constLast();
    EXPECT_EQ(viewed.name, "Ride_Fare_Viewed");
    EXPECT_EQ(viewed.properties.keys(), QStringList({ "CarCategoryName2" }));

    // With the passenger's record: the request's and the passenger's properties too.
    AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
    // The scripted reply was used up by the first fetch, so this one gets the server's own fares,
    // which have prices.
    fetched();
    const QVariantMap props
        = ProductAnalytics::mainInstance().queuedEvents().constLast().properties;
    EXPECT_EQ(props.value("FromCaption"), "Olaya");
    EXPECT_TRUE(props.contains("RealCost1"));
    EXPECT_EQ(props.value("PassengerEmail"), "sara@example.com");
}

TEST_F(PickCarPopupPresenterTest, ConfirmAfterThePickerIsGoneSendsNothing)
{
    fetched();
    presenter->selectCategory(0);
    auto gone = std::make_unique<FakeRideScreen>();
    PickCarPopupPresenter orphan(gone.get(), model);
    // Fares and a valid choice are set first, so confirm does not end early at the missing
    // selection.
    orphan.carCategories = presenter->carCategories;
    orphan.selectCategory(0);
    // The screen is destroyed while its presenter lives on, so confirm has to manage without one.
    gone.reset();
    orphan.confirm();
    EXPECT_EQ(screen.confirmed, 0);
}

} // namespace
