/*
 * Checks analytics from the property maps up to the batches that arrive at a local server.
 * AnalyticsManager merges and filters properties, ProductAnalytics queues the events and posts
 * them when its flush timer fires, and the tests move that timer with a manual clock. Uploads are
 * asynchronous, so after advancing the clock a test waits for the server or the queue before it
 * checks. Configuration, logged-in user, keychain and the analytics instance are shared by the
 * whole process, so the fixture puts them back after each test.
 */
#include "app/core/AnalyticsManager.h"
#include "auth/core/AppUser.h"
#include "devserver/DevServer.h"
#include "platform/AppConfig.h"
#include "platform/KeychainStore.h"
#include "platform/ProductAnalytics.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Used both to build the configured address and to pick out the received requests, so the two
// cannot drift apart.
const QString trackPath = QStringLiteral("/__services/analytics/track");

struct AnalyticsTest : ::testing::Test {
    TestDefaults defaults;
    ManualClock clock;
    DevServer server;
    // Taken when the fixture is constructed, before configure() replaces the shared configuration,
    // so TearDown can restore it.
    AppConfig saved = AppConfig::current();

    void SetUp() override
    {
        // The manual clock and the empty keychain go in before AppUser reloads, so no test starts
        // with a user left by an earlier one. If the server fails to start, the fatal assertion
        // keeps the test body from running.
        clock.installAsShared();
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        AppUser::shared().reload();
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        // Queued events and the timer belong to a process-wide instance and would otherwise leak
        // into the next test. AppUser reloads while the memory keychain is still installed, which
        // is why the keychain is removed last.
        ProductAnalytics::mainInstance().reset();
        AppConfig::setCurrent(saved);
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    void configure(const QString& token)
    {
        // Starts from an empty configuration, not the current one, so only the token and the
        // address are set. It must be in place before start(), and the server must already be
        // running to give its origin. An empty token sets up the case where analytics stays off.
        AppConfig config;
        config.set(AppConfig::analyticsToken, token);
        config.set(AppConfig::analyticsUrl, server.origin() + trackPath);
        AppConfig::setCurrent(config);
        AnalyticsManager::start();
    }
    // The events of every batch posted so far.
    QJsonArray posted()
    {
        QJsonArray all;
        // One request carries a JSON array of events. The batches are joined in order of arrival,
        // so a batch of two followed by a batch of one gives three entries. A body that is not an
        // array adds nothing.
        for (const DevRequest& r : server.requestsTo(trackPath))
            for (const QJsonValue& e : QJsonDocument::fromJson(r.body).array())
                all.append(e);
        return all;
    }
};

} // namespace

TEST_F(AnalyticsTest, MergeLetsTheSecondMapWin)
{
    // Id is in both maps and takes the second one's 9, while A is only in the first and survives.
    // An absent map acts as an empty one, so two absent maps give an empty result.
    const QVariantMap merged = AnalyticsManager::mergeProperties(
        QVariantMap { { QStringLiteral("Id"), 5 }, { QStringLiteral("A"), 1 } },
        QVariantMap { { QStringLiteral("Id"), 9 } });
    EXPECT_EQ(merged.value(QStringLiteral("Id")).toInt(), 9);
    EXPECT_EQ(merged.value(QStringLiteral("A")).toInt(), 1);
    EXPECT_EQ(AnalyticsManager::mergeProperties(std::nullopt, std::nullopt), QVariantMap());
    EXPECT_EQ(
        AnalyticsManager::mergeProperties(QVariantMap { { QStringLiteral("A"), 1 } }, std::nullopt)
            .size(),
        1);
}

TEST_F(AnalyticsTest, FilterKeepsAcceptedKindsAndDropsTheRest)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc());
    // Holds the accepted kinds next to three entries that must go: the invalid B, the QPoint in
    // Record, and BadList, which is dropped whole because one of its two elements is a QPoint.
    const QVariantMap in {
        { QStringLiteral("A"), 1 },
        { QStringLiteral("B"), QVariant() }, // an absent optional
        { QStringLiteral("Text"), QStringLiteral("x") },
        { QStringLiteral("Float"), 1.5f },
        { QStringLiteral("Flag"), true },
        { QStringLiteral("When"), when },
        { QStringLiteral("List"), QStringList { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("Map"), QVariantMap { { QStringLiteral("k"), 2.5 } } },
        { QStringLiteral("Record"), QPoint(1, 2) },
        { QStringLiteral("BadList"), QVariantList { 1, QPoint() } },
    };
    const QVariantMap out = AnalyticsManager::eventProperties(in);
    // QVariantMap keeps its keys sorted, so the expected names are in alphabetical order, not in
    // the order of the input.
    EXPECT_EQ(out.keys(),
        QStringList({ QStringLiteral("A"), QStringLiteral("Flag"), QStringLiteral("Float"),
            QStringLiteral("List"), QStringLiteral("Map"), QStringLiteral("Text"),
            QStringLiteral("When") }));
    // The date must pass the filter as a QDateTime and not be turned into text at this stage.
    EXPECT_EQ(out.value(QStringLiteral("When")).metaType().id(), QMetaType::QDateTime);
    EXPECT_EQ(out.value(QStringLiteral("List")).toList().size(), 2);
    EXPECT_TRUE(AnalyticsManager::eventProperties(std::nullopt).isEmpty());
}

TEST_F(AnalyticsTest, EventsWithUserPropertiesReachTheEndpointOnTheMinute)
{
    // Has to come before the tracking calls, as it starts the manager with a token and the local
    // address.
    configure(QStringLiteral("0123456789abcdef0123456789abcdef"));
    UserModel user;
    user.id = 9;
    user.name = QStringLiteral("Noura");
    AppUser::shared().setUserData(user);

    // Id clashes with the user's 9 on purpose, and ToCaption has no value, so the checks below can
    // tell merging and filtering apart.
    AnalyticsManager::trackWithUser(AnalyticsEvent::rideSearchInitiated,
        { { QStringLiteral("Id"), 5 }, { QStringLiteral("FromCaption"), QStringLiteral("Riyadh") },
            { QStringLiteral("ToCaption"), QVariant() } });
    // The last argument turns the precedence round: the event's own Name must replace the user's.
    AnalyticsManager::trackWithUser(AnalyticsEvent::promoCodeApplied,
        { { QStringLiteral("Name"), QStringLiteral("coupon wins") } }, true);
    // Waiting for the server first gives a batch sent too early time to arrive, so that the empty
    // result means something.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(posted().isEmpty()); // nothing before the flush interval

    clock.advance(60'000);
    // Advancing the clock only sets off the upload; the request itself still needs real time to
    // reach the server.
    ASSERT_TRUE(waitFor([&] { return posted().size() >= 3; }));
    const QJsonArray events = posted();
    // Starting the manager queues this event by itself, ahead of the two tracked here, which is
    // why three are awaited and the search is at index 1.
    EXPECT_EQ(events[0].toObject().value(QStringLiteral("event")).toString(),
        QStringLiteral("$ae_first_open"));
    const QJsonObject search = events[1].toObject();
    EXPECT_EQ(
        search.value(QStringLiteral("event")).toString(), QStringLiteral("Ride_Search_Initiated"));
    const QJsonObject props = search.value(QStringLiteral("properties")).toObject();
    // The event was tracked with 5, so a 9 shows that the user's properties were laid over its
    // own.
    EXPECT_EQ(props.value(QStringLiteral("Id")).toInt(), 9); // the user's wins
    EXPECT_EQ(props.value(QStringLiteral("FromCaption")).toString(), QStringLiteral("Riyadh"));
    EXPECT_FALSE(props.contains(QStringLiteral("ToCaption")));
    EXPECT_EQ(props.value(QStringLiteral("Email")).toString(), QString());
    EXPECT_EQ(props.value(QStringLiteral("token")).toString(),
        QStringLiteral("0123456789abcdef0123456789abcdef"));
    const QJsonObject promo = events[2].toObject().value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(promo.value(QStringLiteral("Name")).toString(), QStringLiteral("coupon wins"));
}

// Every event under its name, sent as its call sites send it: its own properties
// alone, or with the user's merged in, the user's or its own winning on an equal key.
TEST_F(AnalyticsTest, EachEventGoesOutUnderItsNameWithItsProperties)
{
    UserModel user;
    user.id = 9;
    user.name = QStringLiteral("Noura");
    user.phoneKey = QStringLiteral("966");
    AppUser::shared().setUserData(user);
    // The user has no phone number or email, yet both keys are expected, as empty strings. They
    // must not be missing from the merged map.
    const QVariantMap userProps { { QStringLiteral("Id"), 9 },
        { QStringLiteral("Name"), QStringLiteral("Noura") },
        { QStringLiteral("PhoneKey"), QStringLiteral("966") },
        { QStringLiteral("PhoneNumber"), QString() }, { QStringLiteral("Email"), QString() } };
    // QMap's insert of a whole map overwrites equal keys, so the map inserted last wins. Here that
    // is the user's: search with Id 5 becomes Id 9.
    auto userWins = [&](QVariantMap own) {
        own.insert(userProps);
        return own;
    };
    // The same insertion the other way round: coupon's Name SAVE replaces Noura, while the user's
    // Id, PhoneKey and the rest stay.
    auto ownWins = [&](const QVariantMap& own) {
        QVariantMap all = userProps;
        all.insert(own);
        return all;
    };
    const QVariantMap trip { { QStringLiteral("Id"), 41 }, { QStringLiteral("RealCost"), 30.5 },
        { QStringLiteral("Note"), QVariant() } }; // an absent value is dropped
    // What trip looks like after filtering, without Note. Cases that send trip compare with this
    // map or with its merge.
    const QVariantMap tripSent { { QStringLiteral("Id"), 41 },
        { QStringLiteral("RealCost"), 30.5 } };
    const QVariantMap payment { { QStringLiteral("PaymentMethod"), QStringLiteral("mada") },
        { QStringLiteral("Amount"), QStringLiteral("50") } };
    const QVariantMap search { { QStringLiteral("FromCaption"), QStringLiteral("Riyadh") },
        { QStringLiteral("Id"), 5 } };
    const QVariantMap coupon { { QStringLiteral("Coupon"), QStringLiteral("SAVE") },
        { QStringLiteral("CopounValue"), 10.0 },
        { QStringLiteral("Name"), QStringLiteral("SAVE") } };
    // Its Email clashes with the user's empty one, so the expected result shows whether the
    // event's address was kept.
    const QVariantMap feedback { { QStringLiteral("Message"), QStringLiteral("Thanks") },
        { QStringLiteral("Email"), QStringLiteral("sent@example.sa") } };
    // Id 3 clashes with the user's 9. Sent with the user winning, the rating goes out with Id 9
    // and keeps its ReservationId of 7.
    const QVariantMap rating { { QStringLiteral("Rate"), 4.0 },
        { QStringLiteral("Comment"), QStringLiteral("ok") }, { QStringLiteral("ReservationId"), 7 },
        { QStringLiteral("Id"), 3 } };
    const QVariantMap fare { { QStringLiteral("CarCategoryName1"), QStringLiteral("Economy") },
        { QStringLiteral("RealCost1"), 25.0 }, { QStringLiteral("PassengerId"), 9 } };
    const QVariantMap failure { { QStringLiteral("PaymentMethod"), QStringLiteral("mada") },
        { QStringLiteral("Amount"), QStringLiteral("50") },
        { QStringLiteral("Reason"), QStringLiteral("declined") } };
    // Sent without the user's properties, so Id must stay 41.
    const QVariantMap cancel { { QStringLiteral("Id"), 41 },
        { QStringLiteral("CancellationReason"), QStringLiteral("Late") } };
    const QVariantMap push { { QStringLiteral("NotificationTypeId"), 6 },
        { QStringLiteral("Name"), QStringLiteral("push wins") } };

    // How a case is sent: through track() with its own properties, or through trackWithUser() with
    // one side or the other winning.
    enum class Send { alone, userWins, ownWins };
    // Each row gives the event, its wire name, the properties passed in, the way of sending and
    // the properties expected in the queue. Rows follow the order of the enum, which the loop
    // checks.
    const struct {
        AnalyticsEvent event;
        const char* name;
        QVariantMap own;
        Send send;
        QVariantMap expected;
    } cases[] = {
        { AnalyticsEvent::userRegistered, "User_Registered", {}, Send::userWins, userProps },
        { AnalyticsEvent::userLoggedIn, "User_LoggedIn", {}, Send::userWins, userProps },
        { AnalyticsEvent::userLoggedOut, "User_LoggedOut", {}, Send::userWins, userProps },
        { AnalyticsEvent::userVerified, "User_Verified", {}, Send::userWins, userProps },
        { AnalyticsEvent::userDeleteAccount, "User_Delete_Account", {}, Send::userWins, userProps },
        { AnalyticsEvent::rideSearchInitiated, "Ride_Search_Initiated", search, Send::userWins,
            userWins(search) },
        { AnalyticsEvent::rideSearchResultViewed, "Ride_Search_Result_Viewed",
            { { QStringLiteral("CarpoolingTripsCount"), 3 } }, Send::userWins,
            userWins({ { QStringLiteral("CarpoolingTripsCount"), 3 } }) },
        { AnalyticsEvent::rideBooked, "Ride_Booked", trip, Send::alone, tripSent },
        { AnalyticsEvent::rideCancelled, "Ride_Cancelled", cancel, Send::alone, cancel },
        { AnalyticsEvent::rideScheduled, "Ride_Scheduled", trip, Send::userWins,
            userWins(tripSent) },
        { AnalyticsEvent::rideFareViewed, "Ride_Fare_Viewed", fare, Send::alone, fare },
        { AnalyticsEvent::sendParcelClicked, "Send_Parcel_Clicked", {}, Send::userWins, userProps },
        { AnalyticsEvent::tourismToursClicked, "Tourism_Tours_Clicked", {}, Send::userWins,
            userProps },
        { AnalyticsEvent::driverAcceptedRide, "Driver_Accepted_Ride", {}, Send::alone, {} },
        { AnalyticsEvent::rideStarted, "Ride_Started", {}, Send::alone, {} },
        { AnalyticsEvent::rideCompleted, "Ride_Completed", trip, Send::userWins,
            userWins(tripSent) },
        { AnalyticsEvent::driverNoShow, "Driver_NoShow", {}, Send::alone, {} },
        { AnalyticsEvent::passengerNoShow, "Passenger_NoShow", {}, Send::alone, {} },
        { AnalyticsEvent::paymentInitiated, "Payment_Initiated", payment, Send::userWins,
            userWins(payment) },
        { AnalyticsEvent::paymentSuccess, "Payment_Success", payment, Send::alone, payment },
        { AnalyticsEvent::paymentFailure, "Payment_Failure", failure, Send::alone, failure },
        { AnalyticsEvent::paymentCancel, "Payment_Cancel", payment, Send::alone, payment },
        { AnalyticsEvent::promoCodeApplied, "PromoCode_Applied", coupon, Send::ownWins,
            ownWins(coupon) },
        { AnalyticsEvent::walletRecharge, "Wallet_Recharge", {}, Send::alone, {} },
        { AnalyticsEvent::feedbackSubmitted, "Feedback_Submitted", feedback, Send::ownWins,
            ownWins(feedback) },
        { AnalyticsEvent::ratingSubmitted, "Rating_Submitted", rating, Send::userWins,
            userWins(rating) },
        { AnalyticsEvent::pushNotificationClicked, "PushNotification_Clicked", push, Send::ownWins,
            ownWins(push) },
        { AnalyticsEvent::sessionTimeout, "Session_Timeout", {}, Send::userWins, userProps },
    };
    // Holds the table to one row per enumerator up to sessionTimeout. An event added before it
    // without a row fails here; one added after it needs this bound moved along.
    ASSERT_EQ(std::size(cases), size_t(AnalyticsEvent::sessionTimeout) + 1);
    ProductAnalytics& sdk = ProductAnalytics::mainInstance();
    // Initialized directly instead of through AnalyticsManager::start(), so the queue starts
    // empty. An automatic first event would upset the counts in the loop.
    sdk.initialize(QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(int(c.event), int(i)); // the list's fixed order
        EXPECT_EQ(analyticsEventName(c.event), QLatin1String(c.name));
        if (c.send == Send::alone)
            AnalyticsManager::track(c.event, c.own);
        else
            AnalyticsManager::trackWithUser(c.event, c.own, c.send == Send::ownWins);
        // The clock stands still, so nothing is flushed and the queue grows by one per case. The
        // assertion is fatal because last() must not be called on an empty list.
        ASSERT_EQ(sdk.queuedEvents().size(), qsizetype(i + 1));
        EXPECT_EQ(sdk.queuedEvents().last().name, QLatin1String(c.name));
        EXPECT_EQ(sdk.queuedEvents().last().properties, c.expected);
    }

    // Nobody logged in: only the event's own properties.
    AppUser::shared().setUserData(std::nullopt);
    // The same event went out above with the user's Id 9. With no user it keeps its own 41, and no
    // empty user keys are added.
    AnalyticsManager::trackWithUser(AnalyticsEvent::rideScheduled, trip);
    EXPECT_EQ(sdk.queuedEvents().last().properties, tripSent);
}

TEST_F(AnalyticsTest, NoTokenSendsNothing)
{
    configure(QString());
    AnalyticsManager::track(AnalyticsEvent::userLoggedIn);
    // The event must not even be queued, so setting a token later could not send it after the
    // fact.
    EXPECT_TRUE(ProductAnalytics::mainInstance().queuedEvents().isEmpty());
    // Two minutes cover two of the 60-second flush intervals used in these tests, and waiting for
    // the server lets a stray request show up before the check.
    clock.advance(120'000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(trackPath).isEmpty());
}

TEST_F(AnalyticsTest, AFailedUploadIsRetriedAtTheNextFlush)
{
    configure(QStringLiteral("0123456789abcdef0123456789abcdef"));
    // Point at a port that nobody listens on, then back at the server.
    AppConfig config = AppConfig::current();
    config.set(
        AppConfig::analyticsUrl, QStringLiteral("http://127.0.0.1:1/__services/analytics/track"));
    AppConfig::setCurrent(config);
    // Initialized again after the address was changed, so that the coming flush goes to the dead
    // port.
    ProductAnalytics::mainInstance().initialize(
        QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    AnalyticsManager::track(AnalyticsEvent::userLoggedOut);
    // Sets off the first flush, which cannot connect.
    clock.advance(60'000);
    // The event has to be in the queue for the next flush to have something to send.
    ASSERT_TRUE(waitFor([] { return !ProductAnalytics::mainInstance().queuedEvents().isEmpty(); }));
    // Points the configuration back at the running server; the next minute then brings the retry.
    configure(QStringLiteral("0123456789abcdef0123456789abcdef"));
    clock.advance(60'000);
    ASSERT_TRUE(waitFor([&] { return !posted().isEmpty(); }));
    // Looked up by name and not by position, because configure() starts the manager and its own
    // first event may be in the same batch.
    bool found = false;
    for (const QJsonValue& e : posted())
        found |= e.toObject().value(QStringLiteral("event")).toString()
            == QStringLiteral("User_LoggedOut");
    EXPECT_TRUE(found);
}

TEST_F(AnalyticsTest, TheFlushTimerRunsOnlyWhileSomethingWaits)
{
    AppConfig config;
    config.set(AppConfig::analyticsToken, QStringLiteral("0123456789abcdef0123456789abcdef"));
    config.set(AppConfig::analyticsUrl, server.origin() + trackPath);
    AppConfig::setCurrent(config);
    ProductAnalytics& analytics = ProductAnalytics::mainInstance();
    analytics.initialize(QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    // The manual clock answers -1 when nothing is scheduled.
    EXPECT_EQ(clock.nextDueIn(), -1); // started, nothing queued: no wake-up

    // Half an interval passes before the first event. A timer counted from initialization would
    // now be due in 30'000, so the full 60'000 below shows that the event itself starts it.
    clock.advance(30'000);
    AnalyticsManager::track(AnalyticsEvent::userLoggedIn);
    EXPECT_EQ(clock.nextDueIn(), 60'000); // one interval after the event
    AnalyticsManager::track(AnalyticsEvent::userLoggedOut);
    // The second event joins the timer already running and does not schedule another.
    EXPECT_EQ(clock.pendingCount(), 1);

    clock.advance(60'000);
    // Exactly two, since the direct initialization above adds no event of its own.
    ASSERT_TRUE(waitFor([&] { return posted().size() == 2; }));
    // Lets the exchange finish before the timer and the queue are examined.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(clock.nextDueIn(), -1); // sent: idle again
    EXPECT_TRUE(analytics.queuedEvents().isEmpty());
}
