/*
 * Tests two table rows of the offer screens: the captain's details, with his arrival time and call
 * button, and the pending request with its accept button. The fixture points the app's
 * configuration at a local dev server, so route replies can be scripted and route requests
 * counted. Opened addresses are collected in a list instead of leaving the app. Much of this state
 * is shared by the whole process, so the fixture saves or clears it around each test.
 */
#include "app/core/AppConstants.h"
#include "app/core/NumberText.h"
#include "app/core/UrlOpener.h"
#include "devserver/DevServer.h"
#include "net/NetHooks.h"
#include "platform/AppConfig.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "prebook/core/DriverPendingTripRequestDelegate.h"
#include "rides/DriverInfoTableViewCell.h"
#include "rides/DriverPendingTripRequest.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/BannerQueue.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/MainRateView.h"
#include "ui/MessageBannerView.h"
#include "ui/PriceFormat.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString directionsPath = QStringLiteral("/__services/directions/maps/api/directions/json");

// Builds the smallest route reply these tests need: one route with one leg. Without metres the leg
// has no distance key at all, which is not the same as a distance of 0.
QByteArray route(std::optional<double> metres, double seconds)
{
    QJsonObject leg { { "duration", QJsonObject { { "value", seconds } } } };
    if (metres)
        leg.insert("distance", QJsonObject { { "value", *metres } });
    const QJsonObject reply { { "status", "OK" },
        { "routes",
            QJsonArray { QJsonObject { { "legs", QJsonArray { leg } },
                { "overview_polyline", QJsonObject { { "points", "" } } } } } } };
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

PassengerAddReservationModel reservation()
{
    PassengerAddReservationModel r;
    r.driverName = QStringLiteral("Majed Al-Shehri");
    r.totalRate = 4.5;
    r.carBrandName = QStringLiteral("Hyundai");
    r.carBrandNameLT = QStringLiteral("هيونداي");
    r.carModelName = QStringLiteral("Sonata");
    r.carModelNameLT = QStringLiteral("سوناتا");
    r.carColorName = QStringLiteral("Silver");
    r.carColorNameLT = QStringLiteral("فضي");
    r.carPlateNumber = QStringLiteral("KSA 8080");
    r.driverPhoneKey = QStringLiteral("+966");
    r.driverPhoneNumber = QStringLiteral("500000001");
    return r;
}

// Pass nullopt for an offer without a reservation; leaving the argument out gives the full one.
OfferTripModel offer(std::optional<PassengerAddReservationModel> r = reservation())
{
    OfferTripModel o;
    o.id = 77;
    o.offerTripStatusId = 2;
    o.fromLatitude = 24.70;
    o.fromLongitude = 46.68;
    // This puts the captain about 2.4 km from the pickup: 0.02 degrees of latitude is some 2.2 km
    // and 0.01 of longitude some 1 km here. The test with a minimum distance depends on it.
    o.driverCurrentLatitude = 24.72;
    o.driverCurrentLongitude = 46.69;
    o.reservation = r;
    return o;
}

struct OfferWaitingRowsTest : ::testing::Test {
    TestDefaults defaults;
    DevServer server;
    // Member initialisers run before SetUp, so this holds the configuration from before the test
    // changes it. The same goes for the saved hooks below.
    AppConfig saved = AppConfig::current();
    QList<QUrl> opened;
    NetHooks savedHooks = NetHooks::current();

    void SetUp() override
    {
        // The server must be running first, as its origin and port go into the configuration.
        ASSERT_TRUE(server.start());
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        config.set(AppConfig::mapsKey, QStringLiteral("maps-test-key"));
        config.set(AppConfig::directionsUrl,
            QStringLiteral("http://localhost:%1/__services/directions").arg(server.port()));
        AppConfig::setCurrent(config);
        // Failures reach the row in the language of the app, as the shell wires it.
        NetHooks hooks = NetHooks::current();
        hooks.translate = [](const QString& key) { return L(key); };
        hooks.translateCount = [](const QString& key, qint64 n) { return Lplural(key, n); };
        NetHooks::install(hooks);
        AppConstants::shared().reset();
        BannerQueue::shared().clear();
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. Returning true reports the address as opened.
        UrlOpener::setHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::setHandler({});
        NetHooks::install(savedHooks);
        BannerQueue::shared().clear();
        AppConstants::shared().reset();
        AppConfig::setCurrent(saved);
        // The layout direction belongs to the application, and one test leaves it changed, so it
        // is put back for the tests that follow.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    // Counts since the server started or since the last clearRequests, across all rows of a test.
    int directionsAsked() const { return int(server.requestsTo(directionsPath).size()); }
};

TEST_F(OfferWaitingRowsTest, CaptainRowFillsFromTheReservationInBothLayouts)
{
    DriverInfoTableViewCell row;
    EXPECT_EQ(row.driverInfoTitleLabel->text(), L("Driver Info"));
    EXPECT_EQ(row.myTripsButton->text(), L("go_to_my_trips"));
    EXPECT_EQ(row.trackButton->text(), L("track"));

    // Brand, plate and rate are removed together, so one case covers all three gaps.
    PassengerAddReservationModel noBrand = reservation();
    noBrand.carBrandName.reset();
    noBrand.carPlateNumber.reset();
    noBrand.totalRate.reset();
    // Right to left selects the LT names. A missing brand keeps the separator, giving " | Sonata",
    // while a missing plate drops it, giving "Silver"; a missing rate shows as 0.
    const struct {
        Qt::LayoutDirection direction;
        PassengerAddReservationModel reservation;
        const char* model;
        const char* info;
        double rate;
    } cases[] = {
        { Qt::LeftToRight, reservation(), "Hyundai | Sonata", "Silver | KSA 8080", 4.5 },
        { Qt::RightToLeft, reservation(), "هيونداي | سوناتا", "فضي | KSA 8080", 4.5 },
        { Qt::LeftToRight, noBrand, " | Sonata", "Silver", 0 },
    };
    for (const auto& c : cases) {
        // The direction has to be set before the row is filled, because filling picks the names by
        // it.
        QGuiApplication::setLayoutDirection(c.direction);
        row.offerRequest = offer(c.reservation);
        row.fillCaptain();
        EXPECT_EQ(row.driverNameLabel->text(), "Majed Al-Shehri");
        // Compares the accessible name, which holds the plain text of these two labels.
        EXPECT_EQ(row.carModelLabel->accessibleName(), QString::fromUtf8(c.model));
        EXPECT_EQ(row.carInfoLabel->accessibleName(), QString::fromUtf8(c.info));
        EXPECT_EQ(row.rateView->rating(), c.rate);
    }

    // No reservation: empty texts, the placeholder images stay.
    row.offerRequest = offer(std::nullopt);
    row.fillCaptain();
    EXPECT_TRUE(row.driverNameLabel->text().isEmpty());
    EXPECT_TRUE(row.carModelLabel->text().isEmpty());
    EXPECT_TRUE(row.carInfoLabel->text().isEmpty());
    EXPECT_EQ(row.driverImageView->image(), ImageAssets::image("img_default_user"));
}

TEST_F(OfferWaitingRowsTest, ArrivalTimeFromTheCaptainToThePickup)
{
    // Below a kilometre the metres keep two decimals: 850 gives "850.00" M. From there the
    // kilometres are rounded to a whole number first: 12400 is 12.4 and gives "12.00", while 12500
    // is 12.5 and gives "13.00".
    const struct {
        double metres;
        const char* distance;
        const char* unit;
    } cases[] = {
        { 850, "850.00", "M" },
        { 12400, "12.00", "KM" },
        { 12500, "13.00", "KM" },
    };
    for (const auto& c : cases) {
        // Replaces the standing reply of the previous case, so each new row gets its own distance.
        server.scriptAlways(directionsPath, DevReply { 200, route(c.metres, 420) });
        DriverInfoTableViewCell row;
        row.offerRequest = offer();
        row.requestArrivalTime();
        // The 420 seconds go through the app's own minutes text, so this pins the order and the
        // separators of the line, not the wording of the time.
        const QString expected = QStringLiteral("%1 %2 | %3 %4 %5")
                                     .arg(L("Trip Time"), NumberText::minutesText(420),
                                         L("Trip Distance"), c.distance, L(c.unit));
        EXPECT_TRUE(waitFor([&] { return row.arriveTimeLabel->text() == expected; }))
            << row.arriveTimeLabel->text().toStdString() << " vs " << expected.toStdString();
    }

    // A leg without a distance changes nothing; without the captain's latitude nothing
    // is asked.
    server.scriptAlways(directionsPath, DevReply { 200, route(std::nullopt, 420) });
    DriverInfoTableViewCell noDistance;
    const QString initial = noDistance.arriveTimeLabel->text();
    noDistance.offerRequest = offer();
    noDistance.requestArrivalTime();
    // The three cases above asked once each, so the fourth request is this row's.
    ASSERT_TRUE(waitFor([&] { return directionsAsked() == 4; }));
    // Wait until the server is idle; otherwise the label could be compared before the reply has
    // had a chance to change it.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(noDistance.arriveTimeLabel->text(), initial);

    server.clearRequests();
    DriverInfoTableViewCell noCaptain;
    OfferTripModel away = offer();
    // Clearing the latitude alone is enough: half a position starts no request.
    away.driverCurrentLatitude.reset();
    noCaptain.offerRequest = away;
    noCaptain.requestArrivalTime();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(directionsAsked(), 0);
    EXPECT_EQ(noCaptain.arriveTimeLabel->text(), initial);
}

TEST_F(OfferWaitingRowsTest, ARouteFailureShowsTheNoteButACaptainAlreadyThereDoesNot)
{
    // Banners show over the key window.
    Window window;
    window.setRootViewController(new ViewController);
    window.makeKeyAndVisible();
    // The server answers with an error status, which the row turns into a banner titled as a note.
    server.scriptAlways(directionsPath, DevReply { 500, "{}" });
    DriverInfoTableViewCell row;
    row.offerRequest = offer();
    row.requestArrivalTime();
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(BannerQueue::shared().current()->title(), L("Note"));
    // The banner has to go, since the second half of the test expects none.
    BannerQueue::shared().clear();

    // Closer than the metadata's minimum: the captain is at the pickup.
    server.clearRequests();
    MetaDataModel meta;
    // The captain is about 2.4 km away, well below 5000 metres, so he counts as arrived: no
    // request, no banner and an unchanged label.
    meta.minDistanceBetweenTwoPoints = 5000;
    AppConstants::shared().appMetaData = meta;
    DriverInfoTableViewCell near;
    const QString initial = near.arriveTimeLabel->text();
    near.offerRequest = offer();
    near.requestArrivalTime();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(directionsAsked(), 0);
    EXPECT_FALSE(BannerQueue::shared().current());
    EXPECT_EQ(near.arriveTimeLabel->text(), initial);
}

TEST_F(OfferWaitingRowsTest, CallJoinsTheKeyAndTheNumber)
{
    ViewController host;
    DriverInfoTableViewCell row;
    // The row is put on screen first, as the test presses its button like a user does.
    ASSERT_TRUE(showOnScreen(&row));
    row.offerRequest = offer();
    ASSERT_TRUE(UserTaps::tap(row.callButton)); // no delegate
    row.delegate = &host;
    PassengerAddReservationModel noKey = reservation();
    // The number alone is not dialled; both parts have to be present.
    noKey.driverPhoneKey.reset();
    row.offerRequest = offer(noKey);
    ASSERT_TRUE(UserTaps::tap(row.callButton));
    // Checked after both taps, so it covers the missing delegate and the missing key together.
    EXPECT_TRUE(opened.isEmpty());
    row.offerRequest = offer();
    ASSERT_TRUE(UserTaps::tap(row.callButton));
    // The key is put directly before the number, with no separator. One entry in the list also
    // shows that the earlier taps opened nothing.
    EXPECT_EQ(opened, QList<QUrl> { QUrl(QStringLiteral("tel:+966500000001")) });
}

struct Acceptor : QObject, DriverPendingTripRequestDelegate {
    QList<OfferTripModel> accepted;
    void driverPendingTripRequestDidAccept(const OfferTripModel& offer) override
    {
        // Keeps a copy of the offer, so it can be compared after the tap is over.
        accepted.append(offer);
    }
};

TEST_F(OfferWaitingRowsTest, PendingRequestRowHandsOverACopy)
{
    Acceptor list;
    DriverPendingTripRequest row;
    ASSERT_TRUE(showOnScreen(&row));
    EXPECT_EQ(row.acceptButton->text(), L("Accept"));
    row.delegate = &list;
    // The row has a delegate but no offer yet, so nothing may be handed over. The count of 1
    // further down confirms it.
    ASSERT_TRUE(UserTaps::tap(row.acceptButton)); // no offer
    OfferTripModel request = offer();
    request.passengerName = QStringLiteral("Noura");
    request.passengerRate = 4;
    request.expectedCost = 99.999;
    request.fromCaption = QStringLiteral("Olaya");
    request.toCaption = QStringLiteral("Malqa");
    row.fill(request);
    EXPECT_EQ(row.passengerNameLabel->text(), "Noura");
    // Uses the app's own price format, so the test holds whatever rounding that format applies.
    EXPECT_EQ(row.tripPriceLabel->text(), formatPrice(99.999));
    EXPECT_EQ(row.sourcePlaceLabel->text(), "Olaya");
    EXPECT_EQ(row.destinationPlaceLabel->text(), "Malqa");
    EXPECT_EQ(row.ratingView->rating(), 4);
    ASSERT_TRUE(UserTaps::tap(row.acceptButton));
    ASSERT_EQ(list.accepted.size(), 1);
    // Compares the whole offer by value, including the fields the row does not show.
    EXPECT_EQ(list.accepted.first(), request);

    row.delegate = nullptr;
    // Without a delegate the tap still works on the button, but the count stays at 1.
    ASSERT_TRUE(UserTaps::tap(row.acceptButton));
    EXPECT_EQ(list.accepted.size(), 1);
}

} // namespace
