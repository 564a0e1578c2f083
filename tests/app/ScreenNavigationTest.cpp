// Every screen the makers' table builds is reached the way a user reaches it: from launch
// (signed out, passenger, captain or guide), by taps on the texts the screens show, through the
// real Coordinator, tab bar and local server. A screen that only a link or the server
// opens is reached by that event. Each maker is watched, so a path that ends on a
// PendingScreen, or on another screen, fails with the maker's name.
#include "app/InstallScreens.h"
#include "app/Screens.h"
#include "carpool/ChooseTripTypeVC.h"
#include "carpool/TripTypeView.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "cars/PickCarPopupVC.h"
#include "devserver/DevCaptainRoad.h"
#include "devserver/DevCaptains.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevState.h"
#include "home/SearchCollectionReusableView.h"
#include "maps/AddTripMapViewController.h"
#include "maps/ChooseLocationPopup.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripPopupVC.h"
#include "prebook/PrebookingTripDateTimeVC.h"
#include "profile/core/MoreItemType.h"
#include "profile/core/PersonalProfileItemType.h"
#include "profile/core/ProfileTabItemType.h"
#include "rides/RequestUberTripVC.h"
#include "rides/SearchDriverPopupVC.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "tests/app/CalendarSteps.h"
#include "tests/app/MapPickerSteps.h"
#include "tests/app/PlaceSearchAnswers.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tourism/EditTourGuideProgramVC.h"
#include "tourism/TourGuideProfileVC.h"
#include "trips/CaptainView.h"
#include "trips/PersonView.h"
#include "trips/TripBillPopupVC.h"
#include "trips/TripDetailsVC.h"
#include "ui/ActivityLoader.h"
#include "ui/MessageBannerView.h"
#include "ui/TavroButton.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <type_traits>

namespace {

// The makers a walk built, by their table names.
QSet<QString>& reached()
{
    static QSet<QString> names;
    return names;
}

// Every maker of the table, in the table's order.
QStringList& makerNames()
{
    static QStringList names;
    return names;
}

template <typename R, typename... A> void watch(std::function<R(A...)>& maker, const char* name)
{
    const QString key = QString::fromLatin1(name);
    if (!makerNames().contains(key))
        makerNames().append(key);
    if (!maker)
        return; // left empty: the Coordinator shows a PendingScreen, and nothing is reached
    maker = [inner = maker, key](A... args) -> R {
        reached().insert(key);
        return inner(args...);
    };
}

// The table's groups as the app installed them, and the same groups watched.
struct WatchedScreens {
    Screens::Auth auth = Screens::auth;
    Screens::Maps maps = Screens::maps;
    Screens::Wallet wallet = Screens::wallet;
    Screens::Cars cars = Screens::cars;
    Screens::Chat chat = Screens::chat;
    Screens::Home home = Screens::home;
    Screens::Trips trips = Screens::trips;
    Screens::Prebook prebook = Screens::prebook;
    Screens::Carpool carpool = Screens::carpool;
    Screens::Rides rides = Screens::rides;
    Screens::Tourism tourism = Screens::tourism;
    Screens::Profile profile = Screens::profile;

    WatchedScreens()
    {
        reached().clear();
#define WATCH(group, maker) watch(Screens::group.maker, #group "." #maker)
        WATCH(auth, login);
        WATCH(auth, uploadIdentity);
        WATCH(auth, verifyUser);
        WATCH(auth, changePassword);
        WATCH(maps, addresses);
        WATCH(maps, chooseLocationPopup);
        WATCH(maps, mapLocationPicker);
        WATCH(wallet, wallet);
        WATCH(wallet, chargeTypes);
        WATCH(wallet, referralCode);
        WATCH(wallet, chooseTripPayment);
        WATCH(cars, cars);
        WATCH(cars, pickCarPopup);
        WATCH(cars, addCar);
        WATCH(chat, chat);
        WATCH(home, passengerHome);
        WATCH(trips, driverTrips);
        WATCH(trips, reviews);
        WATCH(trips, tripDetails);
        WATCH(trips, reasonsPopup);
        WATCH(trips, cancelTripPopup);
        WATCH(trips, rateDriverPopup);
        WATCH(trips, carpoolingTrips);
        WATCH(prebook, passengerOffers);
        WATCH(prebook, prebookingTripDetails);
        WATCH(prebook, offerTripPopup);
        WATCH(prebook, updateOfferTripPopup);
        WATCH(prebook, prebookingTripDateTime);
        WATCH(carpool, passengerReservations);
        WATCH(carpool, requestCarpoolingOrPrebookingTrip);
        WATCH(carpool, creatCarpoolingTrip);
        WATCH(carpool, chooseTripType);
        WATCH(carpool, addPassengerReservation);
        WATCH(rides, driverHome);
        WATCH(rides, driverRequests);
        WATCH(rides, requestUberTrip);
        WATCH(rides, uberMap);
        WATCH(rides, requestUberTripFor);
        WATCH(tourism, tourismAreas);
        WATCH(tourism, addEditTourGuide);
        WATCH(tourism, tourGuideDetails);
        WATCH(tourism, tourDateTimeSeat);
        WATCH(tourism, tourGuideProfile);
        WATCH(profile, profileTab);
        WATCH(profile, more);
        WATCH(profile, notifications);
        WATCH(profile, personalProfile);
        WATCH(profile, editProfile);
        WATCH(profile, userPreferences);
        WATCH(profile, contactus);
        WATCH(profile, faqs);
        WATCH(profile, terms);
        WATCH(profile, tutorials);
#undef WATCH
    }
    ~WatchedScreens()
    {
        Screens::auth = auth;
        Screens::maps = maps;
        Screens::wallet = wallet;
        Screens::cars = cars;
        Screens::chat = chat;
        Screens::home = home;
        Screens::trips = trips;
        Screens::prebook = prebook;
        Screens::carpool = carpool;
        Screens::rides = rides;
        Screens::tourism = tourism;
        Screens::profile = profile;
    }
};

// The guide is Khalid, a registered tour guide of the local server's tourism.
enum class Start { firstRun, signedOut, passenger, captain, guide };
constexpr int guideUserId = 70;

struct NavigationFixture;
struct Road;
void PrintTo(const Road& road, std::ostream* out);
using Taps = std::function<bool(NavigationFixture&)>;

// How a user reaches a maker's screen: the start and the taps (or the event) from there.
// A row without taps is a maker no user reaches, and says why.
struct Road {
    const char* maker;
    Start start;
    Taps taps;
    const char* why = nullptr;
    // The screen's class, for a screen its own feature's caller also builds directly (a
    // feature may build the screens of the features it links): reached when it is on top.
    const char* shownClass = nullptr;
};

struct NavigationFixture : RoadKit<AppDelegateFixture> {
    std::optional<WatchedScreens> watched;
    // The phone's position, for the roads that ask for it.
    std::optional<FakeLocationBackend> location;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // A fresh start knows no position of the phone yet, whatever ran before.
        LocationManagerHelper::shared().reset();
        usePlaceSearch();
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        server.hub().setPingIntervalMs(5);
        watched.emplace();
    }
    void TearDown() override
    {
        AppDelegateFixture::TearDown();
        LocationManagerHelper::shared().reset();
        location.reset();
        watched.reset();
    }

    bool launchAs(Start start)
    {
        if (start != Start::firstRun)
            defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        if (start == Start::passenger)
            storeSession(1, UserType::passenger);
        if (start == Start::captain)
            storeSession(2, UserType::captain);
        if (start == Start::guide)
            storeSession(guideUserId, UserType::passenger);
        if (!launch())
            return false;
        passStartDelay();
        if (!server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies))
            return false;
        if (start != Start::firstRun && start != Start::signedOut)
            return waitFor([&] { return tabs() && tabs()->isVisible(); });
        return waitFor([&] { return root() != nullptr; });
    }

    // What a user waits for before the next tap: nothing in flight, a message banner gone
    // by itself (it is read, and goes after its time) and the loader gone.
    bool readyForTap()
    {
        if (!nothingInFlight())
            return false;
        if (banner())
            qInfo("banner: %s", qPrintable(shownTexts(banner()).join(QStringLiteral(" | "))));
        (void)passUntil([&] { return !banner(); });
        return waitFor([] { return !ActivityLoader::shared().overlay(); });
    }
    MessageBannerView* banner() const
    {
        if (!window())
            return nullptr;
        for (MessageBannerView* view : window()->findChildren<MessageBannerView*>()) {
            if (view->isVisible())
                return view;
        }
        return nullptr;
    }

    bool tab(const QString& key)
    {
        return readyForTap() && tabs() && UserTaps::tapText(tabs()->tabBar(), L(key));
    }
    // A control or a row showing the text, on the screen on top.
    bool text(const QString& shown)
    {
        if (!readyForTap())
            return false;
        QWidget* screen = top();
        if (!waitFor([&] {
                screen = top();
                // A popup a child screen presents is not the root's top-most screen.
                if (screen && !UserTaps::findByText(screen, shown) && !hasRow(screen, shown))
                    screen = window();
                return screen && (UserTaps::findByText(screen, shown) || hasRow(screen, shown));
            })) {
            ADD_FAILURE() << "nothing on " << (screen ? screen->metaObject()->className() : "-")
                          << " shows \"" << qPrintable(shown) << "\"; it shows: "
                          << qPrintable(shownTexts(screen).join(QStringLiteral(" | ")));
            return false;
        }
        QWidget* control = UserTaps::findByText(screen, shown);
        // A button inside a row is the button's tap, not the row's.
        if (hasRow(screen, shown) && !qobject_cast<QAbstractButton*>(control))
            return UserTaps::tapRowIn(screen, shown);
        // A label on a tappable card: the tap lands on the card.
        if (qobject_cast<QLabel*>(control) && control->parentWidget()
            && !qobject_cast<QLabel*>(control)->hasSelectedText()) {
            QWidget* under = control->window()->childAt(
                control->mapTo(control->window(), control->rect().center()));
            if (under && under != control && !control->isAncestorOf(under))
                return UserTaps::tap(control->parentWidget());
        }
        return UserTaps::tap(control);
    }
    bool key(const char* localizationKey) { return text(L(QString::fromLatin1(localizationKey))); }

    static bool hasRow(QWidget* screen, const QString& shown)
    {
        for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
            if (view->isVisible() && !UserTaps::rowCentre(view, shown).isNull())
                return true;
        }
        return false;
    }
    static QStringList shownTexts(QWidget* screen)
    {
        QStringList out;
        if (!screen)
            return out;
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString t;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                t = b->text();
            else if (auto* l = qobject_cast<QLabel*>(w))
                t = l->text();
            if (t.isEmpty())
                t = w->accessibleName();
            if (!t.isEmpty() && !out.contains(t))
                out << t;
        }
        return out;
    }

    // The first row of the list on top, as a user taps the first trip listed.
    bool firstRow()
    {
        if (!readyForTap())
            return false;
        QAbstractItemView* list = nullptr;
        EXPECT_TRUE(waitFor([&] {
            for (QAbstractItemView* view : top()->findChildren<QAbstractItemView*>()) {
                if (view->isVisible() && view->model() && view->model()->rowCount() > 0
                    && view->visualRect(view->model()->index(0, 0)).isValid()) {
                    list = view;
                    return true;
                }
            }
            return false;
        }));
        if (!list) {
            ADD_FAILURE() << "no list with rows on " << top()->metaObject()->className();
            return false;
        }
        return readyForTap()
            && UserTaps::tapAt(
                list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    }
    // The icon (without text) on the right of the navigation bar.
    bool barIcon()
    {
        if (!readyForTap())
            return false;
        NavigationController* stack = top() ? top()->navigationController() : nullptr;
        if (!stack)
            return false;
        for (QToolButton* button : stack->navigationBar()->findChildren<QToolButton*>()) {
            if (button->isVisible() && button->text().isEmpty() && !button->icon().isNull()
                && button != stack->navigationBar()->backButton())
                return UserTaps::tap(button);
        }
        ADD_FAILURE() << "no icon on the navigation bar";
        return false;
    }

    // The home's search header, where it greets the passenger.
    bool searchHeader()
    {
        if (!readyForTap())
            return false;
        auto* header = top() ? top()->findChild<SearchCollectionReusableView*>() : nullptr;
        if (!header)
            return false;
        for (QLabel* label : header->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty())
                return text(label->text());
        }
        return false;
    }
    // The pickup sheet a request opens with, answered by a saved address.
    bool savedPickup()
    {
        return searchHeader() && waitForTop<ChooseLocationPopup>() && text(QStringLiteral("Home"));
    }
    // Pickup and drop-off from saved addresses: the fares come 2 s after the route.
    bool fares()
    {
        if (!savedPickup())
            return false;
        auto* request = qobject_cast<RequestUberTripVC*>(tabs()
                ? qobject_cast<NavigationController*>(tabs()->selectedViewController())
                      ->topViewController()
                : nullptr);
        if (!request || !waitFor([&] { return top() == request; })
            || !text(request->destinationLocationTextField->placeholderText())
            || !waitForTop<ChooseLocationPopup>() || !text(QStringLiteral("Work")))
            return false;
        if (!waitFor([&] { return request->googleLegs.has_value(); })) {
            ADD_FAILURE() << "no route";
            return false;
        }
        pass(RequestUberTripVC::pickerDelayMs);
        return waitForTop<PickCarPopupVC>() != nullptr;
    }
    // A category booked and taken by the local server's captain: the ride map.
    qint64 ride()
    {
        if (!fares())
            return 0;
        auto* request = qobject_cast<RequestUberTripVC*>(
            qobject_cast<NavigationController*>(tabs()->selectedViewController())
                ->topViewController());
        if (!request || !text(QStringLiteral("Economy")) || !key("reserve_trip")
            || !waitForTop<SearchDriverPopupVC>())
            return 0;
        const qint64 tripId
            = request->presenter->trip ? request->presenter->trip->tripId.value_or(0) : 0;
        if (!tripId || !server.rides().accept(tripId))
            return 0;
        pass(10000);
        return waitForTop<UberMapVC>() ? tripId : 0;
    }

    // The route screen of the home's "book in advance", its pickup a saved address.
    requestCarpoolingOrPrebookingTripVC* routeScreen()
    {
        const auto shown = [&] {
            auto* stack = tabs()
                ? qobject_cast<NavigationController*>(tabs()->selectedViewController())
                : nullptr;
            return stack
                ? qobject_cast<requestCarpoolingOrPrebookingTripVC*>(stack->topViewController())
                : nullptr;
        };
        if (!key("book_in_advance") || !waitFor([&] { return shown() != nullptr; }))
            return nullptr;
        requestCarpoolingOrPrebookingTripVC* route = shown();
        // The pickup sheet opens by itself the first time.
        auto* sheet = waitForTop<ChooseLocationPopup>();
        const QString home = QStringLiteral("Home");
        if (!sheet || !readyForTap()
            || !waitFor([&] { return !UserTaps::rowCentre(sheet->moreTableView(), home).isNull(); })
            || !UserTaps::tapRow(sheet->moreTableView(), home)
            || !waitFor([&] { return top() == route; }))
            return nullptr;
        return route;
    }
    // A place searched in the open location sheet, its first answer confirmed on the map.
    bool searchPlace(const QString& query)
    {
        auto* sheet = waitForTop<ChooseLocationPopup>();
        if (!sheet || !UserTaps::tap(sheet->locationTextField()))
            return false;
        auto* search = waitForTop<PlaceAutocompleteViewController>();
        if (!search)
            return false;
        QTest::keyClicks(search->searchField(), query);
        if (!waitFor([&] { return showsAnswersTo(search, query); }))
            return false;
        QListWidget* list = search->resultsList();
        if (!UserTaps::tapAt(list->viewport(), list->visualItemRect(list->item(0)).center()))
            return false;
        auto* picker = waitForTop<AddTripMapViewController>();
        if (!picker)
            return false;
        return confirmMapPoint(picker, clock);
    }
    // Tomorrow, tapped in a calendar.
    bool tomorrow(QCalendarWidget* calendar)
    {
        return tapCalendarDay(calendar, clock.currentDateTime().toLocalTime().date().addDays(1));
    }
    // The route from the home to a searched place, with its date picker on top.
    bool routeDate(const QString& dropOff)
    {
        requestCarpoolingOrPrebookingTripVC* route = routeScreen();
        if (!route)
            return stoppedAt("the route screen");
        if (!UserTaps::tap(route->destinationLocationTextField) || !searchPlace(dropOff))
            return stoppedAt("the drop-off");
        if (!waitFor([&] { return top() == route && route->googleLegs; }))
            return stoppedAt("the route");
        return key("next_button") && waitForTop<PrebookingTripDateTimeVC>();
    }
    bool stoppedAt(const char* step)
    {
        ADD_FAILURE() << "stopped at " << step << " on "
                      << (top() ? top()->metaObject()->className() : "-") << ": "
                      << qPrintable(shownTexts(top()).join(QStringLiteral(" | ")));
        return false;
    }
    // The route's date tomorrow and its fare: the carpool-or-prebook choice.
    ChooseTripTypeVC* tripTypes(const QString& dropOff)
    {
        if (!routeDate(dropOff)
            || !tomorrow(qobject_cast<PrebookingTripDateTimeVC*>(top())->datePickerView)
            || !key("confirm"))
            return nullptr;
        auto* fares = waitForTop<PickCarPopupVC>();
        if (!fares || !waitFor([&] { return fares->carTableView->count() > 0; })
            || !text(QStringLiteral("Economy")) || !UserTaps::tap(fares->reserveButton))
            return nullptr;
        return waitForTop<ChooseTripTypeVC>();
    }
    // Scrolls the screen's column with the wheel until control is in sight, and taps it.
    bool wheelAndTap(QWidget* control)
    {
        // The screen may still grow as its last replies land: look where the control is
        // once it has settled, after every turn.
        for (int i = 0; i < 30; ++i) {
            if (!readyForTap())
                return false;
            auto* scroll = top() ? top()->findChild<QScrollArea*>() : nullptr;
            if (!scroll)
                break;
            const QRect shown = scroll->viewport()->rect();
            const QRect at(control->mapTo(scroll->viewport(), QPoint()), control->size());
            if (shown.contains(at))
                break;
            if (!UserTaps::turnWheel(scroll->viewport(), at.top() > shown.top() ? -2 : 2))
                return false;
        }
        return UserTaps::tap(control);
    }
};

QString profileRow(ProfileTabItemType item)
{
    return L(ProfileTabItemTypes::title(item));
}
QString personalRow(PersonalProfileItemType item)
{
    return L(PersonalProfileItemTypes::title(item));
}
QString moreRow(MoreItemType item)
{
    return L(MoreItemTypes::title(item));
}

Taps myProfile(PersonalProfileItemType item)
{
    return [item](NavigationFixture& f) {
        return f.tab(QStringLiteral("profile_tab"))
            && f.text(profileRow(ProfileTabItemType::my_profile)) && f.text(personalRow(item));
    };
}
Taps profileTab(ProfileTabItemType item)
{
    return [item](NavigationFixture& f) {
        return f.tab(QStringLiteral("profile_tab")) && f.text(profileRow(item));
    };
}
Taps moreTab(MoreItemType item)
{
    return [item](NavigationFixture& f) {
        return f.tab(QStringLiteral("more_tab")) && f.text(moreRow(item));
    };
}
Taps tabOnly(const char* key)
{
    return [key](NavigationFixture& f) { return f.tab(QString::fromLatin1(key)); };
}
bool launchOnly(NavigationFixture&)
{
    return true;
}
// The fares' payment row opens the payment sheet.
bool payment(NavigationFixture& f)
{
    if (!f.fares())
        return false;
    auto* fares = qobject_cast<PickCarPopupVC*>(f.top());
    return fares && f.text(fares->paymentTypeLabel->text());
}

const Road roads[] = {
    { "profile.tutorials", Start::firstRun, launchOnly },
    { "auth.login", Start::signedOut, launchOnly },
    { "home.passengerHome", Start::passenger, launchOnly },
    { "prebook.passengerOffers", Start::passenger, tabOnly("offers_tab") },
    { "carpool.passengerReservations", Start::passenger, tabOnly("reservations_tab") },
    { "profile.profileTab", Start::passenger, tabOnly("profile_tab") },
    { "profile.more", Start::passenger, tabOnly("more_tab") },
    { "profile.personalProfile", Start::passenger, profileTab(ProfileTabItemType::my_profile) },
    { "profile.editProfile", Start::passenger, myProfile(PersonalProfileItemType::edit_profile) },
    { "auth.changePassword", Start::passenger,
        [](NavigationFixture& f) {
            return myProfile(PersonalProfileItemType::edit_profile)(f)
                && f.key("change_password_button_title");
        } },
    { "trips.reviews", Start::passenger, myProfile(PersonalProfileItemType::rates) },
    { "profile.userPreferences", Start::passenger, myProfile(PersonalProfileItemType::favorites) },
    { "auth.uploadIdentity", Start::passenger, myProfile(PersonalProfileItemType::identity) },
    { "auth.verifyUser", Start::passenger, myProfile(PersonalProfileItemType::verifications) },
    { "wallet.wallet", Start::passenger, profileTab(ProfileTabItemType::wallet) },
    { "wallet.chargeTypes", Start::passenger,
        [](NavigationFixture& f) {
            // The wallet tab's own charge opens its screen within the wallet; the table's
            // maker is the payment sheet's charge on the wallet row.
            return payment(f) && f.key("charge_button");
        } },
    { "maps.addresses", Start::passenger, profileTab(ProfileTabItemType::saved_places) },
    { "tourism.addEditTourGuide", Start::passenger,
        profileTab(ProfileTabItemType::register_as_vondar) },
    { "profile.contactus", Start::passenger, moreTab(MoreItemType::contact_us) },
    { "profile.terms", Start::passenger, moreTab(MoreItemType::terms_and_conditions) },
    { "wallet.referralCode", Start::passenger, moreTab(MoreItemType::earn_from_app) },
    { "profile.faqs", Start::passenger, moreTab(MoreItemType::faq) },
    { "rides.requestUberTripFor", Start::passenger,
        [](NavigationFixture& f) { return f.searchHeader(); } },
    { "maps.chooseLocationPopup", Start::passenger,
        [](NavigationFixture& f) {
            return f.searchHeader() && f.waitForTop<ChooseLocationPopup>();
        } },
    { "maps.mapLocationPicker", Start::passenger,
        [](NavigationFixture& f) {
            return f.searchHeader() && f.waitForTop<ChooseLocationPopup>()
                && f.key("select_address_from_map");
        } },
    { "cars.pickCarPopup", Start::passenger, [](NavigationFixture& f) { return f.fares(); },
        nullptr, "PickCarPopupVC" },
    { "wallet.chooseTripPayment", Start::passenger, payment },
    { "rides.uberMap", Start::passenger, [](NavigationFixture& f) { return f.ride() != 0; } },
    { "trips.cancelTripPopup", Start::passenger,
        [](NavigationFixture& f) { return f.ride() != 0 && f.key("cancel_trip_Button_title"); } },
    { "trips.reasonsPopup", Start::passenger,
        [](NavigationFixture& f) {
            return f.ride() != 0 && f.key("cancel_trip_Button_title")
                && f.key("confirm_cancel_trip_Button_title");
        } },
    { "trips.rateDriverPopup", Start::passenger,
        [](NavigationFixture& f) {
            const qint64 trip = f.ride();
            if (!trip)
                return false;
            f.server.rides().arrive(trip);
            f.server.rides().start(trip);
            f.server.rides().finish(trip);
            f.pass(UberMapPresenter::tripUpdateMs);
            auto* bill = f.waitForTop<TripBillPopupVC>();
            return bill && f.readyForTap() && UserTaps::tap(bill->rateButton);
        } },
    { "carpool.requestCarpoolingOrPrebookingTrip", Start::passenger,
        [](NavigationFixture& f) { return f.key("book_in_advance"); } },
    { "tourism.tourismAreas", Start::passenger,
        [](NavigationFixture& f) { return f.key("tourism"); } },
    { "rides.requestUberTrip", Start::passenger,
        // Only a link opens the ride request with both ends filled.
        [](NavigationFixture& f) {
            // The link is handed on (openUrl answers false for the app's own links).
            f.delegate->openUrl(
                QUrl(QStringLiteral("tavrocar://tavro.example/createTrip?sourceLat=24.6950&"
                                    "sourceLang=46.6850&destinationLat=24.7330&"
                                    "destinationLang=46.6950")));
            return true;
        } },
    { "rides.driverHome", Start::captain, launchOnly },
    { "trips.driverTrips", Start::captain, tabOnly("trips_tab") },
    { "rides.driverRequests", Start::captain, tabOnly("requests_tab") },
    { "cars.cars", Start::captain, profileTab(ProfileTabItemType::manage_cars) },
    { "cars.addCar", Start::captain,
        [](NavigationFixture& f) {
            return profileTab(ProfileTabItemType::manage_cars)(f) && f.key("add_car_button_title");
        } },
    { "trips.tripDetails", Start::passenger,
        [](NavigationFixture& f) {
            return f.tab(QStringLiteral("reservations_tab")) && f.firstRow();
        } },
    { "chat.chat", Start::passenger,
        [](NavigationFixture& f) {
            auto* map = f.ride() ? f.waitForTop<UberMapVC>() : nullptr;
            return map && map->popupVC && f.readyForTap()
                && UserTaps::tap(map->popupVC->driverView->personView->chatButton);
        } },
    { "profile.notifications", Start::passenger, [](NavigationFixture& f) { return f.barIcon(); } },
    { "prebook.prebookingTripDetails", Start::passenger,
        [](NavigationFixture& f) { return f.tab(QStringLiteral("offers_tab")) && f.firstRow(); } },
    { "tourism.tourGuideDetails", Start::passenger,
        // An area, then one of its guides.
        [](NavigationFixture& f) { return f.key("tourism") && f.firstRow() && f.firstRow(); } },
    { "prebook.updateOfferTripPopup", Start::passenger, nullptr,
        "not a screen: it hands new offers to the offer popup already shown" },
    // Not a maker of the table: no screen opens it yet, so it is listed here.
    { "TrackingMapViewController", Start::passenger, nullptr,
        "the tracking map has no opener and no maker yet" },
    { "carpool.chooseTripType", Start::passenger,
        [](NavigationFixture& f) { return f.tripTypes(QStringLiteral("Malaz")) != nullptr; } },
    { "prebook.prebookingTripDateTime", Start::passenger,
        [](NavigationFixture& f) { return f.routeDate(QStringLiteral("Malaz")); } },
    { "trips.carpoolingTrips", Start::passenger,
        // Olaya to Al Hamra has carpools tomorrow.
        [](NavigationFixture& f) {
            ChooseTripTypeVC* choice = f.tripTypes(QStringLiteral("Hamra"));
            return choice && UserTaps::tap(choice->carpollingView)
                && UserTaps::tap(choice->bookButton);
        } },
    { "prebook.offerTripPopup", Start::captain,
        // A passenger's request near the captain comes over the hub.
        [](NavigationFixture& f) {
            if (!waitFor([&] { return f.server.hub().clientCount() == 1; }))
                return false;
            f.server.state().captains.positions.insert(
                2, { 24.6950, 46.6850, f.clock.currentDateTime() });
            return f.server.captainRoad().offerTo(2) > 0 && waitFor([&] {
                for (auto* popup : f.window()->findChildren<OfferTripPopupVC*>()) {
                    if (popup->isVisible())
                        return true;
                }
                return false;
            });
        } },
    { "carpool.creatCarpoolingTrip", Start::captain,
        [](NavigationFixture& f) { return f.key("create_car_pooling_trip_title"); } },
    { "carpool.addPassengerReservation", Start::captain,
        // His carpool in the trips tab.
        [](NavigationFixture& f) {
            if (!f.tab(QStringLiteral("trips_tab")) || !f.firstRow())
                return false;
            auto* trip = f.waitForTop<TripDetailsVC>();
            return trip && waitFor([&] { return trip->addPassengerButton->isVisible(); })
                && f.wheelAndTap(trip->addPassengerButton);
        } },
    { "tourism.tourDateTimeSeat", Start::passenger,
        // A guide's place booked from the areas, the pickup where the phone is.
        [](NavigationFixture& f) {
            f.location.emplace();
            f.location->services = true;
            f.location->status = LocationBackend::authorizedWhenInUse;
            if (!f.key("tourism") || !f.text(QStringLiteral("Riyadh"))
                || !f.text(QStringLiteral("Khalid Al-Otaibi"))
                || !f.text(QStringLiteral("Masmak Fortress")) || !f.key("reserve_trip")
                || !waitFor([&] { return !f.location->running.isEmpty(); }))
                return false;
            f.location->deliver({ Location(24.7136, 46.6753) });
            return f.key("Confirm Pickup") && f.key("reserve_trip_button");
        } },
    { "tourism.tourGuideProfile", Start::guide,
        // A guide's own profile, from the profile tab.
        [](NavigationFixture& f) {
            return f.tab(QStringLiteral("profile_tab")) && f.key("tour_guide_profile");
        } },
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.maker;
}

struct ScreenNavigationTest : NavigationFixture, ::testing::WithParamInterface<Road> { };

// Walks a road; empty when it reached its maker, the failure otherwise.
QString walk(NavigationFixture& f, const Road& road)
{
    if (!f.launchAs(road.start))
        return QStringLiteral("%1: the launch did not settle").arg(road.maker);
    if (!road.taps(f))
        return QStringLiteral("%1: a tap on its road failed").arg(road.maker);
    EXPECT_TRUE(f.server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    ViewController* shown = f.top();
    const bool onTop = road.shownClass && shown
        && QLatin1String(shown->metaObject()->className()) == QLatin1String(road.shownClass);
    if (!reached().contains(QString::fromLatin1(road.maker)) && !onTop) {
        return QStringLiteral("%1: its road ends on %2")
            .arg(road.maker, shown ? shown->metaObject()->className() : "nothing");
    }
    return {};
}

TEST_P(ScreenNavigationTest, TheTapsFromLaunchReachTheScreen)
{
    const Road& road = GetParam();
    if (!road.taps) {
        GTEST_SKIP() << road.maker << " has no road: " << road.why;
    }
    const QString failure = walk(*this, road);
    EXPECT_TRUE(failure.isEmpty()) << qPrintable(failure);
}

INSTANTIATE_TEST_SUITE_P(Makers, ScreenNavigationTest, ::testing::ValuesIn(roads),
    [](const ::testing::TestParamInfo<Road>& info) {
        return QString::fromLatin1(info.param.maker).replace('.', '_').toStdString();
    });

TEST(ScreenNavigationTable, EveryMakerHasARoad)
{
    const WatchedScreens watched;
    QStringList missing;
    for (const QString& maker : makerNames()) {
        bool named = false;
        for (const Road& road : roads)
            named = named || maker == QLatin1String(road.maker);
        if (!named)
            missing << maker;
    }
    EXPECT_TRUE(missing.isEmpty()) << "no road reaches " << qPrintable(missing.join(", "));
}

// A road cut anywhere fails with its maker's name: here the edit-profile screen's change
// password opens a PendingScreen, as it once did.
TEST_F(NavigationFixture, ACutRoadFailsWithItsMakersName)
{
    Screens::auth.changePassword = nullptr;
    const Road* road = nullptr;
    for (const Road& r : roads) {
        if (QLatin1String(r.maker) == QLatin1String("auth.changePassword"))
            road = &r;
    }
    ASSERT_TRUE(road);
    EXPECT_EQ(
        walk(*this, *road), QStringLiteral("auth.changePassword: its road ends on PendingScreen"));
}

// From the guide's own profile, an area's tile opens the editor of his programme there.
TEST_F(NavigationFixture, TheGuidesProfileOpensTheProgrammeEditorFromAnAreaTile)
{
    ASSERT_TRUE(launchAs(Start::guide));
    ASSERT_TRUE(tab(QStringLiteral("profile_tab")) && key("tour_guide_profile"));
    ASSERT_TRUE(waitForTop<TourGuideProfileVC>());
    ASSERT_TRUE(key("edit_program"));
    // The area page presents it, not the profile itself.
    EXPECT_TRUE(waitFor([&] {
        for (auto* editor : window()->findChildren<EditTourGuideProgramVC*>()) {
            if (editor->isVisible())
                return true;
        }
        return false;
    }));
}

} // namespace
