#include "app/Coordinator.h"

#include "app/AppDelegate.h"
#include "app/Helper.h"
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/SplashViewController.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/Navigator.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "prebook/core/OfferTripPopupVCDelegate.h"
#include "rides/core/TripManager.h"
#include "trips/core/CancelTripPopupVCDelegate.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "trips/core/ReasonsPopupVCDelegate.h"
#include "ui/AppColors.h"
#include "ui/DonePopupVC.h"
#include "ui/DonePopupVCDelegate.h"
#include "ui/Localization.h"
#include "ui/PdfVC.h"
#include "ui/Toast.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

#include <QPointer>
#include <QUrl>

namespace {
// The dynamic_cast asks whether the screen's concrete class also implements Protocol, though
// ViewController itself knows nothing of it. The screen comes back as a plain QObject, so makers
// can take one delegate type whatever the protocol. A null screen, or one without the protocol,
// gives null, and the popup or chooser is then built with a null delegate.
template <typename Protocol> QObject* delegateIf(ViewController* screen)
{
    return dynamic_cast<Protocol*>(screen) ? screen : nullptr;
}

// What a feature's maker builds, or a PendingScreen with the given title and colour
// while that feature has not installed it.
template <typename Maker, typename... Args>
ViewController* build(
    const Maker& maker, const QString& pendingTitle, const QColor& pendingColour, Args&&... args)
{
    if (maker) {
        if (ViewController* screen = maker(std::forward<Args>(args)...))
            return screen;
    }
    return new PendingScreen(pendingTitle, pendingColour);
}

ViewController* titled(const Screens::Titled& maker, const QString& titleKey, const QColor& colour)
{
    return build(maker, titleKey, colour, titleKey, colour);
}

// A tab's root: its stand-in, while the feature has not installed it, shows the tab's text.
ViewController* titledTab(
    const Screens::Titled& maker, const QString& titleKey, const QColor& colour)
{
    return build(maker, L(titleKey), colour, titleKey, colour);
}

ViewController* tripDetails(qint64 tripId)
{
    return build(Screens::trips.tripDetails, QString(), AppColors::background(), tripId);
}

ViewController* prebookingTripDetails(qint64 tripId)
{
    return build(
        Screens::prebook.prebookingTripDetails, QString(), AppColors::background(), tripId);
}

ViewController* coloured(const Screens::Coloured& maker, const QString& title, const QColor& colour)
{
    return build(maker, title, colour, colour);
}

// Null while no window exists. Unlike the splash and login roots, which ask the delegate for a
// window, setRoot works only with one that is already there.
Window* firstWindow()
{
    const QList<Window*> all = Window::windows();
    return all.isEmpty() ? nullptr : all.first();
}

// The title goes through L at this point, so the tab item is given the text of that moment and not
// the key.
void setTab(ViewController* navigation, const QString& titleKey, const QString& image,
    const QString& selectedImage)
{
    navigation->setTabBarItem(
        TabBarItem { L(titleKey), ImageAssets::icon(image), ImageAssets::icon(selectedImage) });
}

// The tab item is set on the navigation controller, because that is what the tab bar holds, not
// the screen inside it. The selected image's name is derived: "trips" gives "trips_selected", so a
// new tab needs both images.
NavigationController* tab(ViewController* screen, const QString& titleKey, const QString& image)
{
    auto* navigation = new NavigationController(screen);
    setTab(navigation, titleKey, image, image + QStringLiteral("_selected"));
    return navigation;
}

// The order of the list is the order of the tabs.
TabBarController* makeTabBar(const QList<ViewController*>& tabs)
{
    auto* tabBar = new TabBarController;
    tabBar->setViewControllers(tabs);
    tabBar->tabBar()->setBackgroundColor(AppColors::white());
    return tabBar;
}
} // namespace

// May be null, so callers test it. The splash and login roots do so before building anything;
// installTabBar is handed a finished tab bar and has to dispose of it.
AppDelegate* Coordinator::appDelegate()
{
    return AppDelegate::shared();
}

// --- window roots

void Coordinator::setSplashRoot()
{
    AppDelegate* delegate = appDelegate();
    if (!delegate)
        return;
    Window* window = delegate->ensureWindow();
    window->setRootViewController(new SplashViewController);
    window->makeKeyAndVisible();
}

void Coordinator::setLoginRoot()
{
    AppDelegate* delegate = appDelegate();
    if (!delegate)
        return;
    Window* window = delegate->ensureWindow();
    // Login is wrapped in a navigation controller so that later screens have a stack to be pushed
    // on.
    window->setRootViewController(new NavigationController(
        coloured(Screens::auth.login, QStringLiteral("login"), Qt::transparent)));
    window->makeKeyAndVisible();
}

// Takes ownership of root. With no window to receive it, root is deleted here, so a caller must
// not use the pointer after the call.
void Coordinator::setRoot(ViewController* root, TransitionType type, TransitionSubtype subtype)
{
    Q_UNUSED(subtype); // the window's transitions carry their direction
    Window* window = firstWindow();
    if (!window) {
        delete root;
        return;
    }
    // Whatever the old root still presents is dismissed first, without animation, so no popup of
    // the old screens is left up while the root is replaced.
    if (ViewController* current = window->rootViewController()) {
        if (current->presentedViewController())
            current->dismiss(false);
    }
    // Only fade is told apart; every other type becomes the move-in from the left. As the subtype
    // is ignored, the fromTop passed by setTutorialsRoot changes nothing.
    window->setRootViewController(root,
        type == TransitionType::fade ? Window::RootTransition::Fade
                                     : Window::RootTransition::MoveInFromLeft,
        500);
    window->makeKeyAndVisible();
    window->show();
}

// The home and profile makers take a colour alone and go through coloured; the other three also
// take a title key and go through titledTab. Each tab gets its own navigation controller, hence
// its own back stack.
TabBarController* Coordinator::makeCaptainTabBar()
{
    return makeTabBar({
        tab(coloured(
                Screens::rides.driverHome, QStringLiteral("home_tab"), AppColors::background()),
            QStringLiteral("home_tab"), QStringLiteral("home")),
        tab(titledTab(Screens::trips.driverTrips, QStringLiteral("trips_tab"), AppColors::main()),
            QStringLiteral("trips_tab"), QStringLiteral("trips")),
        tab(titledTab(
                Screens::rides.driverRequests, QStringLiteral("requests_tab"), AppColors::main()),
            QStringLiteral("requests_tab"), QStringLiteral("requests")),
        tab(coloured(Screens::profile.profileTab, QStringLiteral("profile_tab"), AppColors::main()),
            QStringLiteral("profile_tab"), QStringLiteral("profile")),
        tab(titledTab(Screens::profile.more, QStringLiteral("more_tab"), AppColors::main()),
            QStringLiteral("more_tab"), QStringLiteral("more")),
    });
}

// Profile and more use the same makers as in the captain's bar; the first three tabs differ. New
// navigation controllers are created at each call, so the stacks of the previous tab bar are not
// carried over when the mode changes.
TabBarController* Coordinator::makePassengerTabBar()
{
    return makeTabBar({
        tab(coloured(
                Screens::home.passengerHome, QStringLiteral("home_tab"), AppColors::background()),
            QStringLiteral("home_tab"), QStringLiteral("home")),
        tab(titledTab(
                Screens::prebook.passengerOffers, QStringLiteral("offers_tab"), AppColors::main()),
            QStringLiteral("offers_tab"), QStringLiteral("offers")),
        tab(titledTab(Screens::carpool.passengerReservations, QStringLiteral("reservations_tab"),
                AppColors::main()),
            QStringLiteral("reservations_tab"), QStringLiteral("reservations")),
        tab(coloured(Screens::profile.profileTab, QStringLiteral("profile_tab"), AppColors::main()),
            QStringLiteral("profile_tab"), QStringLiteral("profile")),
        tab(titledTab(Screens::profile.more, QStringLiteral("more_tab"), AppColors::main()),
            QStringLiteral("more_tab"), QStringLiteral("more")),
    });
}

// Takes over the tab bar: it either becomes the root or is deleted, here when there is no
// delegate, or in setRoot when there is no window.
void Coordinator::installTabBar(TabBarController* tabBar)
{
    if (!appDelegate()) {
        delete tabBar; // built and dropped
        return;
    }
    setRoot(tabBar, TransitionType::moveIn, TransitionSubtype::fromLeft);
}

void Coordinator::captainTabBar()
{
    installTabBar(makeCaptainTabBar());
}

void Coordinator::passengerTabBar()
{
    installTabBar(makePassengerTabBar());
}

void Coordinator::setHomeRoot()
{
    AppUser& user = AppUser::shared();
    const std::optional<UserType> type = user.userType();
    if (type == UserType::captain) {
        captainTabBar();
        return;
    }
    // A user without a stored type counts as a passenger. The choice is written back, so later
    // readers of userType(), such as switchUserMode, find a value: the next switch then goes to
    // captain.
    if (!type)
        user.setUserType(UserType::passenger);
    passengerTabBar();
}

void Coordinator::setTutorialsRoot()
{
    // The tutorials replace the root and are not pushed, so there is no earlier screen to go back
    // to.
    setRoot(build(Screens::profile.tutorials, QString(), AppColors::background()),
        TransitionType::fade, TransitionSubtype::fromTop);
}

// Passenger becomes captain; captain, and also a missing type, becomes passenger. The type must be
// stored before setHomeRoot, which reads it to choose the tab bar.
void Coordinator::switchUserMode()
{
    AppUser& user = AppUser::shared();
    user.setUserType(
        user.userType() == UserType::passenger ? UserType::captain : UserType::passenger);
    setHomeRoot();
}

// --- routing

void Coordinator::routeNotification(
    std::optional<qint64> tripId, qint64 code, NavigationController* navigationController)
{
    // A code that maps to no known type is dropped without any effect.
    const std::optional<NotificationType> type = notificationType(code);
    if (!type)
        return;
    // Writes the type only when it differs from the wanted one, and does not swap the root: the
    // screen still opens on the stack that was passed in. The cases below call it before the push,
    // so the details screen is already built under the new type.
    auto makeCurrent = [](UserType wanted) {
        if (AppUser::shared().userType() != wanted)
            AppUser::shared().setUserType(wanted);
    };
    // Routing takes two passes. This switch deals with the kinds that need no trip and returns
    // from each of them; the rest reach the test for a trip id below, and without an id they are
    // dropped. A new kind that needs no trip belongs here, or it would be lost at that test.
    switch (*type) {
    case NotificationType::general:
        if (navigationController)
            openNotifications(navigationController);
        return;
    // A push cannot tell who is signed in now: the loop acts only for a captain, and
    // reports his position only while he is available or on a trip.
    case NotificationType::sendCurrentLocation:
        if (!TripManager::shared().acceptsPush(true))
            return;
        TripManager::shared().requestSingleLocation(&TripManager::shared(), [](QGeoCoordinate fix) {
            // Asked a second time because the position arrives in a callback. By then the user may
            // have changed mode or signed out, and the first answer no longer counts.
            if (TripManager::shared().acceptsPush(true))
                TripManager::shared().postCurrentLocation(fix);
        });
        return;
    case NotificationType::nearbyOffers:
        if (!TripManager::shared().acceptsPush(false))
            return;
        TripManager::shared().requestSingleLocation(&TripManager::shared(), [](QGeoCoordinate fix) {
            // The same second check as for the location report, but with the argument false,
            // matching the test made before the position was requested.
            if (TripManager::shared().acceptsPush(false))
                TripManager::shared().getNearbyOfferTrips(fix.latitude(), fix.longitude());
        });
        return;
    default:
        break;
    }
    if (!tripId)
        return;
    switch (*type) {
    case NotificationType::passengerPrebooking:
        makeCurrent(UserType::passenger);
        push(prebookingTripDetails(*tripId), navigationController);
        return;
    case NotificationType::passengerTrip:
        makeCurrent(UserType::passenger);
        push(tripDetails(*tripId), navigationController);
        return;
    case NotificationType::captainTrip:
        makeCurrent(UserType::captain);
        push(tripDetails(*tripId), navigationController);
        return;
    // These two kinds leave the user type alone and open the trip in whichever mode is current.
    case NotificationType::tripDetails:
    case NotificationType::otherTripDetails:
        push(tripDetails(*tripId), navigationController);
        return;
    case NotificationType::captainPrebooking:
        makeCurrent(UserType::captain);
        push(prebookingTripDetails(*tripId), navigationController);
        return;
    default:
        return;
    }
}

void Coordinator::routeService(ServiceType type, NavigationController* navigationController)
{
    switch (type) {
    // The empty optional means that there is no trip to prefill. openRequestUberTrip calls the
    // same maker with the caller's value.
    case ServiceType::request_ride:
        push(build(Screens::rides.requestUberTrip, serviceTitle(type), AppColors::background(),
                 std::optional<PrivateTripModel>()),
            navigationController);
        return;
    case ServiceType::request_prebooking_trip:
        push(titled(Screens::carpool.requestCarpoolingOrPrebookingTrip, serviceTitle(type),
                 AppColors::background()),
            navigationController);
        return;
    case ServiceType::request_tour_guide:
        push(titled(Screens::tourism.tourismAreas, serviceTitle(type), AppColors::main()),
            navigationController);
        return;
    case ServiceType::request_delivery_packages: {
        // The number sits behind three optional levels, tested from the outside in so that none is
        // read while empty. If one is missing, the tap does nothing.
        const auto& meta = AppConstants::shared().appMetaData;
        if (!meta || !meta->applicationVersion || !meta->applicationVersion->postDeliveryWhatsapp)
            return;
        // The helper is given the visible screen along with the number, so a stack without one
        // ends here.
        if (!navigationController || !navigationController->visibleViewController())
            return;
        Helper::openWhatsAppNumber(*meta->applicationVersion->postDeliveryWhatsapp,
            navigationController->visibleViewController());
        return;
    }
    }
}

void Coordinator::routePersonalProfileItem(
    PersonalProfileItemType item, NavigationController* navigationController)
{
    const QColor colour = AppColors::main();
    // The cases are listed without a default, which lets a compiler with switch warnings point out
    // an item that is added to the enum but not handled here.
    switch (item) {
    case PersonalProfileItemType::edit_profile:
        push(titled(Screens::profile.editProfile, QStringLiteral("edit_profile"), colour),
            navigationController);
        return;
    case PersonalProfileItemType::rates:
        push(titled(Screens::trips.reviews, QStringLiteral("rates"), colour), navigationController);
        return;
    case PersonalProfileItemType::favorites:
        push(titled(Screens::profile.userPreferences, QStringLiteral("favorites"), colour),
            navigationController);
        return;
    case PersonalProfileItemType::identity:
        push(titled(Screens::auth.uploadIdentity, QStringLiteral("identity"), colour),
            navigationController);
        return;
    case PersonalProfileItemType::verifications:
        push(titled(Screens::auth.verifyUser, QStringLiteral("verifications"), colour),
            navigationController);
        return;
    }
}

void Coordinator::routeProfileTabItem(
    ProfileTabItemType item, NavigationController* navigationController)
{
    const QColor colour = AppColors::main();
    switch (item) {
    case ProfileTabItemType::my_profile:
        push(titled(Screens::profile.personalProfile, QStringLiteral("my_profile"), colour),
            navigationController);
        return;
    case ProfileTabItemType::manage_cars:
        push(titled(Screens::cars.cars, QStringLiteral("car_management"), colour),
            navigationController);
        return;
    case ProfileTabItemType::wallet:
        push(
            titled(Screens::wallet.wallet, QStringLiteral("wallet"), colour), navigationController);
        return;
    case ProfileTabItemType::saved_places:
        push(titled(Screens::maps.addresses, QStringLiteral("saved_places"), colour),
            navigationController);
        return;
    case ProfileTabItemType::register_as_vondar: {
        const auto& user = AppUser::shared().userData();
        // Only a flag that is present and true counts as being an expert. With no user data, or
        // with the flag unset, the registration form opens.
        if (user && user->isTourismExpert.value_or(false)) {
            if (navigationController && navigationController->visibleViewController()) {
                const QString message = L(QStringLiteral("you_already_expert"));
                // The text is captured by value, so the block does not depend on this call's local
                // variables when it runs.
                Dispatch::main([message] { showToast(ToastTheme::info, QString(), message); });
            }
            return;
        }
        push(
            titled(Screens::tourism.addEditTourGuide, QStringLiteral("register_as_vondar"), colour),
            navigationController);
        return;
    }
    case ProfileTabItemType::delete_account:
    case ProfileTabItemType::logout:
        return; // the profile tab handles these itself
    }
}

void Coordinator::routeMoreItem(MoreItemType item, NavigationController* navigationController)
{
    const QColor colour = AppColors::main();
    switch (item) {
    case MoreItemType::contact_us:
        push(titled(Screens::profile.contactus, QStringLiteral("contact_us"), colour),
            navigationController);
        return;
    case MoreItemType::terms_and_conditions:
        push(build(Screens::profile.terms, QStringLiteral("terms_and_conditions"), colour,
                 TermsType::terms, colour),
            navigationController);
        return;
    case MoreItemType::obligations: {
        const auto& meta = AppConstants::shared().appMetaData;
        // Missing metadata and missing settings both end up as an empty optional, so one test
        // below covers them together with an absent address.
        const auto settings = meta ? meta->currentApplicationSettings() : std::nullopt;
        if (!settings || !settings->obligationsURL)
            return;
        const QUrl url(*settings->obligationsURL, QUrl::StrictMode);
        // Validity alone is not enough: "files/a.pdf" parses as a valid relative URL, but its
        // scheme is empty, so it is turned away before a PdfVC is created.
        if (!url.isValid() || url.scheme().isEmpty())
            return;
        push(new PdfVC(url, QStringLiteral("obligations")), navigationController);
        return;
    }
    case MoreItemType::about_app:
        push(build(Screens::profile.terms, QStringLiteral("about_app"), colour, TermsType::about,
                 colour),
            navigationController);
        return;
    case MoreItemType::earn_from_app:
        push(titled(Screens::wallet.referralCode, QStringLiteral("earn_from_app"), colour),
            navigationController);
        return;
    case MoreItemType::faq:
        push(titled(Screens::profile.faqs, QStringLiteral("faq"), colour), navigationController);
        return;
    case MoreItemType::language:
    case MoreItemType::biometric:
    case MoreItemType::emergency:
        return; // the More screen handles these itself
    }
}

// --- pushed screens

void Coordinator::push(ViewController* screen, NavigationController* navigationController)
{
    // Takes ownership of the screen. Without a controller nothing else would free it, so it is
    // deleted here. Callers that build first, such as the profile and More routes and
    // openTourGuideProfile, rely on this; the ones that test the controller themselves merely
    // avoid building a screen for nothing.
    if (!navigationController) {
        delete screen;
        return;
    }
    navigationController->navigator().push(screen);
}

void Coordinator::openNotifications(NavigationController* navigationController)
{
    push(coloured(Screens::profile.notifications, QStringLiteral("notifications"),
             AppColors::background()),
        navigationController);
}

void Coordinator::openUberMap(
    const TripDetailsCodableModel& trip, bool isDriver, NavigationController* navigationController)
{
    // An empty stack must be stopped here, because first() below requires at least one element.
    if (!navigationController || navigationController->viewControllers().isEmpty())
        return;
    ViewController* map
        = build(Screens::rides.uberMap, QString(), AppColors::background(), trip, isDriver);
    // Set before the map enters the stack, since the flag concerns how the bottom bar behaves at
    // that moment.
    map->setHidesBottomBarWhenPushed(true);
    // The stack is replaced, not extended: home, details, request becomes home, map. Going back
    // from the map thus leads to the root and not to the screens of the booking. A second call
    // turns home, map into home, new map, so maps do not pile up.
    navigationController->setViewControllers(
        { navigationController->viewControllers().first(), map }, true);
}

void Coordinator::openTripDetails(qint64 tripId, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(tripDetails(tripId), navigationController);
}

void Coordinator::openPrebookingTripDetails(
    qint64 tripId, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(prebookingTripDetails(tripId), navigationController);
}

void Coordinator::openRequestUberTrip(
    const std::optional<PrivateTripModel>& prefilled, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::rides.requestUberTrip, QString(), AppColors::background(), prefilled),
        navigationController);
}

void Coordinator::openTerms(TermsType type, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::profile.terms, QString(), AppColors::main(), type, AppColors::main()),
        navigationController);
}

void Coordinator::openChangePassword(
    const QString& title, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(titled(Screens::auth.changePassword, title, AppColors::main()), navigationController);
}

void Coordinator::openRideRequest(const std::optional<TripDetailsCodableModel>& trip,
    const std::optional<QGeoCoordinate>& position, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    // Uses a maker of its own, not the one behind openRequestUberTrip, because it takes a trip
    // together with a position. Either may be empty and is passed on as it is.
    push(build(Screens::rides.requestUberTripFor, L(QStringLiteral("find_ride")),
             AppColors::background(), trip, position),
        navigationController);
}

void Coordinator::openCarpoolingTrips(
    const QVariantMap& parameters, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    const QString title = L(QStringLiteral("available_carpooling_trips"));
    ViewController* list
        = build(Screens::trips.carpoolingTrips, title, AppColors::main(), parameters);
    list->setTitle(title);
    push(list, navigationController);
}

void Coordinator::openCreatCarpoolingTrip(const std::optional<Location>& currentDriverLocation,
    const QString& titleKey, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::carpool.creatCarpoolingTrip, L(titleKey), AppColors::background(),
             currentDriverLocation, titleKey),
        navigationController);
}

void Coordinator::openAddPassengerReservation(const TripDetailsCodableModel& trip,
    QObject* delegate, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    // Here the caller names the delegate, and it is passed on as given. The popup functions
    // instead find theirs by testing the presenting screen with delegateIf.
    push(build(Screens::carpool.addPassengerReservation, QString(), AppColors::background(), trip,
             delegate),
        navigationController);
}

void Coordinator::openAddCar(
    const QString& title, QObject* delegate, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::cars.addCar, title, AppColors::main(), title, AppColors::main(), delegate),
        navigationController);
}

void Coordinator::openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
    bool isDetectingCurrentLocation, QObject* delegate, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::maps.mapLocationPicker, QString(), QColor(QStringLiteral("#3DA0D8")),
             placeMark, type, isDetectingCurrentLocation, delegate),
        navigationController);
}

void Coordinator::openTourGuideDetails(
    const TourGuideModel& guide, const AreaModel& area, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::tourism.tourGuideDetails, QStringLiteral("trip_details_screen_title"),
             AppColors::main(), guide, area),
        navigationController);
}

void Coordinator::openTourGuideProfile(NavigationController* navigationController)
{
    push(build(Screens::tourism.tourGuideProfile, L(QStringLiteral("tour_guide_profile")),
             AppColors::main()),
        navigationController);
}

void Coordinator::openTourDateTimeSeat(
    const QVariantMap& parameters, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    push(build(Screens::tourism.tourDateTimeSeat, QString(), AppColors::white(), parameters),
        navigationController);
}

void Coordinator::openChat(const ChatPartner& partner, NavigationController* navigationController)
{
    if (navigationController) {
        // The back button shown above a pushed screen belongs to the screen beneath it. It
        // therefore has to be set on the visible screen before the push; afterwards the visible
        // screen would be the chat.
        if (ViewController* visible = navigationController->visibleViewController())
            visible->navigationItem()->setBackBarButtonItem(new BarButtonItem(L(QString())));
    }
    if (!navigationController)
        return;
    push(build(Screens::chat.chat, QString(), AppColors::background(), partner),
        navigationController);
}

void Coordinator::openChooseTripPayment(TripPaymentTypes type,
    const std::optional<CouponModel>& coupon, NavigationController* navigationController,
    ViewController* presentingPopup)
{
    // Building is put off until a branch below has settled on the delegate, so at most one chooser
    // is created, and none when there is neither a stack nor a popup. Capturing by reference is
    // fine because the lambda runs only within this call.
    auto make = [&](QObject* delegate) {
        return build(Screens::wallet.chooseTripPayment, QStringLiteral("trip_payment_screen_title"),
            AppColors::background(), type, coupon, delegate);
    };
    ViewController* visible
        = navigationController ? navigationController->visibleViewController() : nullptr;
    QObject* visibleDelegate = delegateIf<ChooseTripPaymentVCDelegate>(visible);
    QObject* popupDelegate = delegateIf<ChooseTripPaymentVCDelegate>(presentingPopup);
    // A popup that implements the protocol comes first, even though the chooser is pushed on the
    // stack. If the popup does not implement it, the visible screen is the delegate, provided it
    // does; otherwise the delegate is null.
    if (popupDelegate && navigationController) {
        push(make(popupDelegate), navigationController);
    } else if (navigationController) {
        push(make(visibleDelegate), navigationController);
    } else if (presentingPopup) {
        // A popup without a stack (the fare picker) gets the chooser over itself.
        presentingPopup->navigator().present(make(popupDelegate),
            ViewController::ModalPresentationStyle::OverCurrentContext,
            ViewController::ModalTransitionStyle::CoverVertical);
    }
}

void Coordinator::openChargeTypes(const std::optional<QString>& title,
    NavigationController* navigationController, ViewController* presenting)
{
    if (!navigationController && !presenting)
        return;
    // The default key stands in for an absent title only; a title that is present is used as it
    // is.
    ViewController* screen = titled(Screens::wallet.chargeTypes,
        title.value_or(QStringLiteral("charge_button")), AppColors::main());
    // The stack wins when both are given; presenting is used only without one, and the first test
    // ensures it is then not null.
    if (navigationController) {
        push(screen, navigationController);
    } else {
        presenting->navigator().present(screen, ViewController::ModalPresentationStyle::FullScreen,
            ViewController::ModalTransitionStyle::CoverVertical);
    }
}

// --- popups

void Coordinator::presentPopup(ViewController* popup, ViewController* presenting)
{
    // Makes no null check of its own, so each caller tests presenting first. That also keeps them
    // from building a popup that nothing would show or free.
    Navigator(presenting)
        .present(popup, ViewController::ModalPresentationStyle::OverFullScreen,
            ViewController::ModalTransitionStyle::CoverVertical);
}

void Coordinator::showPickCarPopup(
    const std::shared_ptr<PreboookingRequestModel>& model, ViewController* presenting)
{
    if (!presenting)
        return;
    // The model travels as a shared_ptr, so the maker is handed the caller's own request object
    // and not a copy of its contents.
    presentPopup(
        build(Screens::cars.pickCarPopup, QString(), AppColors::white(), model), presenting);
}

void Coordinator::showPrebookingTripDateTime(
    const std::shared_ptr<PreboookingRequestModel>& model, ViewController* presenting)
{
    if (!presenting)
        return;
    ViewController* step
        = build(Screens::prebook.prebookingTripDateTime, QString(), AppColors::white(), model);
    // Posted when the step has been built but not yet presented. Whoever moves this line changes
    // what observers find on screen.
    NotificationCenter::shared().post(AppNotificationNames::vc2DidPresent);
    presentPopup(step, presenting);
}

void Coordinator::showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
    const std::shared_ptr<PreboookingRequestModel>& request, ViewController* presenting)
{
    if (!presenting)
        return;
    presentPopup(
        build(Screens::carpool.chooseTripType, QString(), AppColors::white(), response, request),
        presenting);
}

void Coordinator::showOfferTripPopupOnTop(const QList<OfferTripCodableModel>& offers)
{
    // Falls back to the first window when none is the key window. A missing window, root or top
    // screen ends the call quietly, and the offers are not kept for later.
    Window* window = Window::keyWindow();
    if (!window && !Window::windows().isEmpty())
        window = Window::windows().constFirst();
    ViewController* root = window ? window->rootViewController() : nullptr;
    if (ViewController* top = root ? root->topMostViewController() : nullptr)
        showOfferTripPopup(offers, top);
}

void Coordinator::showChooseLocationPopup(LocationType type, ViewController* presenting)
{
    if (!presenting)
        return;
    // If the presenting screen does not implement the delegate protocol, the popup still opens,
    // with a null delegate.
    presentPopup(build(Screens::maps.chooseLocationPopup, QString(), AppColors::white(), type,
                     delegateIf<ChooseLocationPopupDelegate>(presenting)),
        presenting);
}

void Coordinator::showDonePopup(DoneTypes type, ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new DonePopupVC;
    // Filled in by hand because this popup is created directly and not through a maker; both
    // fields are in place before it is presented.
    popup->type = type;
    popup->delegate = delegateIf<DonePopupVCDelegate>(presenting);
    presentPopup(popup, presenting);
}

void Coordinator::showReasonsPopup(ViewController* presenting)
{
    if (!presenting)
        return;
    presentPopup(build(Screens::trips.reasonsPopup, QString(), AppColors::white(),
                     delegateIf<ReasonsPopupVCDelegate>(presenting)),
        presenting);
}

void Coordinator::showCancelTripPopup(ViewController* presenting)
{
    if (!presenting)
        return;
    presentPopup(build(Screens::trips.cancelTripPopup, QString(), AppColors::white(),
                     delegateIf<CancelTripPopupVCDelegate>(presenting)),
        presenting);
}

void Coordinator::showRateDriverPopup(const PersonModel& person, ViewController* presenting)
{
    if (!presenting)
        return;
    presentPopup(build(Screens::trips.rateDriverPopup, QString(), AppColors::white(), person,
                     delegateIf<RateDriverPopupVCRateDelegate>(presenting)),
        presenting);
}

void Coordinator::showOfferTripPopup(
    const QList<OfferTripCodableModel>& offers, ViewController* presenting)
{
    // Offers are for captains only. A user type that was never set also fails this comparison, so
    // nothing is shown.
    if (!presenting || AppUser::shared().userType() != UserType::captain)
        return;
    // An installed hook is offered the new list first. When it returns true the offers have been
    // dealt with, and a second popup is not stacked on the first.
    if (const auto& update = Screens::prebook.updateOfferTripPopup) {
        if (update(presenting, offers))
            return;
    }
    // Base screens take an accepted offer to the ride map. Over another popup, the base
    // screen under it does: the accepted trip would otherwise open nowhere.
    QObject* taker = nullptr;
    // Starts at the presenting screen and goes down one presenter at a time, stopping at the first
    // that takes offers. If base screen A shows popup B and the offers come up over B, B fails the
    // test, A passes, and A becomes the taker. If none passes, the popup is built with a null
    // taker.
    for (ViewController* vc = presenting; vc && !taker; vc = vc->presentingViewController())
        taker = delegateIf<OfferTripPopupVCDelegate>(vc);
    ViewController* popup
        = build(Screens::prebook.offerTripPopup, QString(), AppColors::white(), offers, taker);
    // The style has to be set before present, which takes only the popup and the animation flag
    // here.
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presenting->present(popup, true);
}
