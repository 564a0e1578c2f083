/*
 * Runs the trip type popup on top of a small presentation chain and checks where the two choices
 * lead. The fixture prepares one ride request and listens to four notifications; open() then
 * builds a fresh window around an answer decoded from JSON, and a test taps a choice and books.
 * Results are read from the popup's widgets, from the requests and state of the test server, from
 * the analytics events, and from the ordered list of posted notifications. A test has to call
 * open() before it touches the popup, and has to change the request or the signed-in user before
 * that call.
 */
#include "carpool/ChooseTripTypeVC.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "carpool/TripTypeView.h"
#include "platform/NotificationCenter.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "tests/support/UserTaps.h"
#include "ui/DonePopupVC.h"
#include "ui/ViewStyle.h"

#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QTest>

namespace {

// The choice presented over a route step over a root screen, as the search chain has it.
struct ChooseTripTypeVCTest : RouteSearchFixture {
    // One object is handed to every popup a test opens, so a change made for one pass stays for
    // the next ones.
    std::shared_ptr<PreboookingRequestModel> request
        = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    // These three pointers turn null when their controllers are destroyed, which lets a test ask
    // whether the popup is still there after a booking.
    QPointer<ViewController> rootScreen;
    QPointer<ViewController> step;
    QPointer<ChooseTripTypeVC> popup;
    QStringList posted;
    // The object of the latest findCarpoolingTrip notification, kept so the search values can be
    // checked after the chain has closed.
    QVariant carpoolSearch;
    QObject observer;

    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        // The flag tells the two ends apart: false fills the values later sent as From, true those
        // sent as To.
        request->setLocation(olaya.coordinate, false, QStringLiteral("Olaya"));
        request->setLocation(hamra.coordinate, true, QStringLiteral("Al Hamra"));
        // Start and end are nine hours apart, which is the 32400 seconds given as the duration
        // below.
        request->startDateTimeString = tomorrowUtc(7);
        request->endDateTime = tomorrowUtc(16);
        request->distance = 950;
        request->duration = 32400;
        request->carCategoryId = 1;
        request->expectedCost = 900;
        request->realCost = 900;
        request->realCostWithoutCommission = 782.61;
        request->systemSettingId = 0;
        // The handler keeps its own copy of the name, since it runs long after this loop has
        // ended.
        for (const QString& name : { AppNotificationNames::findCarpoolingTrip,
                 AppNotificationNames::refreshPrebookingForPassengerNotification,
                 AppNotificationNames::tripAlertDone, AppNotificationNames::prebookCreatedDone })
            NotificationCenter::shared().addObserver(
                &observer, name, [this, name](const Notification& n) {
                    // Each end notification comes only once the chain is gone.
                    if (name != AppNotificationNames::refreshPrebookingForPassengerNotification) {
                        // The test for null matters when a notification arrives before a window
                        // was opened. The refresh notification is left out of the check because it
                        // may come while the popup is still presented.
                        EXPECT_FALSE(rootScreen && rootScreen->presentedViewController())
                            << name.toStdString();
                    }
                    posted.append(name);
                    if (name == AppNotificationNames::findCarpoolingTrip)
                        carpoolSearch = n.object;
                });
    }

    // Gives an hour of tomorrow in Riyadh as UTC text. The day is taken at UTC+3 before one is
    // added: at 22:00 UTC it is already 01:00 of the next day there, so "tomorrow" lies two UTC
    // dates ahead. Hour 7 becomes 04:00 UTC and hour 16 becomes 13:00 UTC, both on the same date.
    static QString tomorrowUtc(int hourRiyadh)
    {
        const QDate tomorrow
            = QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date().addDays(1);
        return QDateTime(tomorrow, QTime(hourRiyadh, 0), QTimeZone(3 * 3600))
            .toUTC()
            .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    }

    // Can be called repeatedly in one test: the assignment destroys the previous window, and the
    // three pointers move on to the new controllers. The presentations are not animated, and
    // settle() lets the work started by opening finish before the test goes on.
    void open(const PrebookingAndCarboolingTripsModel& response)
    {
        window = std::make_unique<Window>();
        rootScreen = new ViewController;
        window->setRootViewController(rootScreen);
        window->makeKeyAndVisible();
        step = new ViewController;
        step->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        rootScreen->present(step, false);
        popup = new ChooseTripTypeVC(response, request);
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        step->present(popup, false);
        settle();
    }

    // A failed decode is reported, yet an empty model is returned so the test can run on. Text
    // that is not valid JSON reads as an empty object here, just like the {} rows.
    static PrebookingAndCarboolingTripsModel answer(const char* json)
    {
        const std::optional<PrebookingAndCarboolingTripsModel> decoded
            = PrebookingAndCarboolingTripsModel::fromJson(
                QJsonDocument::fromJson(QByteArray(json)).object());
        EXPECT_TRUE(decoded);
        return decoded.value_or(PrebookingAndCarboolingTripsModel {});
    }

    // A widget without an effect is painted fully opaque, hence 1.0.
    double buttonAlpha() const
    {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(popup->bookButton->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }

    // Null when the popup is gone, when it presents nothing, and when it presents something other
    // than a done popup. That makes it usable both as a condition to wait for and as a check that
    // no success was shown.
    DonePopupVC* donePopup() const
    {
        return popup ? qobject_cast<DonePopupVC*>(popup->presentedViewController()) : nullptr;
    }
};

const char* threeTrips = R"({"CarPoolingSearchResponse":{"TripsCount":3,"LowSeatCost":150,
    "HighSeatCost":175},"PrebookingTrip":{"RealCost":900,"FromCaption":"Olaya"}})";

// The button asks for a reservation unless carpooling is chosen and there is nothing to join. A
// count of 0, a summary without a count and a missing summary are treated alike: the title changes
// to the trip alert, and the button stays enabled.
TEST_F(ChooseTripTypeVCTest, BookButtonFollowsTheChoiceAndTheSummary)
{
    const struct {
        const char* name;
        const char* json;
        std::optional<bool> carpool; // nothing: no choice yet
        bool enabled;
        const char* title;
    } rows[] = {
        { "no choice", threeTrips, std::nullopt, false, "reserve_trip_button" },
        { "prebooking", R"({})", false, true, "reserve_trip_button" },
        { "carpool with trips", threeTrips, true, true, "reserve_trip_button" },
        { "carpool count 0", R"({"CarPoolingSearchResponse":{"TripsCount":0}})", true, true,
            "create_trip_alert" },
        { "carpool without count", R"({"CarPoolingSearchResponse":{}})", true, true,
            "create_trip_alert" },
        { "no summary", R"({})", true, true, "create_trip_alert" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        open(answer(row.json));
        if (row.carpool) {
            ASSERT_TRUE(
                UserTaps::tap(*row.carpool ? popup->carpollingView : popup->prebookingView));
        }
        EXPECT_EQ(popup->bookButton->isEnabled(), row.enabled);
        // Both values are exact in binary, so comparing doubles for equality holds.
        EXPECT_EQ(buttonAlpha(), row.enabled ? 1.0 : 0.5);
        EXPECT_EQ(popup->bookButton->text(), L(QString::fromLatin1(row.title)));
    }

    // The shadow goes with the choice.
    open(answer(threeTrips));
    // Choosing one view has to take the shadow from the other, so the second tap is checked on
    // both sides.
    ASSERT_TRUE(UserTaps::tap(popup->carpollingView));
    EXPECT_TRUE(ViewStyle::of(popup->carpollingView->contentView)->hasShadow());
    ASSERT_TRUE(UserTaps::tap(popup->prebookingView));
    EXPECT_TRUE(ViewStyle::of(popup->prebookingView->contentView)->hasShadow());
    EXPECT_FALSE(ViewStyle::of(popup->carpollingView->contentView)->hasShadow());
    EXPECT_EQ(popup->selectedType->kind(), PrebookingTripTypeEnum::Case::prebooking);

    // Booking with no choice only says so.
    open(answer(threeTrips));
    // Cleared after opening, so the empty list at the end speaks only of the booking attempt.
    server.clearRequests();
    // Called directly because the button is disabled while nothing is chosen and a tap would not
    // reach it.
    popup->bookTrip();
    const auto toast = nextBanner();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->second, L(QStringLiteral("choose_trip_type")));
    EXPECT_TRUE(server.requests().isEmpty());
}

// The popup does not list the trips itself. It closes the chain and posts the search values; the
// handler in SetUp checks that the chain was gone by then.
TEST_F(ChooseTripTypeVCTest, CarpoolTripsCloseTheChainThenOpenTheList)
{
    for (const bool withStart : { true, false }) {
        SCOPED_TRACE(withStart);
        // Without a start the StartDate key still has to be present, holding an empty text.
        if (!withStart)
            request->startDateTimeString.reset();
        posted.clear();
        open(answer(threeTrips));
        ASSERT_TRUE(UserTaps::tap(popup->carpollingView));
        ASSERT_TRUE(UserTaps::tap(popup->bookButton));
        settle();
        EXPECT_FALSE(rootScreen->presentedViewController());
        EXPECT_EQ(posted, QStringList { AppNotificationNames::findCarpoolingTrip });
        const QVariantMap search = carpoolSearch.toMap();
        // The map keeps its keys sorted, so the expected list is alphabetical.
        EXPECT_EQ(search.keys(),
            QStringList({ "FromLatitude", "FromLongitude", "Page", "StartDate", "ToLatitude",
                "ToLongitude" }));
        EXPECT_EQ(search.value("Page"), 0);
        EXPECT_EQ(search.value("StartDate"), withStart ? tomorrowUtc(7) : QString());
        // One value from each end is enough to show a swap of the two points.
        EXPECT_EQ(search.value("FromLatitude").toDouble(), olaya.coordinate.latitude());
        EXPECT_EQ(search.value("ToLongitude").toDouble(), hamra.coordinate.longitude());
    }
}

TEST_F(ChooseTripTypeVCTest, TripAlertIsSentThenItsDonePopupClosesTheChain)
{
    // A failure keeps the popup and its choice.
    open(answer(R"({"CarPoolingSearchResponse":{"TripsCount":0}})"));
    ASSERT_TRUE(UserTaps::tap(popup->carpollingView));
    // The scripted error answers one request. The second bookTrip() below gets the server's normal
    // answer, and it needs no new tap because the choice was kept.
    server.scriptNext(QStringLiteral("AddWaitingTrip"), DevServer::errorReply(400, 48));
    popup->bookTrip();
    const auto error = nextBanner();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->first, L(QStringLiteral("Error")));
    EXPECT_TRUE(popup);
    EXPECT_FALSE(donePopup());
    EXPECT_TRUE(popup->selectedType);

    popup->bookTrip();
    ASSERT_TRUE(waitFor([&] { return donePopup() != nullptr; }));
    const QList<QJsonObject> sent = bodies(QStringLiteral("/api/AddWaitingTrip"));
    // The refused attempt is recorded too, so the successful one is the second and last.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last(),
        QJsonObject({ { "FromLatitude", olaya.coordinate.latitude() },
            { "FromLongitude", olaya.coordinate.longitude() },
            { "ToLatitude", hamra.coordinate.latitude() },
            { "ToLongitude", hamra.coordinate.longitude() } }));
    EXPECT_EQ(donePopup()->type, DoneTypes::trip_alert_created);
    // One entry after two requests: the refused attempt stored nothing.
    EXPECT_EQ(server.state().tripRequests.waitingTrips.size(), 1);

    ASSERT_TRUE(UserTaps::tap(donePopup()->backButton()));
    settle();
    EXPECT_FALSE(rootScreen->presentedViewController());
    // The lists are refreshed first; the end notification follows when the chain has closed.
    EXPECT_EQ(posted,
        QStringList({ AppNotificationNames::refreshPrebookingForPassengerNotification,
            AppNotificationNames::tripAlertDone }));
}

TEST_F(ChooseTripTypeVCTest, PrebookingIsPublishedListedAndLogged)
{
    open(answer(threeTrips));
    ASSERT_TRUE(UserTaps::tap(popup->prebookingView));
    ASSERT_TRUE(UserTaps::tap(popup->bookButton));
    ASSERT_TRUE(waitFor([&] { return donePopup() != nullptr; }));
    EXPECT_EQ(donePopup()->type, DoneTypes::prebooking_trip_created_done);
    const QList<QJsonObject> sent = bodies(QStringLiteral("/api/AddPrebookingTrip"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first(), QJsonObject::fromVariantMap(request->parameters()));
    ASSERT_EQ(events("Ride_Booked").size(), 1);

    // The server keeps it as the passenger's open prebooked trip.
    bool stored = false;
    // A trip without reservations is simply no match: at(0) of an empty array gives an undefined
    // value, which passes through toObject() and differs from 1.
    for (const QJsonObject& trip : server.state().trips.all())
        stored = stored
            || (trip.value("TripTypeId").toInt() == 3 && trip.value("TripStatusId").toInt() == 6
                && trip.value("StartDateTime") == tomorrowUtc(7)
                && trip.value("ReservationForDrivers")
                        .toArray()
                        .at(0)
                        .toObject()
                        .value("PassengerId")
                    == 1);
    EXPECT_TRUE(stored);

    ASSERT_TRUE(UserTaps::tap(donePopup()->backButton()));
    settle();
    EXPECT_EQ(posted,
        QStringList({ AppNotificationNames::refreshPrebookingForPassengerNotification,
            AppNotificationNames::prebookCreatedDone }));

    // A start inside the server's delay (by its own clock) is refused and the popup stays.
    request->startDateTimeString
        = server.state().now().addSecs(60).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The popup receives the same request object, now starting 60 seconds from the server's
    // present.
    open(answer(threeTrips));
    ASSERT_TRUE(UserTaps::tap(popup->prebookingView));
    popup->bookTrip();
    ASSERT_TRUE(nextBanner());
    EXPECT_TRUE(popup);
    EXPECT_FALSE(donePopup());
}

TEST_F(ChooseTripTypeVCTest, ResultViewedCarriesWhatTheAnswerHolds)
{
    const struct {
        const char* name;
        const char* json;
        bool signedIn;
        bool count;
        bool prebooking;
    } cases[] = {
        { "all", threeTrips, true, true, true },
        { "empty answer, no user", R"({})", false, false, false },
        { "summary without count", R"({"CarPoolingSearchResponse":{"LowSeatCost":1}})", true, false,
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The event is sent while the popup opens, so the user has to be set or removed before
        // open().
        AppUser::shared().setUserData(
            c.signedIn ? UserModel::fromJson(server.state().accounts.userJson(1)) : std::nullopt);
        // Analytics starts anew for each case, so that exactly one viewed event can be expected
        // per opening.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        open(answer(c.json));
        const QList<ProductAnalytics::Event> viewed = events("Ride_Search_Result_Viewed");
        ASSERT_EQ(viewed.size(), 1);
        const QVariantMap props = viewed.first().properties;
        // A value the answer lacks must leave its key out altogether, not appear as zero: the
        // third case has a summary but no count.
        EXPECT_EQ(props.contains("CarpoolingTripsCount"), c.count);
        EXPECT_EQ(props.contains("prebookingRealCost"), c.prebooking);
        EXPECT_EQ(props.contains("PhoneNumber"), c.signedIn);
    }
}

} // namespace
