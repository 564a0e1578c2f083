/*
 * Drives PassengerHomePresenter against the dev server and checks what it tells the home screen to
 * do. FakeHome writes delegate calls into one ordered list, while its routing methods run the real
 * code, whose effect shows in the navigation stack, the recorded ride requests or the opened
 * links. A test scripts replies and installs metadata through setVersionBlock(), calls the
 * presenter, waits for the server to go idle and then compares. Waiting before comparing matters,
 * because an unwanted late call would otherwise go unnoticed.
 */
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Coordinator.h"
#include "app/Screens.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/UrlOpener.h"
#include "auth/core/UserModel.h"
#include "home/PassengerHomePresenter.h"
#include "home/PassengerHomePresenterDelegate.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/NavigationController.h"
#include "tests/home/HomeTestSupport.h"
#include "ui/ScreenBase.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The home screen as the presenter sees it, recording every call in order.
class FakeHome : public ScreenBase, public PassengerHomePresenterDelegate {
public:
    // One text per call, with the error or note appended, such as "apiError:3". Tests compare the
    // whole list, so a wrong order or an extra call fails as well.
    QStringList calls;
    // Kept apart because the recorded text "liveRide" does not carry the trip's id.
    std::optional<qint64> liveRideTrip;

    void showLoader() override { calls << QStringLiteral("loader"); }
    void dismissLoader() override { calls << QStringLiteral("dismiss"); }
    void showApiError(const CustomAPIError& error) override
    {
        calls << QStringLiteral("apiError:%1").arg(error.rawValue());
    }
    void updateEmptyState(const std::optional<CustomAPIError>& error) override
    {
        calls << (error ? QStringLiteral("empty:%1").arg(error->rawValue())
                        : QStringLiteral("empty:none"));
    }
    void openLiveRide(const TripDetailsCodableModel& trip) override
    {
        calls << QStringLiteral("liveRide");
        liveRideTrip = trip.tripId;
    }
    void openRideRequest(const TripDetailsCodableModel& trip) override
    {
        // Goes through the real Coordinator and adds nothing to calls. The request shows up in the
        // fixture's rideRequests instead, without a position, since none is passed here.
        Coordinator::openRideRequest(trip, std::nullopt, navigationController());
    }
    void openService(ServiceType type) override
    {
        Coordinator::routeService(type, navigationController());
    }
    void openParcelContact(const QString& contact) override
    {
        // Ends in the handler the fixture installs, so an accepted contact is found in opened.
        PassengerHomePresenter::openParcelWhatsApp(contact, this);
    }
    void showSendParcelConfirmation() override { calls << QStringLiteral("confirm"); }
    void showNote(const QString& text) override { calls << QStringLiteral("note:") + text; }
    void showPostDeliveryNote() override { calls << QStringLiteral("postNote"); }
    void showParcelSentMessage() override { calls << QStringLiteral("sent"); }
};

struct PassengerHomePresenterTest : AppDelegateFixture {
    NavigationController* navigation = nullptr;
    FakeHome* home = nullptr;
    QList<QUrl> opened;
    struct RideRequest {
        std::optional<qint64> tripId;
        // Only whether a position was passed is kept; its coordinates do not matter to these
        // tests.
        bool hasPosition;
    };
    QList<RideRequest> rideRequests;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        storeSession(1, UserType::passenger);
        // The user comes from the server's own account 1, the same id as the stored session, so
        // app and server agree on who is signed in.
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        // Takes every link and answers true, as if it had been opened, so that no browser starts
        // during a test.
        UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // Replaces the factory of the ride request screen: it notes the arguments and returns a
        // blank screen, so the Coordinator still has something to push.
        Screens::rides.requestUberTripFor
            = [this](const std::optional<TripDetailsCodableModel>& trip,
                  const std::optional<QGeoCoordinate>& position) {
                  rideRequests << RideRequest { trip ? trip->tripId : std::nullopt,
                      position.has_value() };
                  auto* screen = new ScreenBase;
                  screen->setObjectName(QStringLiteral("rideRequest"));
                  return screen;
              };
        navigation = new NavigationController;
        home = new FakeHome;
        navigation->setViewControllers({ home }, false);
    }
    // The screens go first, while the hooks and the server they may use still exist. The two hooks
    // capture this fixture and must be cleared before it is destroyed. A test that has already
    // deleted the navigation sets the pointer to null, which makes this delete harmless.
    void TearDown() override
    {
        delete navigation;
        Screens::rides.requestUberTripFor = nullptr;
        UrlOpener::setHandler({});
        ProductAnalytics::mainInstance().reset();
        AppDelegateFixture::TearDown();
    }

    // The caller owns the presenter. It is not a child of the home, so either of the two can be
    // destroyed first.
    PassengerHomePresenter* makePresenter() { return new PassengerHomePresenter(home); }
    QStringList eventNames() const
    {
        QStringList names;
        for (const auto& e : ProductAnalytics::mainInstance().queuedEvents())
            names << e.name;
        return names;
    }
    int countTo(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    // Waits until the home has recorded n calls, then a little more for stray ones.
    bool settle(qsizetype n)
    {
        // Waits for at least n calls, not exactly n; the idle wait that follows gives a surplus
        // call time to arrive, and the caller's comparison then catches it. The result covers the
        // first wait only, while a failed idle wait is reported here.
        const bool ok = waitFor([&] { return home->calls.size() >= n; });
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        return ok;
    }
};

TEST_F(PassengerHomePresenterTest, ServicesFollowTheHideToursSwitch)
{
    using S = ServiceType;
    // Tours are hidden only when the switch is present and true. Without metadata, or without the
    // switch, all three boxes are offered.
    const struct {
        const char* name;
        std::optional<QJsonObject> block;
        QList<ServiceType> services;
    } cases[] = {
        { "no metadata", std::nullopt,
            { S::request_prebooking_trip, S::request_tour_guide, S::request_delivery_packages } },
        { "switch absent", QJsonObject {},
            { S::request_prebooking_trip, S::request_tour_guide, S::request_delivery_packages } },
        { "tours hidden", QJsonObject { { "IsShouldHideTours", true } },
            { S::request_prebooking_trip, S::request_delivery_packages } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setVersionBlock(c.block);
        // Made anew for each case after the metadata is set, so its list cannot stem from the
        // previous case.
        std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());
        EXPECT_EQ(presenter->services, c.services);
    }
    // Positions map onto the shown boxes: with tours hidden, 1 is the post box.
    setVersionBlock(QJsonObject { { "IsShouldHideTours", true } });
    std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());
    presenter->didSelectService(1);
    presenter->didSelectService(2); // beyond the boxes: nothing
    // The block has no post delivery switch, which is why the answer is the note and not the
    // confirmation.
    EXPECT_EQ(home->calls, QStringList { "postNote" });
}

TEST_F(PassengerHomePresenterTest, BoxTapsOpenTheirRoads)
{
    setVersionBlock(std::nullopt);
    std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());

    presenter->didSelectService(0);
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(navigation->topViewController()->title(), QStringLiteral("book_in_advance"));
    // Puts the stack back to the home alone, so that the next size check again starts from one.
    navigation->setViewControllers({ home }, false);

    // Tours switch absent: the event, then the coming-soon note.
    presenter->didSelectService(1);
    EXPECT_EQ(eventNames(), QStringList { "Tourism_Tours_Clicked" });
    EXPECT_EQ(ProductAnalytics::mainInstance().queuedEvents().last().properties,
        AnalyticsManager::eventProperties(AnalyticsManager::userProperties()));
    // Guards the comparison above, which would also hold if both property sets were empty.
    EXPECT_FALSE(ProductAnalytics::mainInstance().queuedEvents().last().properties.isEmpty());
    EXPECT_EQ(home->calls, QStringList { "note:" + L("tourism_coming_soon") });
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    // Tours on: the event, then the tourism areas.
    setVersionBlock(QJsonObject { { "IsToursSectionEnabled", true } });
    // The same presenter now acts differently, so the switch is read at the tap and not kept from
    // construction. The event count is a total: one from the note, one from this tap.
    presenter->didSelectService(1);
    EXPECT_EQ(eventNames().size(), 2);
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(navigation->topViewController()->title(), QStringLiteral("tourism"));
    navigation->setViewControllers({ home }, false);

    // Post: the confirmation under the switch, the note otherwise; never an event.
    home->calls.clear();
    presenter->didSelectService(2);
    setVersionBlock(QJsonObject { { "EnablePostDelivery", true } });
    presenter->didSelectService(2);
    EXPECT_EQ(home->calls, (QStringList { "postNote", "confirm" }));
    EXPECT_EQ(eventNames().size(), 2);
    ASSERT_TRUE(server.waitIdle());
    // Tapping the box only asks the home to show something; the parcel request itself is not sent.
    // The idle wait before makes the zero meaningful.
    EXPECT_EQ(countTo("AddRequestsToSendPackage"), 0);
}

TEST_F(PassengerHomePresenterTest, RunningRideOrPendingOffer)
{
    // The two offers differ in more than the id: the missing driver is what makes the first one
    // pending and brings its request screen back.
    const QJsonObject pending { { "TripId", 41 } };
    const QJsonObject taken { { "TripId", 42 }, { "Driver", QJsonObject { { "Id", 9 } } } };
    // A running ride ends the search. An empty or failed first answer goes on to the offer
    // request, so the error case both reports and reopens trip 41. A failure of the offer request
    // itself stays silent.
    const struct {
        const char* name;
        std::optional<DevReply> current;
        std::optional<DevReply> offer;
        QStringList calls;
        int offerRequests;
        std::optional<qint64> reopened;
    } cases[] = {
        { "running ride", DevServer::modelReply(QJsonObject { { "TripId", 7 } }), std::nullopt,
            { "liveRide" }, 0, std::nullopt },
        { "nothing at all", std::nullopt, std::nullopt, {}, 1, std::nullopt },
        { "offer without a captain", std::nullopt, DevServer::modelReply(pending), {}, 1, 41 },
        { "offer with a captain", std::nullopt, DevServer::modelReply(taken), {}, 1, std::nullopt },
        { "server error, then an offer", DevServer::errorReply(500, 3),
            DevServer::modelReply(pending), { "apiError:3" }, 1, 41 },
        { "offer request fails", std::nullopt, DevServer::errorReply(500, 3), {}, 1, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        home->calls.clear();
        rideRequests.clear();
        navigation->setViewControllers({ home }, false);
        // Where a case leaves a reply out, nothing is scripted and the server's ordinary answer is
        // used.
        if (c.current)
            server.scriptNext(QStringLiteral("getCurrentStartedTripForPassenger"), *c.current);
        if (c.offer)
            server.scriptNext(QStringLiteral("GetMyOfferTrip"), *c.offer);
        auto* presenter = makePresenter();
        presenter->getCurrentTrip();
        // Several cases end without any call to the home, so calls alone cannot be waited for. A
        // case has gone far enough once the live ride was opened or the offer request was sent.
        ASSERT_TRUE(waitFor([&] {
            return (!home->calls.isEmpty() && home->calls.first() == "liveRide")
                || countTo("GetMyOfferTrip") > 0;
        }));
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(home->calls, c.calls);
        EXPECT_EQ(countTo("getCurrentStartedTripForPassenger"), 1);
        ASSERT_EQ(countTo("GetMyOfferTrip"), c.offerRequests);
        if (c.offerRequests) {
            const DevRequest offer
                = server.requestsTo(QStringLiteral("/api/GetMyOfferTrip")).first();
            EXPECT_EQ(offer.method, QByteArray("GET"));
            EXPECT_TRUE(offer.query.isEmpty());
        }
        if (c.reopened) {
            ASSERT_EQ(rideRequests.size(), 1);
            EXPECT_EQ(rideRequests.first().tripId, c.reopened);
            EXPECT_FALSE(rideRequests.first().hasPosition);
            ASSERT_EQ(navigation->viewControllers().size(), 2);
            // The reopened request must cover the tab bar, so the pushed screen carries that flag.
            EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
        } else {
            EXPECT_TRUE(rideRequests.isEmpty());
            EXPECT_EQ(navigation->viewControllers().size(), 1);
        }
        if (c.calls == QStringList { "liveRide" }) {
            EXPECT_EQ(home->liveRideTrip, 7);
        }
        delete presenter;
    }
}

TEST_F(PassengerHomePresenterTest, Advertisements)
{
    std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());
    presenter->getAdvertisements();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(home->calls, (QStringList { "loader", "dismiss", "empty:none" }));
    ASSERT_EQ(presenter->advertisements.size(), 3);
    EXPECT_EQ(presenter->advertisements.at(0).id, 1);
    EXPECT_EQ(presenter->advertisements.at(1).id, 2);
    EXPECT_EQ(presenter->advertisements.at(2).id, 3);
    EXPECT_FALSE(presenter->advertisements.at(2).url);
    EXPECT_EQ(presenter->advertisements.at(1).title, QStringLiteral("Tourist trips"));

    // In Arabic every banner is worded in Arabic, none in English.
    defaults->set(QStringLiteral("AppleLanguages"), QJsonArray { QStringLiteral("ar") });
    home->calls.clear();
    presenter->getAdvertisements();
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(presenter->advertisements.size(), 3);
    EXPECT_EQ(presenter->advertisements.at(0).title, QString::fromUtf8("تنقّل في الرياض"));
    EXPECT_EQ(presenter->advertisements.at(1).title, QString::fromUtf8("رحلات سياحية"));
    // Set back to English, and the calls cleared, before the error cases below.
    defaults->set(QStringLiteral("AppleLanguages"), QJsonArray { QStringLiteral("en") });
    home->calls.clear();

    // An empty list is reported as an empty state with 404, while a failed request or an
    // undecodable list goes to the error call and gives no empty state. Only the first case starts
    // with three banners loaded, so it is the one that shows old rows being dropped.
    const struct {
        const char* name;
        DevReply reply;
        QStringList calls;
        int count;
    } cases[] = {
        { "empty list", DevServer::modelReply(QJsonArray {}), { "loader", "dismiss", "empty:404" },
            0 },
        { "failure", DevServer::errorReply(500, 3), { "loader", "dismiss", "apiError:3" }, 0 },
        // A list that does not decode is a failure, not an answer without rows.
        { "undecodable list", DevServer::modelReply(QJsonArray { QJsonObject { { "Id", "x" } } }),
            { "loader", "dismiss", "apiError:500" }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home->calls.clear();
        server.scriptNext(QStringLiteral("GetAllAdvertisments"), c.reply);
        presenter->getAdvertisements();
        ASSERT_TRUE(settle(c.calls.size()));
        EXPECT_EQ(home->calls, c.calls);
        EXPECT_EQ(presenter->advertisements.size(), c.count);
    }
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/GetAllAdvertisments")).first().method,
        QByteArray("GET"));
}

TEST_F(PassengerHomePresenterTest, ParcelRequestAlwaysReportsAndRedirectsOnlyUnderTheSwitch)
{
    const QString failure = CustomAPIError(CustomAPIError::somethingWentWrong).message();
    // The two flags work apart: redirect decides whether the loader is shown and dismissed, and
    // the outcome decides between the sent message and the failure note.
    const struct {
        const char* name;
        bool redirect;
        bool fails;
        QStringList calls;
    } cases[] = {
        { "switch on, success", true, false, { "loader", "dismiss", "sent" } },
        { "switch on, failure", true, true, { "loader", "dismiss", "note:" + failure } },
        { "switch off, success", false, false, { "sent" } },
        { "switch off, failure", false, true, { "note:" + failure } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The contact is present in every case, so when nothing opens it is because of the switch
        // and not for want of a number.
        setVersionBlock(QJsonObject { { "EnablePostDelivery", true },
            { "ShouldRedirectParcelToWhatsapp", c.redirect },
            { "PostDeliveryWhatsapp", "966500000101" } });
        home->calls.clear();
        opened.clear();
        server.clearRequests();
        // Empties the event queue, so each case is checked for its own event. The instance has to
        // be initialized again before it can take new ones.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        if (c.fails)
            server.scriptNext(
                QStringLiteral("AddRequestsToSendPackage"), DevServer::errorReply(500, 3));
        std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());
        presenter->sendParcelRequest();
        ASSERT_TRUE(settle(c.calls.size()));
        EXPECT_EQ(home->calls, c.calls);
        const auto sent = server.requestsTo(QStringLiteral("/api/AddRequestsToSendPackage"));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().method, QByteArray("GET"));
        EXPECT_TRUE(sent.first().query.isEmpty());
        // The event follows success, but the redirect does not: with the switch on, the chat is
        // opened even when the request failed.
        EXPECT_EQ(eventNames(), c.fails ? QStringList {} : QStringList { "Send_Parcel_Clicked" });
        EXPECT_EQ(opened,
            c.redirect ? QList<QUrl> { QUrl(QStringLiteral("https://wa.me/966500000101")) }
                       : QList<QUrl> {});
    }
    // The server filed the successful ones for the signed-in user.
    ASSERT_EQ(server.state().tripRequests.parcelRequests().size(), 2);
    EXPECT_EQ(server.state().tripRequests.parcelRequests().first().second, 1);

    // A reply without a record ends silently.
    home->calls.clear();
    server.clearRequests();
    // With the redirect off no loader is expected either, so the list of calls can stay completely
    // empty.
    setVersionBlock(QJsonObject { { "ShouldRedirectParcelToWhatsapp", false } });
    server.scriptNext(
        QStringLiteral("AddRequestsToSendPackage"), DevServer::modelReply(QJsonValue::Null));
    std::unique_ptr<PassengerHomePresenter> presenter(makePresenter());
    presenter->sendParcelRequest();
    // There will be no call to wait for, so the test waits for the request itself and then for the
    // server to go idle.
    ASSERT_TRUE(waitFor([&] {
        return server.requestsTo(QStringLiteral("/api/AddRequestsToSendPackage")).size() == 1;
    }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(home->calls.isEmpty());
}

TEST_F(PassengerHomePresenterTest, ParcelContactOpensOnlyAsAWhatsAppChat)
{
    // A bare number is reduced to its digits and put behind the wa.me address, so the plus sign
    // and spaces vanish. A link passes unchanged only as https and on a WhatsApp host: "wa.me" in
    // the path of another host is not enough, nor is plain http.
    const struct {
        const char* contact;
        const char* opens; // nullptr: nothing
    } cases[] = {
        { "966500000101", "https://wa.me/966500000101" },
        { "+966 50 000 0101", "https://wa.me/966500000101" },
        { "https://wa.me/966500000101", "https://wa.me/966500000101" },
        { "https://api.whatsapp.com/send?phone=966500000101",
            "https://api.whatsapp.com/send?phone=966500000101" },
        { "javascript:alert(1)", nullptr },
        { "https://evil.example/wa.me", nullptr },
        { "http://wa.me/966500000101", nullptr },
        { "wa.me/1 x", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        opened.clear();
        const bool accepted
            = PassengerHomePresenter::openParcelWhatsApp(QString::fromUtf8(c.contact), home);
        // The return value must agree with what happened: true only when a link was handed on.
        EXPECT_EQ(accepted, c.opens != nullptr);
        EXPECT_EQ(
            opened, c.opens ? QList<QUrl> { QUrl(QString::fromUtf8(c.opens)) } : QList<QUrl> {});
    }
}

TEST_F(PassengerHomePresenterTest, RepliesAfterThePresenterOrScreenIsGoneChangeNothing)
{
    // Held back by 100 ms so that the presenter is gone when the reply arrives. The loader call is
    // then the last one the home sees, with no dismissal after it.
    server.scriptNext(QStringLiteral("GetAllAdvertisments"),
        DevReply { .status = 200, .body = "{\"model\": []}", .delayMs = 100 });
    auto* presenter = makePresenter();
    presenter->getAdvertisements();
    delete presenter;
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(home->calls, QStringList { "loader" });

    // The screen goes first: the presenter lives on, but nobody is called.
    auto* orphan = new PassengerHomePresenter(home);
    // Scripted with a running trip, so a reply that still reached the screen would have something
    // to open.
    server.scriptNext(QStringLiteral("getCurrentStartedTripForPassenger"),
        DevReply { .status = 200, .body = "{\"model\": {\"Id\": 3}}", .delayMs = 100 });
    orphan->getCurrentTrip();
    delete navigation; // and the home with it
    // Cleared because TearDown() deletes the navigation too, and because the home was destroyed
    // along with it.
    navigation = nullptr;
    home = nullptr;
    ASSERT_TRUE(server.waitIdle());
    // With the screen gone the presenter also stops its chain: no offer request follows the first
    // reply.
    EXPECT_EQ(countTo("GetMyOfferTrip"), 0);
    delete orphan;
}

} // namespace
