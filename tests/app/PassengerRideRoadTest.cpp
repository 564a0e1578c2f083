// The passenger's on-demand ride through the whole app, as a user taps it: launched signed
// in onto the home, the search header, the drop-off sheet, the fares, the driver search,
// the ride map with the chat open during the arrival, the bill, the rating and the trip
// among the previous reservations; a relaunch in the middle of the ride comes back onto
// the ride map. The session lives in the real Secret Service keychain, and the launch
// registers with the push service.
#include "app/core/AppNotificationNames.h"
#include "auth/LoginVC.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVC.h"
#include "chat/ChatVC.h"
#include "chat/RecordSendUploadView.h"
#include "chat/core/ChatPresenter.h"
#include "devserver/DevChat.h"
#include "devserver/DevHub.h"
#include "devserver/DevRidesRoad.h"
#include "home/PassengerHomeVC.h"
#include "home/SearchCollectionReusableView.h"
#include "maps/AddTripMapViewController.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/PlacesClient.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "rides/RequestUberTripVC.h"
#include "rides/RouteLine.h"
#include "rides/SearchDriverPopupVC.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "tests/app/RideMapSight.h"
#include "tests/app/RoadChat.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"
#include "trips/CaptainView.h"
#include "trips/PassengerTripsVC.h"
#include "trips/PersonView.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/TripBillPopupVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/ActivityLoader.h"
#include "ui/ListPickerPopup.h"
#include "ui/TavroButton.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChooseTripPaymentVC.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {

// The visible label whose (rich) text shows text, as a link inside a sentence.
QLabel* labelShowing(QWidget* root, const QString& text)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisible()
            && QTextDocumentFragment::fromHtml(label->text()).toPlainText().contains(text))
            return label;
    }
    return nullptr;
}

struct PassengerRideRoadTest : RoadKit<AppDelegateFixture> {
    QPointer<TabBarController> tabs;
    QPointer<NavigationController> homeStack;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // The real Secret Service keychain, on a keyring no other test shares.
        ASSERT_TRUE(useRealKeychain());
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        usePlaceSearch();
        // The app's clock starts at the server's time, which stamps the ride.
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        server.hub().setPingIntervalMs(5);
    }
    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        AppDelegateFixture::TearDown();
    }

    // The sample passenger's session, stored where the app keeps it.
    void signIn(int userId) { TestSession::storeSession(server, userId, UserType::passenger); }

    // A new passenger, made as a new user makes one: the login's sign-up link, the form, the
    // code sent by SMS; the home opens signed in.
    void registerNewAccount()
    {
        ASSERT_TRUE(launch());
        passStartDelay();
        auto* login = waitForTop<LoginVC>();
        ASSERT_TRUE(login);
        ASSERT_TRUE(loaderGone());
        ASSERT_TRUE(UserTaps::tap(labelShowing(login, L("signup"))));
        auto* form = waitForTop<SignUpViewController>();
        ASSERT_TRUE(form);
        ASSERT_TRUE(waitFor([&] { return form->cities.has_value(); }));
        const std::pair<QString, QString> fields[] = {
            { QStringLiteral("5xxxxxxxxx"), QStringLiteral("551234599") },
            { L("full_name_placeholder"), QStringLiteral("Noura Al-Saud") },
            { L("email_placeholder"), QStringLiteral("noura@example.com") },
            { L("password_placeholder"), QStringLiteral("secret1") },
        };
        for (const auto& [placeholder, value] : fields) {
            ASSERT_TRUE(scrollAndTap(form, placeholder));
            ASSERT_TRUE(typeKeys(value));
        }
        ASSERT_TRUE(scrollAndTap(form, L("city_placeholder")));
        auto* cities = waitForTop<ListPickerPopup>();
        ASSERT_TRUE(cities);
        ASSERT_TRUE(UserTaps::tapRowIn(cities, QStringLiteral("Riyadh")));
        ASSERT_TRUE(UserTaps::tapText(cities, L("ok")));
        ASSERT_TRUE(waitFor([&] { return shown<SignUpViewController>() == form; }));
        ASSERT_TRUE(scrollAndTap(form, L("signup_button_title")));
        auto* code = waitForTop<VerificationVC>();
        ASSERT_TRUE(code);
        ASSERT_TRUE(loaderGone());
        ASSERT_TRUE(UserTaps::tap(code->verficationView->textField1));
        // The fourth digit sends the code.
        ASSERT_TRUE(typeKeys(QStringLiteral("1234")));
        ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()); }));
        ASSERT_TRUE(AppUser::shared().isLogin());
        findHome();
    }

    void launchHome()
    {
        ASSERT_TRUE(launchOntoTabs());
        findHome();
    }
    void findHome()
    {
        ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()); }));
        tabs = qobject_cast<TabBarController*>(root());
        homeStack = qobject_cast<NavigationController*>(tabs->viewControllers().value(0));
        ASSERT_TRUE(homeStack);
        ASSERT_TRUE(waitFor([&] {
            return qobject_cast<PassengerHomeVC*>(homeStack->topViewController())
                && homeStack->topViewController()->isVisible();
        }));
    }

    // What a user waits for before the next tap: the loader gone.
    static bool loaderGone()
    {
        return waitFor([] { return !ActivityLoader::shared().overlay(); });
    }

    // The home's search header, tapped once.
    RequestUberTripVC* openRequest()
    {
        auto* home = qobject_cast<PassengerHomeVC*>(homeStack->topViewController());
        auto* header = home ? home->findChild<SearchCollectionReusableView*>() : nullptr;
        if (!header || !UserTaps::tap(header))
            return nullptr;
        return qobject_cast<RequestUberTripVC*>(homeStack->topViewController());
    }

    // One end of the ride through the sheet's place search and the map point picker.
    void chooseBySearch(RequestUberTripVC* request, LocationType type, const QString& query)
    {
        auto* sheet = waitForTop<ChooseLocationPopup>();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->locationType(), type);
        ASSERT_TRUE(loaderGone());
        ASSERT_TRUE(UserTaps::tapText(sheet, sheet->locationTextField()->placeholderText()));
        auto* search = waitForTop<PlaceAutocompleteViewController>();
        ASSERT_TRUE(search);
        typeText(search->searchField(), query);
        ASSERT_TRUE(waitFor([&] { return search->predictions().size() == 1; }));
        ASSERT_TRUE(UserTaps::tapRowIn(search, search->predictions().first().primaryText));
        auto* picker = waitForTop<AddTripMapViewController>();
        ASSERT_TRUE(picker);
        // The map's 2 s rest before its address lookup, then the lookup: the user waits.
        ASSERT_TRUE(passUntil([&] { return picker->doneButton()->isEnabled(); }));
        ASSERT_TRUE(UserTaps::tapText(picker, picker->doneButton()->text()));
        ASSERT_TRUE(waitFor([&] { return homeStack->topViewController() == request; }));
    }
    void dropOffBySearch(RequestUberTripVC* request, const QString& query)
    {
        chooseBySearch(request, LocationType::dropOff, query);
    }

    // Fares 2 s after the route, the category chosen and booked: the search opens.
    qint64 bookCategory(
        RequestUberTripVC* request, const QString& category, bool fromWallet = false)
    {
        EXPECT_TRUE(waitFor([&] { return request->googleLegs.has_value(); }));
        pass(RequestUberTripVC::pickerDelayMs);
        auto* fares = waitForTop<ViewController>();
        QListWidget* list = fares ? fares->findChild<QListWidget*>() : nullptr;
        if (!list || !waitFor([&] { return list->count() >= 3; })) {
            return 0;
        }
        if (!loaderGone() || !UserTaps::tapRow(list, category))
            return 0;
        if (fromWallet) {
            // The payment sheet, from the fares' payment row.
            if (!UserTaps::tapText(fares, L("trip_cash_payment")))
                return 0;
            auto* payment = waitForTop<ChooseTripPaymentVC>();
            // Its title shows whole, below the status bar.
            if (payment) {
                const QRect title(
                    payment->tableHeader->sectionNameLabel->mapTo(payment->window(), QPoint(0, 0)),
                    payment->tableHeader->sectionNameLabel->size());
                EXPECT_GE(title.top(), Window::safeAreaInsets().top())
                    << "the payment sheet's title is under the status bar";
            }
            if (!payment || !loaderGone()
                || !UserTaps::tap(labelShowing(payment, L("trip_wallet_title")))
                || !UserTaps::tapText(payment, L("edit_button"))
                || !waitFor([&] { return top() == fares; })
                || !UserTaps::findByText(fares, L("trip_wallet_title")))
                return 0;
        }
        if (!UserTaps::tapText(fares, L("reserve_trip")))
            return 0;
        if (!waitFor([&] { return shown<SearchDriverPopupVC>() != nullptr; }))
            return 0;
        return request->presenter->trip ? request->presenter->trip->tripId.value_or(0) : 0;
    }
};

TEST_F(PassengerRideRoadTest, FromTheHomesSearchToTheRatingAndThePreviousList)
{
    ASSERT_NO_FATAL_FAILURE(registerNewAccount());
    if (realKeychain) {
        EXPECT_TRUE(SecretServiceKeychain()
                        .read(QStringLiteral("Device_Id"), QStringLiteral("user_token"))
                        .has_value());
    }
    EXPECT_TRUE(waitFor([&] { return !server.services().pushTokens().isEmpty(); }));

    RequestUberTripVC* request = openRequest();
    ASSERT_TRUE(request) << "the first tap on the search header opens the request";
    // Opened without a position: the pickup sheet first, then the drop-off's; a new account
    // has no saved address, so both come from the place search and the map point picker.
    ASSERT_NO_FATAL_FAILURE(chooseBySearch(request, LocationType::pickup, QStringLiteral("Olaya")));
    ASSERT_TRUE(request->userLocation.has_value());
    if (!shown<ChooseLocationPopup>()) {
        ASSERT_TRUE(UserTaps::tap(request->destinationLocationTextField));
    }
    ASSERT_NO_FATAL_FAILURE(dropOffBySearch(request, QStringLiteral("Nakheel")));
    const qint64 tripId = bookCategory(request, QStringLiteral("Family"));
    ASSERT_GT(tripId, 0);

    // The local server's captain takes the offer; the search's next poll opens the ride.
    ASSERT_TRUE(server.rides().accept(tripId));
    pass(10000);
    auto* map = waitForTop<UberMapVC>();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->isDriver());
    ASSERT_TRUE(waitFor([&] { return map->sourceMarker && map->destinationMarker; }));
    EXPECT_TRUE(waitFor([&] { return map->oldPolyLine; }));
    EXPECT_EQ(map->destinationMarker->position(), QGeoCoordinate(24.6950, 46.6850))
        << "the pickup is marked while the captain comes";
    // The first fit, to both ends, is made over what the bar and the panel leave of the
    // map; so is the route's, half a second later.
    EXPECT_TRUE(waitFor([&] { return RideMapSight::markersOutOfSight(map).isEmpty(); }))
        << qPrintable(RideMapSight::markersOutOfSight(map));
    pass(1000);
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString());
    EXPECT_TRUE(RideMapSight::routeAndBothMarkersDrawn(map)) << "the route to the pickup";
    // The captain drives the chosen category.
    EXPECT_EQ(
        server.state().trips.trip(tripId)->value("TripCar").toObject().value("CarCategoryName"),
        "Family");

    // The chat over the ride while the captain arrives; one copy of each message.
    ASSERT_TRUE(map->popupVC);
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tap(map->popupVC->driverView->personView->chatButton));
    auto* chat = qobject_cast<ChatVC*>(homeStack->topViewController());
    ASSERT_TRUE(waitFor([&] {
        chat = qobject_cast<ChatVC*>(homeStack->topViewController());
        return chat && chat->isVisible();
    }));
    server.rides().arrive(tripId);
    ASSERT_TRUE(RoadChat::send(chat, QStringLiteral("I am at the gate")));
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("/api/AddChat").size() == 1; }));
    server.chat().answerNow();
    pass(2 * ChatPresenter::pollInterval);
    const auto texts = [&] { return RoadChat::texts(chat); };
    EXPECT_EQ(texts().count(QStringLiteral("I am at the gate")), 1)
        << qPrintable(texts().join('|'));
    EXPECT_EQ(texts().count(DevChat::answerText), 1) << qPrintable(texts().join('|'));
    EXPECT_EQ(server.requestsTo("/api/AddChat").size(), 1);
    EXPECT_EQ(map->title(), L("driver_on_the_way_to_you")) << "hub updates wait under the chat";

    // Back on the ride map, the trip is read again: the captain has arrived.
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tap(homeStack->navigationBar()->backButton()));
    ASSERT_TRUE(waitFor([&] { return homeStack->topViewController() == map; }));
    EXPECT_TRUE(waitFor([&] { return map->title() == L("driver_arrived"); }))
        << qPrintable(map->title());

    // Started, driven and finished by the captain: the bill, then the rating.
    server.rides().start(tripId);
    pass(UberMapPresenter::tripUpdateMs);
    server.rides().finish(tripId);
    pass(UberMapPresenter::tripUpdateMs);
    auto* bill = waitForTop<TripBillPopupVC>();
    ASSERT_TRUE(bill);
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tap(bill->rateButton));
    auto* rating = waitForTop<RateDriverPopupVC>();
    ASSERT_TRUE(rating);
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    ASSERT_TRUE(waitFor([&] { return homeStack->viewControllers().size() == 1; }));

    // The reservations tab lists the ride among the previous ones only.
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tap(tabs->tabBar()->button(2)));
    QWidget* reservations = tabs->selectedViewController();
    ASSERT_TRUE(reservations);
    ASSERT_TRUE(
        UserTaps::tapText(reservations, L(QStringLiteral("previous_passenger_reservations"))));
    const auto listed = [&](bool current) {
        for (PassengerTripsVC* list : reservations->findChildren<PassengerTripsVC*>()) {
            if (list->presenter->isCurrent != current)
                continue;
            for (const TripItemModel& row : list->presenter->trips) {
                if (row.tripId == tripId)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(waitFor([&] { return listed(false); })) << "among the previous reservations";
    EXPECT_FALSE(listed(true)) << "not among the current ones";
}

TEST_F(PassengerRideRoadTest, ARelaunchInTheMiddleOfTheRideComesBackOntoTheRideMap)
{
    signIn(1);
    ASSERT_NO_FATAL_FAILURE(launchHome());
    RequestUberTripVC* request = openRequest();
    ASSERT_TRUE(request);
    auto* pickup = waitForTop<ChooseLocationPopup>();
    ASSERT_TRUE(pickup);
    ASSERT_TRUE(waitFor([&] { return pickup->moreTableView()->count() > 1; }));
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tapRow(pickup->moreTableView(), QStringLiteral("Home")));
    ASSERT_TRUE(waitFor([&] { return request->userLocation.has_value(); }));
    // The drop-off from a saved address, straight to the route and the fares.
    ASSERT_TRUE(UserTaps::tap(request->destinationLocationTextField));
    auto* dropOff = waitForTop<ChooseLocationPopup>();
    ASSERT_TRUE(dropOff);
    ASSERT_TRUE(waitFor([&] { return dropOff->moreTableView()->count() > 1; }));
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tapRow(dropOff->moreTableView(), QStringLiteral("Work")));
    // Paid from the wallet, chosen on the payment sheet.
    const double balance = server.state().wallet.balance(1);
    const qint64 tripId = bookCategory(request, QStringLiteral("Economy"), true);
    ASSERT_GT(tripId, 0);
    EXPECT_EQ(server.state().trips.trip(tripId)->value("PaymentType"), QJsonValue(false));
    ASSERT_TRUE(server.rides().accept(tripId));
    pass(10000);
    ASSERT_TRUE(waitForTop<UberMapVC>());
    server.rides().arrive(tripId);
    server.rides().start(tripId);

    // The app is quit and started again while the ride runs: the session comes from the
    // keychain and the home opens the ride map in its state.
    delegate.reset();
    SocketManager::shared().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppUser::shared().reload();
    delegate = std::make_unique<AppDelegate>();
    launchHome();
    auto* map = waitForTop<UberMapVC>(10000);
    ASSERT_TRUE(map) << "back on the ride";
    EXPECT_EQ(map->presenter->tripDetails->tripId, tripId);
    EXPECT_TRUE(waitFor([&] { return map->title() == L("driver_on_the_way_to_destination"); }))
        << qPrintable(map->title());
    EXPECT_TRUE(waitFor([&] { return map->destinationMarker != nullptr; }));
    EXPECT_EQ(map->destinationMarker->position(), QGeoCoordinate(24.7330, 46.6950))
        << "the destination is marked once the ride has started";
    // After the relaunch too, the car, the destination and the way between them show.
    EXPECT_TRUE(waitFor([&] { return RideMapSight::routeAndBothMarkersDrawn(map); }));
    pass(1000);
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString());

    // Finished: the bill is taken from the balance, with its movement in the ledger.
    server.rides().finish(tripId);
    pass(UberMapPresenter::tripUpdateMs);
    ASSERT_TRUE(waitForTop<TripBillPopupVC>());
    const double billed = server.state()
                              .trips.trip(tripId)
                              ->value("TripCostCalculatorResponse")
                              .toObject()
                              .value("RealCost")
                              .toDouble();
    EXPECT_GT(billed, 0);
    EXPECT_NEAR(server.state().wallet.balance(1), balance - billed, 0.005);
    EXPECT_EQ(server.state().wallet.ledger(1).last().value("Reason").toString(), "Trip payment");
}

TEST_F(PassengerRideRoadTest, TheFirstStepsInArabicRunRightToLeft)
{
    defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("ar") });
    signIn(1);
    ASSERT_NO_FATAL_FAILURE(launchHome());
    L102Localizer::applyLayoutDirection();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    RequestUberTripVC* request = openRequest();
    ASSERT_TRUE(request);
    auto* pickup = waitForTop<ChooseLocationPopup>();
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->layoutDirection(), Qt::RightToLeft);
    ASSERT_TRUE(waitFor([&] { return pickup->moreTableView()->count() > 1; }));
    ASSERT_TRUE(loaderGone());
    ASSERT_TRUE(UserTaps::tapRow(pickup->moreTableView(), QStringLiteral("Home")));
    ASSERT_TRUE(waitFor([&] { return request->userLocation.has_value(); }));
    ASSERT_TRUE(UserTaps::tap(request->destinationLocationTextField));
    ASSERT_NO_FATAL_FAILURE(dropOffBySearch(request, QStringLiteral("النخيل")));
    ASSERT_TRUE(request->destinationLocation);
    EXPECT_EQ(request->destinationLocation->coordinate, QGeoCoordinate(24.7420, 46.6300));
    EXPECT_GT(bookCategory(request, QStringLiteral("عائلي")), 0);
}

} // namespace
