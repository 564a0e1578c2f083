#include "tests/support/shell/CaptainFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"

#include "devserver/DevPrebookRoad.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/UserNotificationCenter.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NotificationBanner.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/AddOfferView.h"
#include "prebook/MyOfferView.h"
#include "prebook/OfferTextField.h"
#include "prebook/OffersHeader.h"
#include "prebook/PrebookDetailsPresenter.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "trips/PassengerTripsVC.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripInfoView.h"
#include "trips/core/PassengerTripsPresenter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

// The prebooking road of both sides from launch, against the local server's simulated
// captains and passenger: offers arrive with a push, show after a pull, one is accepted,
// and both sides then see its price, its car and one status.
namespace {

constexpr qint64 sarasRequest = 2001; // real cost 300
constexpr qint64 norasRequest = 2003; // real cost 100, of the sample passenger

struct PrebookingRoadTest : RoadKit<CaptainFixture> {
    QPointer<TabBarController> tabs;

    void SetUp() override
    {
        CaptainFixture::SetUp();
        ASSERT_TRUE(useRealKeychain());
        countPushClients();
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        useMapServices();
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        server.hub().setPingIntervalMs(5);
        UserNotificationCenter::shared().setUserGrants(true);
    }

    // A session kept from an earlier run: the user's token in the real keychain.
    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }

    // The push stand-in gives each connection a new token, which the app stores and sends at
    // its next start; the server is told this run's, as it knows a phone's lasting one.
    bool serverKnowsPushToken(int userId)
    {
        if (!waitFor([] { return PushMessaging::shared().registrationToken().has_value(); }))
            return false;
        const QString token = *PushMessaging::shared().registrationToken();
        if (!server.state().notifications.deviceTokens(userId).contains(token))
            server.state().notifications.addDeviceToken(userId, token);
        return true;
    }

    // A quit and a new start of the app, signed in as before.
    bool relaunch()
    {
        restartApp([this] {
            resetLoop();
            LocationManagerHelper::shared().reset();
        });
        UserNotificationCenter::shared().setUserGrants(true);
        return launchTabs();
    }

    bool launchTabs()
    {
        if (!launchOntoTabs())
            return false;
        tabs = qobject_cast<TabBarController*>(root());
        // The window has the focus: pushes arrive in the foreground.
        Application::shared().setState(Application::State::Active);
        return true;
    }

    // From the request to its trip, which shows price and a car.
    TripDetailsVC* openTripAt(PrebookingTripDetailsVC* details, const QString& price)
    {
        if (!waitFor([&] { return details->tripDetailsButton->isVisible(); })
            || !wheelTo(details->scrollView, details->tripDetailsButton)
            || !UserTaps::tap(details->tripDetailsButton))
            return nullptr;
        TripDetailsVC* trip = waitForTop<TripDetailsVC>();
        if (!trip || !waitFor([&] { return trip->tripInfoView->tripPriceLabel->text() == price; }))
            return nullptr;
        EXPECT_NE(trip->tripCarView->carNameLabel->text(), "-");
        EXPECT_FALSE(trip->tripCarView->carNameLabel->text().isEmpty());
        return trip;
    }
    // The trips list on top (a tab's list or its first page), once its rows are in.
    PassengerTripsVC* listOnTop()
    {
        PassengerTripsVC* list = nullptr;
        EXPECT_TRUE(waitFor([&] {
            const QList<PassengerTripsVC*> all = window()->findChildren<PassengerTripsVC*>();
            for (PassengerTripsVC* candidate : all) {
                if (candidate->isVisible() && candidate->presenter->rowCount() > 0) {
                    list = candidate;
                    return true;
                }
            }
            return false;
        }));
        return list;
    }

    // A row of the list, by the pickup it shows.
    PrebookingTripDetailsVC* openRow(const QString& pickup)
    {
        PassengerTripsVC* list = listOnTop();
        if (!list)
            return nullptr;
        if (!waitFor([&] { return !UserTaps::rowCentre(list->tableView, pickup).isNull(); }))
            return nullptr;
        if (!UserTaps::tapRow(list->tableView, pickup))
            return nullptr;
        PrebookingTripDetailsVC* details = waitForTop<PrebookingTripDetailsVC>();
        if (details) {
            EXPECT_TRUE(waitFor([&] { return details->presenter()->tripDetails.has_value(); }));
        }
        return details;
    }

    static QString offersCount(PrebookingTripDetailsVC* details)
    {
        return details->offersHeader->offersCountLabel->text();
    }
    // The pull: a mouse drag down from the top of the details.
    static bool pull(PrebookingTripDetailsVC* details)
    {
        return UserTaps::dragDown(details->tripInfoView, 120);
    }
    static QString billValue(TripBillView* bill, const QString& titleKey)
    {
        for (QLabel* label : bill->findChildren<QLabel*>()) {
            if (label->text() != L(titleKey))
                continue;
            // The value is the other label of the row.
            for (QLabel* other : label->parentWidget()->findChildren<QLabel*>()) {
                if (other != label && other->parentWidget() == label->parentWidget()
                    && other->geometry().top() == label->geometry().top())
                    return other->text();
            }
        }
        return {};
    }
};

} // namespace

TEST_F(PrebookingRoadTest, PassengerSeesOffersAfterAPullAcceptsOneAndSeesItsPrice)
{
    signIn(1, UserType::passenger);
    ASSERT_TRUE(launchTabs());
    ASSERT_TRUE(serverKnowsPushToken(1));
    EXPECT_EQ(pushClients, 1);
    ASSERT_TRUE(UserTaps::tapText(window(), L("offers_tab")));
    const QString pickup = QStringLiteral("King Fahd Rd, Olaya, Riyadh");
    PrebookingTripDetailsVC* details = openRow(pickup);
    ASSERT_TRUE(details);
    EXPECT_EQ(offersCount(details), "0");
    EXPECT_EQ(details->tripInfoView->tripPriceLabel->text(), "300.00 SAR");

    ASSERT_TRUE(wheelTo(details->scrollView, details->tripInfoView));
    // Both captains offer; their pushes are shown in the foreground and open nothing.
    QSignalSpy shown(&UserNotificationCenter::shared(), &UserNotificationCenter::presented);
    ASSERT_EQ(server.prebook().offer(sarasRequest).size(), 2);
    ASSERT_TRUE(waitFor([&] { return shown.count() == 2; }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(top(), details);
    EXPECT_EQ(offersCount(details), "0");

    ASSERT_TRUE(pull(details));
    EXPECT_TRUE(details->isRefreshing());
    ASSERT_TRUE(waitFor([&] { return offersCount(details) == "2"; }));
    ASSERT_EQ(details->tableView->count(), 2);
    clock.advance(3000);
    EXPECT_FALSE(details->isRefreshing());

    // Tapping a shown push opens the request again, with its offers.
    const int before = count("getTripDetailsForPassenger");
    ASSERT_TRUE(UserNotificationCenter::shared().tap(0));
    ASSERT_TRUE(waitFor([&] {
        auto* opened = qobject_cast<PrebookingTripDetailsVC*>(top());
        return opened && opened != details && offersCount(opened) == "2";
    }));
    EXPECT_GT(count("getTripDetailsForPassenger"), before);

    // After a relaunch the request shows its offers from the list.
    ASSERT_TRUE(relaunch());
    EXPECT_TRUE(waitFor([&] { return pushClients == 2; }));
    ASSERT_TRUE(UserTaps::tapText(window(), L("offers_tab")));
    const int loadsBefore = count("getTripDetailsForPassenger");
    details = openRow(pickup);
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitFor([&] { return offersCount(details) == "2"; }));

    // The cheaper offer: 300 SAR and the commission.
    const auto cheaper = [&]() -> PrebookOfferTableViewCell* {
        for (int row = 0; row < details->tableView->count(); ++row) {
            auto* cell = qobject_cast<PrebookOfferTableViewCell*>(
                details->tableView->itemWidget(details->tableView->item(row)));
            if (cell && cell->offerPriceLabel->text() == "345.00 SAR")
                return cell;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return cheaper(); }));
    // The load of the opened screen has come.
    ASSERT_TRUE(waitFor([&] { return count("getTripDetailsForPassenger") >= loadsBefore + 1; }));
    ASSERT_TRUE(server.waitIdle());
    ASSERT_TRUE(cheaper());
    ASSERT_TRUE(wheelTo(details->scrollView, cheaper()->acceptButton));
    ASSERT_TRUE(UserTaps::tap(cheaper()->acceptButton));
    ASSERT_TRUE(waitFor([&] { return count("AcceptPrebookingOffer") == 1; }));
    ASSERT_TRUE(
        waitFor([&] { return details->tripInfoView->tripPriceLabel->text() == "345.00 SAR"; }));
    EXPECT_EQ(billValue(details->tripBillView, "total_price_for_passenger"), "345.00 SAR");

    // The trip: the accepted price, the captain's car and one status.
    TripDetailsVC* trip = openTripAt(details, QStringLiteral("345.00 SAR"));
    ASSERT_TRUE(trip);
    EXPECT_TRUE(
        trip->tripCarView->carTypeAndPlateNumberLabel->accessibleName().contains("KSA 8080"))
        << qPrintable(trip->tripCarView->carTypeAndPlateNumberLabel->accessibleName());
    EXPECT_EQ(billValue(trip->tripBillView, "total_price_for_passenger"), "345.00 SAR");
    // The trip waits for its start and her booking is accepted: the badge names the
    // trip's state in words of its own, never the reservation's "pending".
    EXPECT_EQ(trip->tripInfoView->tripStatusImageView->accessibleName(),
        L(QStringLiteral("trip_status_pending")));
    EXPECT_EQ(trip->reserveStatusButton->text(), L(QStringLiteral("reservation_status_accepted")));
}

TEST_F(PrebookingRoadTest, CaptainOffersAndSeesTheAcceptedPriceAndCar)
{
    server.state().accounts.updateProfile(2, QJsonObject { { "AcceptOfferTrips", false } });
    signIn(2, UserType::captain);
    ASSERT_TRUE(launchTabs());
    backend.deliver({ Location(olaya.latitude(), olaya.longitude()) });
    ASSERT_TRUE(serverKnowsPushToken(2));
    ASSERT_TRUE(UserTaps::tapText(window(), L("requests_tab")));
    const QString pickup = server.state().trips.trip(norasRequest)->value("FromCaption").toString();
    PrebookingTripDetailsVC* details = openRow(pickup);
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitFor([&] { return details->addOfferView->isVisible(); }));

    // An empty price sends nothing and says nothing.
    ASSERT_TRUE(wheelTo(details->scrollView, details->addOfferView->addOfferButton));
    ASSERT_TRUE(UserTaps::tap(details->addOfferView->addOfferButton));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("PrebookingOfferCostCalculator") + count("AddPrebookingOffer"), 0);
    EXPECT_FALSE(qobject_cast<AlertController*>(details->presentedViewController()));

    // The price typed in Arabic-Indic digits.
    ASSERT_TRUE(UserTaps::tap(details->addOfferView->offerTextField));
    typeText(details->addOfferView->offerTextField, QString::fromUtf8("٩٠"));
    EXPECT_EQ(details->addOfferView->offerTextField->text(), "90");
    ASSERT_TRUE(wheelTo(details->scrollView, details->addOfferView->addOfferButton));
    ASSERT_TRUE(UserTaps::tap(details->addOfferView->addOfferButton));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<AlertController*>(top()); }));
    ASSERT_TRUE(UserTaps::tapText(top(), L("send_offer_button")));
    ASSERT_TRUE(waitFor([&] { return count("AddPrebookingOffer") == 1; }));
    EXPECT_EQ(lastBody("AddPrebookingOffer").value("OfferCostWithoutCommission").toDouble(), 90.0);
    ASSERT_TRUE(waitFor([&] { return details->myOfferView->isVisible(); }));

    // After a relaunch his offer is there when he opens the request again.
    ASSERT_TRUE(relaunch());
    EXPECT_TRUE(waitFor([&] { return pushClients == 2; }));
    ASSERT_TRUE(serverKnowsPushToken(2));
    backend.deliver({ Location(olaya.latitude(), olaya.longitude()) });
    ASSERT_TRUE(UserTaps::tapText(window(), L("requests_tab")));
    details = openRow(pickup);
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitFor([&] { return details->myOfferView->isVisible(); }));

    // The sample passenger accepts; the captain's push is shown, and a pull shows it.
    QSignalSpy shown(&UserNotificationCenter::shared(), &UserNotificationCenter::presented);
    ASSERT_TRUE(server.prebook().accept(norasRequest));
    ASSERT_TRUE(waitFor([&] { return shown.count() == 1; }));
    ASSERT_TRUE(pull(details));
    ASSERT_TRUE(
        waitFor([&] { return details->myOfferView->offerStatusLabel->text() == "Accepted"; }));
    EXPECT_TRUE(details->myOfferView->deleteOfferButton->isHidden());
    EXPECT_EQ(details->tripInfoView->tripPriceLabel->text(), "103.50 SAR");
    // The payment details are the accepted offer's.
    EXPECT_EQ(billValue(details->tripBillView, "captain_net_amount"), "90.00 SAR");
    EXPECT_EQ(billValue(details->tripBillView, "tavro_commission"), "13.50 SAR");
    EXPECT_EQ(billValue(details->tripBillView, "total_price_for_passenger"), "103.50 SAR");

    // The trip itself carries the accepted price and the captain's car.
    TripDetailsVC* trip = openTripAt(details, QStringLiteral("103.50 SAR"));
    ASSERT_TRUE(trip);
    EXPECT_EQ(billValue(trip->tripBillView, "total_price_for_passenger"), "103.50 SAR");

    // Back on the requests list, a pull: the request is no longer open.
    auto* stack = trip->navigationController();
    ASSERT_TRUE(stack);
    // Once the push banner has gone from the bar.
    ASSERT_TRUE(waitFor([&] {
        clock.advance(500);
        return !NotificationBanner::current();
    }));
    while (stack->viewControllers().size() > 1) {
        const qsizetype depth = stack->viewControllers().size();
        ASSERT_TRUE(UserTaps::tap(stack->navigationBar()->backButton()));
        ASSERT_TRUE(waitFor([&] { return stack->viewControllers().size() < depth; }));
    }
    PassengerTripsVC* list = listOnTop();
    ASSERT_TRUE(list);
    ASSERT_TRUE(UserTaps::dragDown(list->tableView->viewport(), 120));
    EXPECT_TRUE(waitFor([&] { return UserTaps::rowCentre(list->tableView, pickup).isNull(); }))
        << "the accepted request leaves the open requests";
}
