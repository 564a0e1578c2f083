/*
 * Follows a captain's new trip through the review step: the record is shown on cards, confirmed,
 * sent to the test server and looked up again from both the captain's and a passenger's side. The
 * tests start from record() or an empty model, change what they need and open the review screen on
 * it. The server keeps its trips and cars during a test, so a refusal is checked by the unchanged
 * number of trips and a success by the stored trip. Replies arrive later than the call that asks
 * for them, so the tests wait for a popup or banner before they look at the result.
 */
#include "carpool/ReviewTripDetailsVC.h"
#include "app/core/AppNotificationNames.h"
#include "net/CustomAPIError.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ImageAssets.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "tests/carpool/ServerLists.h"
#include "tests/support/TimeZoneGuard.h"
#include "tests/support/UserTaps.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripInfoView.h"
#include "ui/DonePopupVC.h"
#include "ui/PriceView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

struct ReviewTripDetailsVCTest : RouteSearchFixture {
    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        // Comes after the base set-up, so the session in force is that of user 2 as captain, whose
        // cars and trips the tests below rely on.
        storeSession(2, UserType::captain);
    }

    // The record the creation form hands over: tomorrow's Olaya to Al Hamra in the sedan.
    static TripDetailsCodableModel record(
        const QDateTime& startUtc = QDateTime::currentDateTimeUtc().addDays(1))
    {
        // The text has no zone mark and is read as UTC, so it must be made from a UTC time; a
        // local one would shift the start by the zone's offset.
        const QString start = startUtc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        // If decoding fails, value_or gives an empty model, so a mistyped field shows up in the
        // tests as blank labels or a missing car.
        return TripDetailsCodableModel::fromJson(
            QJsonObject { { "FromCaption", "Olaya" }, { "ToCaption", "Al Hamra" },
                { "FromLatitude", olaya.coordinate.latitude() },
                { "FromLongitude", olaya.coordinate.longitude() },
                { "ToLatitude", hamra.coordinate.latitude() },
                { "ToLongitude", hamra.coordinate.longitude() }, { "StartDateTime", start },
                { "AvailableSeat", 3 }, { "Description", "No smoking" },
                { "TripCar",
                    QJsonObject { { "CarId", 21 }, { "CarCategoryName", "Economy" },
                        { "CarModelName", "Camry" }, { "CarColorName", "White" },
                        { "CarPlateNumber", "ABC 1234" } } },
                { "TripCostCalculatorResponse",
                    QJsonObject { { "RealCost", 12.5 }, { "ExpectedDistance", 950.0 } } } })
            .value_or(TripDetailsCodableModel {});
    }

    // Takes in hidden labels too and skips just the empty ones. The order follows the widget tree,
    // so callers should search the texts and not count on positions.
    static QStringList rowTexts(TripBillView* bill)
    {
        QStringList texts;
        for (QLabel* label : bill->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    }
};

TEST_F(ReviewTripDetailsVCTest, CardRowsAndCarShowTheRecord)
{
    auto* review = new ReviewTripDetailsVC(record());
    showPushed(review);
    EXPECT_EQ(review->tripInfoView->pickupCaptionLabel->text(), "Olaya");
    EXPECT_EQ(review->tripInfoView->carNameLabel->text(), "Economy");
    // The record has no TripId yet, so the card must leave the id blank and hide the status
    // picture.
    EXPECT_TRUE(review->tripInfoView->tripIdLabel->text().isEmpty());
    EXPECT_TRUE(review->tripInfoView->tripPriceLabel->text().contains("12.50"));
    EXPECT_FALSE(review->tripInfoView->tripStatusImageView->isVisible());
    EXPECT_EQ(review->tripCarView->carTypeAndPlateNumberLabel->accessibleName(),
        "Camry White - ABC 1234");
    EXPECT_EQ(review->tripDescLabel->text(), "No smoking");
    const QStringList rows = rowTexts(review->tripBillView);
    // One seat costs 12.50 and three make 3 * 12.50 = 37.50. The space in "3 " keeps the seat
    // count from being matched by "37.50", and comparing only the start of each text leaves
    // whatever follows the number open.
    for (const char* shown : { "12.50", "37.50", "3 " })
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& t) {
            return t.startsWith(QString::fromLatin1(shown));
        })) << shown;

    // No id, car or cost: blanks and zero.
    auto* bare = new ReviewTripDetailsVC(TripDetailsCodableModel {});
    // An empty model has neither car nor cost, and the screen must open on it all the same.
    navigation->pushViewController(bare, false);
    settle();
    EXPECT_TRUE(bare->tripInfoView->carNameLabel->text().isEmpty());
    EXPECT_TRUE(bare->tripCarView->carTypeAndPlateNumberLabel->text().isEmpty());
    EXPECT_TRUE(bare->tripInfoView->tripPriceLabel->text().contains("0.00"));
    EXPECT_TRUE(bare->tripInfoView->DateLabel->text().isEmpty());
}

TEST_F(ReviewTripDetailsVCTest, BothCardsLoadTheCarCategorysPicture)
{
    TripDetailsCodableModel trip = record();
    // The picture lies on the test server, so its downloads can be counted below.
    trip.tripCar->carCategoryImage = server.origin() + QStringLiteral("/files/categories/1.png");
    auto* review = new ReviewTripDetailsVC(trip);
    showPushed(review);
    // Must equal what the cards show before the download, in name and in size. With any other
    // picture the wait below would end at once, without a download having finished.
    const QImage placeholder = ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }).toImage();
    for (QLabel* image :
        { review->tripInfoView->carImageView, review->tripCarView->carImageView }) {
        ASSERT_TRUE(waitFor([&] { return image->pixmap().toImage() != placeholder; }));
        EXPECT_FALSE(image->pixmap().isNull());
    }
    EXPECT_EQ(server.requestsTo(QStringLiteral("/files/categories/1.png")).size(), 1)
        << "one download for both cards";
}

TEST_F(ReviewTripDetailsVCTest, ConfirmPublishesOnceThenBackLeavesTheRoot)
{
    QObject observer;
    int refreshed = 0;
    // Registered before the tap, so the refresh sent after publishing cannot go by uncounted.
    NotificationCenter::shared().addObserver(&observer,
        AppNotificationNames::refreshTripsForDriverNotification,
        [&refreshed](const Notification&) { ++refreshed; });
    auto* review = new ReviewTripDetailsVC(record());
    showPushed(review);
    ASSERT_TRUE(UserTaps::tap(review->reserveButton));
    // A quick second tap, pressed before the reply can bring its popup over the button.
    QTest::mouseClick(review->reserveButton, Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(review->presentedViewController()); }));
    const QList<QJsonObject> sent = bodies(QStringLiteral("/api/AddTrip"));
    // Two presses must give one request, or the captain would publish the same trip twice.
    ASSERT_EQ(sent.size(), 1);
    // The record's AvailableSeat of 3 is sent under the name SeatCount.
    EXPECT_EQ(sent.first().value("SeatCount"), 3);
    EXPECT_EQ(sent.first().value("CarId"), 21);
    EXPECT_FALSE(sent.first().contains("ExpectedCost"));
    EXPECT_EQ(refreshed, 1);
    auto* done = qobject_cast<DonePopupVC*>(review->presentedViewController());
    EXPECT_EQ(done->type, DoneTypes::carpooling_trip_created_done);
    EXPECT_EQ(done->titleLabel()->text(), L("carpooling_trip_message_title"));
    ASSERT_TRUE(UserTaps::tap(done->backButton()));
    settle();
    // One controller left means that the review screen has gone along with its popup, so going
    // back cannot lead to a trip that is already published.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(ReviewTripDetailsVCTest, StartDateShowsLocalTimeOfItsWholeSeconds)
{
    // In this POSIX notation the offset counts westwards, so "-3" lies three hours ahead of UTC,
    // while "<+03>" is just the zone's name. The guard has to stand before the screen turns the
    // start into local time.
    const TimeZoneGuard zone("<+03>-3");
    TripDetailsCodableModel trip = record();
    trip.startDateTime = QStringLiteral("2024-03-05T14:07:00.5");
    auto* review = new ReviewTripDetailsVC(trip);
    showPushed(review);
    // 14:07 UTC plus three hours is 17:07, shown as 05:07 PM. The half second is dropped and does
    // not spoil the reading of the date.
    EXPECT_EQ(review->tripInfoView->DateLabel->text(), QStringLiteral("05-03-2024 , 05:07 PM"));
}

// The server takes a trip only in one of the captain's own cars, with seats that car
// has and a start he can still reach; each refusal reaches the captain as its message.
TEST_F(ReviewTripDetailsVCTest, ServerRefusesOthersCarsSeatsBeyondTheCarAndLateStarts)
{
    // Added for user 1 directly in the server's state. Its four seats are enough for the record's
    // three, so ownership is the one thing that can refuse it.
    const qint64 othersCar
        = server.state().cars.add(1, QJsonObject { { "SeatCount", 4 } }).value("Id").toInteger();
    // Taken once for the table: time spent on earlier rows only brings the start "a minute ahead"
    // nearer, so it cannot slip into the accepted range.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Each row spoils one property of a record that is otherwise accepted, so the code shows which
    // rule was hit. A missing car is answered like another user's car. The two start rows build a
    // new record, since the start is an argument of record().
    const struct {
        const char* name;
        std::function<void(TripDetailsCodableModel&)> change;
        CustomAPIError::Case code;
    } refusals[] = {
        { "another user's car", [&](auto& t) { t.tripCar->carId = othersCar; },
            CustomAPIError::unauthorizedCarOwnership },
        { "no car", [](auto& t) { t.tripCar.reset(); }, CustomAPIError::unauthorizedCarOwnership },
        { "no seat", [](auto& t) { t.availableSeat = 0; },
            CustomAPIError::resultErrorInvalidParameters },
        { "more seats than the sedan", [](auto& t) { t.availableSeat = 5; },
            CustomAPIError::resultErrorInvalidParameters },
        { "a minute ahead", [&](auto& t) { t = record(now.addSecs(60)); },
            CustomAPIError::Invalid_Start_Time },
        { "yesterday", [&](auto& t) { t = record(now.addDays(-1)); },
            CustomAPIError::Invalid_Start_Time },
    };
    // Compared after the loop: no refusal may leave a trip behind, not even a partly filled one.
    const qsizetype tripsBefore = server.state().trips.all().size();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // A new record for each row, so that changes do not add up and hide which of them was
        // refused.
        TripDetailsCodableModel trip = record();
        refusal.change(trip);
        auto* review = new ReviewTripDetailsVC(trip);
        showPushed(review);
        // Called directly, without the button, because the taps have a test of their own.
        review->createTrip();
        const auto banner = nextBanner();
        ASSERT_TRUE(banner);
        // The expected text is made from the error code, so the banner must carry the message of
        // this very refusal.
        EXPECT_EQ(banner->second, L(CustomAPIError(refusal.code).message()));
        EXPECT_FALSE(review->presentedViewController());
    }
    EXPECT_EQ(server.state().trips.all().size(), tripsBefore);

    // The van's seven seats are all his to offer.
    TripDetailsCodableModel van = record();
    // Five seats were too many for car 21, yet seven pass for car 22: the limit comes from the
    // chosen car and is not one fixed number.
    van.tripCar->carId = 22;
    van.availableSeat = 7;
    auto* review = new ReviewTripDetailsVC(van);
    showPushed(review);
    review->createTrip();
    EXPECT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(review->presentedViewController()); }));
}

TEST_F(ReviewTripDetailsVCTest, PublishedTripIsFoundByPassengersAndListedForTheCaptain)
{
    const TripDetailsCodableModel trip = record();
    auto* review = new ReviewTripDetailsVC(trip);
    showPushed(review);
    review->createTrip();
    // Publishing must be finished before the server's state is read. It also means that the list
    // below has at least one trip, which dereferencing max_element needs.
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(review->presentedViewController()); }));
    const QList<QJsonObject> all = server.state().trips.all();
    // The screen does not tell the test the new id. The highest TripId is taken as that of the
    // trip just added.
    const QJsonObject stored
        = *std::max_element(all.begin(), all.end(), [](const QJsonObject& a, const QJsonObject& b) {
              return a.value("TripId").toInteger() < b.value("TripId").toInteger();
          });
    const qint64 id = stored.value("TripId").toInteger();
    EXPECT_EQ(stored.value("TripTypeId"), 1);
    EXPECT_EQ(stored.value("TripStatusId"), 1);
    EXPECT_EQ(stored.value("AvailableSeat"), 3);
    EXPECT_EQ(stored.value("RealCost"), 12.5);
    // The record holds coordinates and captions but no cities, so both names are filled in after
    // it leaves the screen.
    EXPECT_EQ(stored.value("SourceCity"), "Riyadh");
    EXPECT_EQ(stored.value("DistinationCity"), "Jeddah");
    const QJsonObject car = stored.value("TripCar").toObject();
    EXPECT_EQ(car.value("CarId"), 21);
    // The record said "ABC 1234". The stored plate differs because the server goes by CarId and
    // takes the details from its own car, not from what the client shows.
    EXPECT_EQ(car.value("CarPlateNumber"), "ABJ 4821");
    EXPECT_EQ(car.value("CarModelName"), "Camry");

    // Asked as user 2, the captain: the trip must be on the first page of his current trips.
    EXPECT_FALSE(rowWith(serverList(server, 2, "GET", "getDriverCurrentTrip?Page=0"), "TripId", id)
                     .isEmpty());
    // Asked as user 1 with the trip's own points and start, so the search has no distance or time
    // to bridge.
    const QJsonObject search { { "FromLatitude", olaya.coordinate.latitude() },
        { "FromLongitude", olaya.coordinate.longitude() },
        { "ToLatitude", hamra.coordinate.latitude() },
        { "ToLongitude", hamra.coordinate.longitude() }, { "StartDateTime", *trip.startDateTime },
        { "Page", 0 } };
    // The search names things differently: the id is "Id", not "TripId", and the seats are
    // "SeatCount", not "AvailableSeat".
    const QJsonObject found = rowWith(serverList(server, 1, "POST", "findTrip", search), "Id", id);
    EXPECT_EQ(found.value("RealCost"), 12.5);
    EXPECT_EQ(found.value("SeatCount"), 3);
}

} // namespace
