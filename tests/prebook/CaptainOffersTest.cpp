/*
 * Follows ride offers made to a captain from their arrival, by hub push or by the trip loop,
 * through the popup and its presenter to acceptance, rejection or expiry. Some tests drive
 * OfferTripsPresenter directly and let FakeOfferScreen record what it is told; others open the
 * popup on a navigation stack and check it against the development server. Offer expiry runs on
 * the fixture's own clock, and the server's captain state is shifted to match it. The screen
 * factories are global, so they are installed for a test and cleared at its end.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/CaptainFixture.h"

#include "app/BaseVC.h"
#include "app/Coordinator.h"
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/SocketManager.h"
#include "devserver/DevCaptainRoad.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "prebook/OfferTripCell.h"
#include "prebook/OfferTripPopupVC.h"
#include "prebook/PrebookScreens.h"
#include "prebook/core/OfferTripsPresenter.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeZone>
#include <QUrlQuery>

namespace {

// Plays the popup's part towards the presenter. It records each call and changes nothing itself,
// so a test can compare what the presenter announced with what its own list holds.
class FakeOfferScreen : public QObject,
                        public LoaderErrorDelegate,
                        public OfferTripsPresenterDelegate {
public:
    int reloads = 0;
    int dismissed = 0;
    // Starts and ends are counted apart, so a test can wait for a request to finish or show that
    // none began.
    int loaders = 0;
    int loaderEnds = 0;
    // Row positions at the time of removal, not offer ids.
    QList<int> removed;
    QStringList errors;
    QList<qint64> accepted;
    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++loaderEnds; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void reloadOffers() override { ++reloads; }
    void removeOfferRow(int index) override { removed.append(index); }
    void dismissPopup() override { ++dismissed; }
    void didAcceptOffer(const TripDetailsCodableModel& trip) override
    {
        // A trip without an id is recorded as 0, so the acceptance itself is still visible.
        accepted.append(trip.tripId.value_or(0));
    }
};

struct CaptainOffersTest : AppDelegateFixture {
    FakeOfferScreen screen;
    // Ids of the trips handed to the ride map factory that SetUp() installs, in the order of
    // opening.
    QList<qint64> mapsOpened;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // Set before the shift is worked out: shiftMs is the distance in milliseconds from the
        // real time to this fixed moment.
        clock.setCurrentDateTime(QDateTime(QDate(2026, 5, 10), QTime(9, 30), QTimeZone::utc()));
        server.state().captains.shiftMs
            = QDateTime::currentDateTimeUtc().msecsTo(clock.currentDateTime());
        // Signs in user 2 as a captain. The user data then comes from the server's own record,
        // which brings the default car that accepting an offer needs.
        storeSession(2, UserType::captain);
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
        // Captains get a position before offerTo() is called for them; user 1 gets one in the hub
        // test.
        server.state().captains.positions.insert(2, { 24.6950, 46.6850, {} });
        PrebookScreens::install();
        // Replaces the ride map by a placeholder screen and notes the trip. The closure captures
        // this fixture, so TearDown() has to clear it.
        Screens::rides.uberMap = [this](const TripDetailsCodableModel& trip, bool isDriver) {
            EXPECT_TRUE(isDriver);
            mapsOpened.append(trip.tripId.value_or(0));
            return new PendingScreen(QStringLiteral("ride map"), Qt::white);
        };
    }
    void TearDown() override
    {
        // Both tables are global and outlive the fixture; a factory left in place would point to a
        // destroyed test.
        Screens::rides = {};
        Screens::prebook = {};
        delegate.reset();
        AppDelegateFixture::TearDown();
    }
    // Builds an offer that lapses the given number of seconds after the fixture clock's present
    // time. An empty id or expiry stays unset, for tests of incomplete offers. The digits in the
    // format are literal text: at 09:30:00 with 5 seconds the date reads
    // 2026-05-10T09:30:05.1234567.
    OfferTripCodableModel offer(std::optional<qint64> id, std::optional<int> expiresInSeconds)
    {
        OfferTripCodableModel o;
        o.id = id;
        if (expiresInSeconds)
            o.requestExpirationDate = clock.currentDateTime()
                                          .toUTC()
                                          .addSecs(*expiresInSeconds)
                                          .toString("yyyy-MM-dd'T'HH:mm:ss.1234567");
        return o;
    }
    QList<qint64> ids(const QList<OfferTripCodableModel>& offers) const
    {
        QList<qint64> out;
        // An absent id is shown as -1, so offers without one keep their place in the compared
        // list.
        for (const OfferTripCodableModel& o : offers)
            out.append(o.id.value_or(-1));
        return out;
    }
    // A captain screen in a navigation stack on the key window.
    NavigationController* captainStack()
    {
        auto* nav = new NavigationController(new BaseVC(Qt::white));
        delegate->ensureWindow()->setRootViewController(nav);
        delegate->ensureWindow()->makeKeyAndVisible();
        return nav;
    }
};

TEST_F(CaptainOffersTest, OffersLapseAtTheirExpiryAndThePopupCloses)
{
    // Offers 1, 2 and 3 lapse 5, 10 and 60 seconds after the start; offer 4 has no date.
    OfferTripsPresenter presenter({ offer(1, 5), offer(2, 10), offer(3, 60), offer(4, {}) });
    presenter.setDelegate(&screen);
    presenter.startTimer();
    clock.advance(1000); // the offer without an expiry goes at the first tick
    EXPECT_EQ(ids(presenter.offers), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(screen.reloads, 1);
    clock.advance(4000); // 5 s: not yet past
    EXPECT_EQ(ids(presenter.offers), (QList<qint64> { 1, 2, 3 }));
    // Six seconds in, offer 1 is past its expiry, which makes the second reload. The ticks that
    // dropped nothing did not reload.
    clock.advance(1000);
    EXPECT_EQ(ids(presenter.offers), (QList<qint64> { 2, 3 }));
    // At 11 seconds offer 2 has gone too, with the third reload.
    clock.advance(5000);
    EXPECT_EQ(ids(presenter.offers), QList<qint64> { 3 });
    EXPECT_EQ(screen.reloads, 3);
    EXPECT_EQ(screen.dismissed, 0);
    // Brings the time to 61 seconds, past the last offer's 60. The emptied list is what closes the
    // popup.
    clock.advance(50'000);
    EXPECT_EQ(screen.dismissed, 1);
    EXPECT_TRUE(presenter.offers.isEmpty());

    // Merging: a listed id is ignored; offers without id count as -1.
    OfferTripsPresenter merging({ offer(7, 60) });
    // Of these four, the repeated 7 is dropped. The two offers without id do not shut each other
    // out, even within one call.
    merging.addOffers({ offer(7, 60), offer({}, 60), offer({}, 60), offer(8, 60) });
    EXPECT_EQ(ids(merging.offers), (QList<qint64> { 7, -1, -1, 8 }));
    // Offers without id only stay out when one with id -1 is listed.
    OfferTripsPresenter minusOne({ offer(-1, 60) });
    minusOne.addOffers({ offer({}, 60) });
    EXPECT_EQ(minusOne.offers.size(), 1);
}

TEST_F(CaptainOffersTest, AcceptTakesTheDefaultCarAndOpensTheRideMap)
{
    const qint64 offerId = server.captainRoad().offerTo(2);
    ASSERT_GT(offerId, 0);
    NavigationController* nav = captainStack();
    // The popup gets the record the server stored, so the labels checked below and the id sent on
    // acceptance belong to an offer the server knows.
    Coordinator::showOfferTripPopup(
        { *OfferTripCodableModel::fromJson(server.state().captains.offers.value(offerId).record) },
        nav->topViewController());
    auto* popup
        = qobject_cast<OfferTripPopupVC*>(nav->topViewController()->presentedViewController());
    ASSERT_TRUE(popup);
    // The cells are waited for, because first() needs a filled list.
    ASSERT_TRUE(waitFor([&] { return popup->cells().size() == 1; }));
    OfferTripCell* cell = popup->cells().first();
    EXPECT_EQ(cell->passengerNameLabel->text(), "Nora Al-Dosari");
    EXPECT_EQ(cell->paymentTypeLabel->text(), L("payment_cash"));
    EXPECT_EQ(cell->tripsCountLabel->text(), Lplural(QStringLiteral("%d_trips"), 18));
    EXPECT_TRUE(cell->tripPriceLabel->text().endsWith(L("SAR")));

    ASSERT_TRUE(UserTaps::tap(cell->acceptButton));
    // A second controller on the stack means the ride map was pushed. The acceptance has been
    // answered by then, so the request can be looked up.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    const QUrlQuery query(
        QString::fromUtf8(server.requestsTo("/api/AcceptOfferTrip").constLast().query));
    // The car is not chosen in the popup: 21 is the signed-in captain's default car, and the trip
    // the server makes must carry the same id.
    EXPECT_EQ(query.queryItemValue("CarId"), "21");
    EXPECT_EQ(query.queryItemValue("OfferTripId"), QString::number(offerId));
    ASSERT_EQ(mapsOpened.size(), 1);
    // App and server must mean the same trip: the map opens with the one the server recorded as
    // accepted by captain 2.
    EXPECT_EQ(server.state().captains.acceptedTrips.value(2), mapsOpened.first());
    const std::optional<QJsonObject> trip = server.state().trips.trip(mapsOpened.first());
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->value("TripStatusId"), 1);
    EXPECT_EQ(trip->value("Driver").toObject().value("Id"), 2);
    EXPECT_EQ(trip->value("TripCar").toObject().value("CarId"), 21);
    EXPECT_TRUE(
        waitFor([&] { return nav->topViewController()->presentedViewController() == nullptr; }));
}

TEST_F(CaptainOffersTest, WithoutADefaultCarNothingIsSent)
{
    // Takes the default car out of the local session alone. The server's record keeps it, which is
    // how the second half of the test gets it back.
    AppUser::shared().updateUserData([](UserModel& user) { user.defaultCar.reset(); });
    OfferTripsPresenter presenter({ offer(5, 60) });
    presenter.setDelegate(&screen);
    presenter.acceptOffer(0);
    EXPECT_EQ(screen.errors, QStringList { L("Result_NoDefaultCar_Found") });
    // That a request is missing can be judged only once the server is idle; a late one would
    // otherwise go unnoticed.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo("/api/AcceptOfferTrip").isEmpty());
    EXPECT_EQ(screen.loaders, 0);

    // A server that finds the offer gone: the message, the popup stays.
    AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
    screen.errors.clear();
    // Offer 5 was built by the test and never created on the server, so this request is sent but
    // finds no such offer.
    presenter.acceptOffer(0);
    ASSERT_TRUE(waitFor([&] { return !screen.errors.isEmpty(); }));
    EXPECT_EQ(screen.loaderEnds, 1);
    EXPECT_TRUE(screen.accepted.isEmpty());
}

TEST_F(CaptainOffersTest, RejectRemovesTheRowAndTheLastClosesThePopup)
{
    OfferTripsPresenter presenter({ offer(5, 60), offer(6, 60) });
    presenter.setDelegate(&screen);
    // rejectOffer() takes an offer id, while acceptOffer() takes a row index. The screen is told
    // the row: id 6 sits second, so row 1 is removed.
    presenter.rejectOffer(6);
    ASSERT_TRUE(waitFor([&] { return screen.removed.size() == 1; }));
    EXPECT_EQ(screen.removed, QList<int> { 1 });
    // The next rejection is answered with false. The loader ends for the second time, but offer 5
    // stays in the list.
    server.scriptNext("RejectOfferTrip", DevServer::modelReply(false));
    presenter.rejectOffer(5);
    ASSERT_TRUE(waitFor([&] { return screen.loaderEnds == 2; }));
    EXPECT_EQ(ids(presenter.offers), QList<qint64> { 5 });
    // The same offer again, now answered normally; as the last one it takes the popup with it.
    presenter.rejectOffer(5);
    ASSERT_TRUE(waitFor([&] { return screen.dismissed == 1; }));
    EXPECT_TRUE(presenter.offers.isEmpty());
    presenter.removeOffer(5); // gone meanwhile: only the debug line
    // Still 1: removing an id from an already empty list does not close the popup a second time.
    EXPECT_EQ(screen.dismissed, 1);
}

TEST_F(CaptainOffersTest, TenOffersStayWithinThePopup)
{
    QList<OfferTripCodableModel> offers;
    // Ids 100 to 109 are distinct, so none is taken for a repeated offer.
    for (int i = 0; i < 10; ++i)
        offers.append(offer(100 + i, 60));
    NavigationController* nav = captainStack();
    Coordinator::showOfferTripPopup(offers, nav->topViewController());
    auto* popup
        = qobject_cast<OfferTripPopupVC*>(nav->topViewController()->presentedViewController());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(waitFor([&] { return popup->cells().size() == 10; }));
    // Pending layout work runs here, before the heights are compared.
    drainEvents();
    EXPECT_LE(popup->tableView->height(), popup->view()->height());
    // A list collapsed to nothing would satisfy the upper bound alone.
    EXPECT_GT(popup->tableView->height(), 0);

    // A second push while the popup is on top adds to it.
    Coordinator::showOfferTripPopup({ offer(200, 60) }, popup);
    ASSERT_TRUE(waitFor([&] { return popup->cells().size() == 11; }));
    // Nothing is presented on top of the popup: the new offer joined its list as the eleventh
    // cell.
    EXPECT_EQ(popup->presentedViewController(), nullptr);
}

TEST_F(CaptainOffersTest, TheHubBringsTheOfferToThatCaptainOnly)
{
    NavigationController* nav = captainStack();
    SocketManager::shared().start();
    // The connection has to stand before an offer is made, since the push goes to connected
    // clients.
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 1; }));
    ASSERT_TRUE(server.waitIdle());
    server.state().captains.positions.insert(1, { 24.70, 46.68, {} });
    server.captainRoad().offerTo(1); // another user's offer is not pushed here
    // Gives a wrongly addressed push time to arrive before its absence is checked.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(nav->topViewController()->presentedViewController(), nullptr);
    const qint64 id = server.captainRoad().offerTo(2);
    ASSERT_TRUE(waitFor([&] { return nav->topViewController()->presentedViewController(); }));
    auto* popup
        = qobject_cast<OfferTripPopupVC*>(nav->topViewController()->presentedViewController());
    ASSERT_TRUE(popup);
    // Exactly one id, so the offer made to user 1 has not slipped into the list either.
    EXPECT_EQ(ids(popup->offers()), QList<qint64> { id });
}

// The captain trip loop bringing offers the hub did not.
struct CaptainLoopOffersTest : CaptainFixture { };

TEST_F(CaptainLoopOffersTest, WithoutTheHubTheNextTickFindsTheOffer)
{
    // CaptainOffersTest::SetUp() does not run for this fixture, so the screens, the position and
    // the clock shift are set up here.
    PrebookScreens::install();
    auto* nav = new NavigationController(new BaseVC(Qt::white));
    delegate->ensureWindow()->setRootViewController(nav);
    delegate->ensureWindow()->makeKeyAndVisible();
    signInCaptain();
    startHome();
    server.state().captains.positions.insert(2, { olaya.latitude(), olaya.longitude(), {} });
    server.state().captains.shiftMs
        = QDateTime::currentDateTimeUtc().msecsTo(clock.currentDateTime());
    const qint64 offered = server.captainRoad().offerTo(2); // no hub connection: not pushed
    ASSERT_GT(offered, 0);
    tick();
    ASSERT_TRUE(waitFor([&] { return nav->topViewController()->presentedViewController(); }));
    auto* popup
        = qobject_cast<OfferTripPopupVC*>(nav->topViewController()->presentedViewController());
    ASSERT_TRUE(popup);
    // Asserted, not just expected, because first() below requires a non-empty list.
    ASSERT_EQ(popup->offers().size(), 1);
    EXPECT_EQ(popup->offers().first().id, offered);
    // No TearDown() of this struct clears the global factories, so the test does it itself.
    Screens::prebook = {};
}

} // namespace
