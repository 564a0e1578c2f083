#include "app/Coordinator.h"

#include "app/AppDelegate.h"
#include "app/Helper.h"
#include "app/SplashViewController.h"
#include "app/core/AppConstants.h"
#include "auth/LoginVC.h"
#include "auth/UploadIdentityVC.h"
#include "auth/VerifyUserVC.h"
#include "auth/core/AppUser.h"
#include "carpool/ChooseTripTypeVC.h"
#include "carpool/CreatCarpoolingTripVC.h"
#include "carpool/PassengerReservationsVC.h"
#include "carpool/ReviewTripDetailsVC.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "cars/CarsViewController.h"
#include "cars/PickCarPopupVC.h"
#include "chat/ChatVC.h"
#include "chat/core/ChatPresenter.h"
#include "home/PassengerHomeVC.h"
#include "maps/AddressesVC.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/Dispatch.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "prebook/OfferTripPopupVC.h"
#include "prebook/PassengerOffersVC.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "profile/ContactusVC.h"
#include "profile/EditProfileVC.h"
#include "profile/FaqsVC.h"
#include "profile/MoreVC.h"
#include "profile/NotificationsVC.h"
#include "profile/PersonalProfileVC.h"
#include "profile/ProfileTabVC.h"
#include "profile/TermsViewController.h"
#include "profile/UserPreferencesVC.h"
#include "rides/DriverHomeVC.h"
#include "rides/DriverRequestsVC.h"
#include "rides/RequestUberTripVC.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapVC.h"
#include "rides/core/TripManager.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/AddTourReservationVC.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideDetailsVC.h"
#include "tourism/TourismAreasVC.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/DriverTripsVC.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/ReasonsPopupVC.h"
#include "trips/ReviewsVC.h"
#include "trips/TripDetailsVC.h"
#include "ui/AppColors.h"
#include "ui/DonePopupVC.h"
#include "ui/Localization.h"
#include "ui/PdfVC.h"
#include "ui/Toast.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/ReferralCodeVC.h"
#include "wallet/WalletVC.h"

#include <QPointer>
#include <QUrl>

namespace {
template <typename... Ts> bool isOneOf(const ViewController* screen)
{
    return (... || (qobject_cast<const Ts*>(screen) != nullptr));
}

Window* firstWindow()
{
    const QList<Window*> all = Window::windows();
    return all.isEmpty() ? nullptr : all.first();
}

void setTab(ViewController* navigation, const QString& titleKey, const QString& image,
    const QString& selectedImage)
{
    navigation->setTabBarItem(
        TabBarItem { L(titleKey), ImageAssets::icon(image), ImageAssets::icon(selectedImage) });
}

NavigationController* tab(ViewController* screen, const QString& titleKey, const QString& image)
{
    auto* navigation = new NavigationController(screen);
    setTab(navigation, titleKey, image, image + QStringLiteral("_selected"));
    return navigation;
}

TabBarController* makeTabBar(const QList<ViewController*>& tabs)
{
    auto* tabBar = new TabBarController;
    tabBar->setViewControllers(tabs);
    tabBar->tabBar()->setBackgroundColor(AppColors::white());
    return tabBar;
}
} // namespace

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
    window->setRootViewController(new NavigationController(new LoginVC(Qt::transparent)));
    window->makeKeyAndVisible();
}

void Coordinator::setRoot(ViewController* root, TransitionType type, TransitionSubtype subtype)
{
    Q_UNUSED(subtype); // the window's transitions carry their direction
    Window* window = firstWindow();
    if (!window) {
        delete root;
        return;
    }
    if (ViewController* current = window->rootViewController()) {
        if (current->presentedViewController())
            current->dismiss(false);
    }
    window->setRootViewController(root,
        type == TransitionType::fade ? Window::RootTransition::Fade
                                     : Window::RootTransition::MoveInFromLeft,
        500);
    window->makeKeyAndVisible();
    window->show();
}

TabBarController* Coordinator::makeCaptainTabBar()
{
    return makeTabBar({
        tab(new DriverHomeVC(AppColors::background()), QStringLiteral("home_tab"),
            QStringLiteral("home")),
        tab(new DriverTripsVC(L(QStringLiteral("trips_tab")), AppColors::main()),
            QStringLiteral("trips_tab"), QStringLiteral("trips")),
        tab(new DriverRequestsVC(L(QStringLiteral("requests_tab")), AppColors::main()),
            QStringLiteral("requests_tab"), QStringLiteral("requests")),
        tab(new ProfileTabVC(AppColors::main()), QStringLiteral("profile_tab"),
            QStringLiteral("profile")),
        tab(new MoreVC(L(QStringLiteral("more_tab")), AppColors::main()),
            QStringLiteral("more_tab"), QStringLiteral("more")),
    });
}

TabBarController* Coordinator::makePassengerTabBar()
{
    return makeTabBar({
        tab(new PassengerHomeVC(AppColors::background()), QStringLiteral("home_tab"),
            QStringLiteral("home")),
        tab(new PassengerOffersVC(QStringLiteral("offers_tab"), AppColors::main()),
            QStringLiteral("offers_tab"), QStringLiteral("offers")),
        tab(new PassengerReservationsVC(QStringLiteral("reservations_tab"), AppColors::main()),
            QStringLiteral("reservations_tab"), QStringLiteral("reservations")),
        tab(new ProfileTabVC(AppColors::main()), QStringLiteral("profile_tab"),
            QStringLiteral("profile")),
        tab(new MoreVC(L(QStringLiteral("more_tab")), AppColors::main()),
            QStringLiteral("more_tab"), QStringLiteral("more")),
    });
}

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
    if (!type)
        user.setUserType(UserType::passenger);
    passengerTabBar();
}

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
    const std::optional<NotificationType> type = notificationType(code);
    if (!type)
        return;
    auto makeCurrent = [](UserType wanted) {
        if (AppUser::shared().userType() != wanted)
            AppUser::shared().setUserType(wanted);
    };
    switch (*type) {
    case NotificationType::general:
        if (navigationController)
            openNotifications(navigationController);
        return;
    case NotificationType::sendCurrentLocation:
        TripManager::shared().requestSingleLocation(&TripManager::shared(),
            [](QGeoCoordinate fix) { TripManager::shared().postCurrentLocation(fix); });
        return;
    case NotificationType::nearbyOffers:
        TripManager::shared().requestSingleLocation(&TripManager::shared(), [](QGeoCoordinate fix) {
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
        push(new PrebookingTripDetailsVC(*tripId), navigationController);
        return;
    case NotificationType::passengerTrip:
        makeCurrent(UserType::passenger);
        push(new TripDetailsVC(*tripId), navigationController);
        return;
    case NotificationType::captainTrip:
        makeCurrent(UserType::captain);
        push(new TripDetailsVC(*tripId), navigationController);
        return;
    case NotificationType::tripDetails:
    case NotificationType::otherTripDetails:
        push(new TripDetailsVC(*tripId), navigationController);
        return;
    case NotificationType::captainPrebooking:
        makeCurrent(UserType::captain);
        push(new PrebookingTripDetailsVC(*tripId), navigationController);
        return;
    default:
        return;
    }
}

void Coordinator::routeService(ServiceType type, NavigationController* navigationController)
{
    switch (type) {
    case ServiceType::request_ride:
        push(new RequestUberTripVC, navigationController);
        return;
    case ServiceType::request_prebooking_trip:
        push(new requestCarpoolingOrPrebookingTripVC(serviceTitle(type), AppColors::background()),
            navigationController);
        return;
    case ServiceType::request_tour_guide:
        push(new TourismAreasVC(serviceTitle(type), AppColors::main()), navigationController);
        return;
    case ServiceType::request_delivery_packages: {
        const auto& meta = AppConstants::shared().appMetaData;
        if (!meta || !meta->applicationVersion || !meta->applicationVersion->postDeliveryWhatsapp)
            return;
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
    switch (item) {
    case PersonalProfileItemType::edit_profile:
        push(new EditProfileVC(QStringLiteral("edit_profile"), colour), navigationController);
        return;
    case PersonalProfileItemType::rates:
        push(new ReviewsVC(L(QStringLiteral("rates")), colour), navigationController);
        return;
    case PersonalProfileItemType::favorites:
        push(new UserPreferencesVC(QStringLiteral("favorites"), colour), navigationController);
        return;
    case PersonalProfileItemType::identity:
        push(new UploadIdentityVC(QStringLiteral("identity"), colour), navigationController);
        return;
    case PersonalProfileItemType::verifications:
        push(new VerifyUserVC(QStringLiteral("verifications"), colour), navigationController);
        return;
    }
}

void Coordinator::routeProfileTabItem(
    ProfileTabItemType item, NavigationController* navigationController)
{
    const QColor colour = AppColors::main();
    switch (item) {
    case ProfileTabItemType::my_profile:
        push(new PersonalProfileVC(QStringLiteral("my_profile"), colour), navigationController);
        return;
    case ProfileTabItemType::manage_cars:
        push(
            new CarsViewController(QStringLiteral("car_management"), colour), navigationController);
        return;
    case ProfileTabItemType::wallet:
        push(new WalletVC(QStringLiteral("wallet"), colour), navigationController);
        return;
    case ProfileTabItemType::saved_places:
        push(new AddressesVC(QStringLiteral("saved_places"), colour), navigationController);
        return;
    case ProfileTabItemType::register_as_vondar: {
        const auto& user = AppUser::shared().userData();
        if (user && user->isTourismExpert.value_or(false)) {
            if (navigationController && navigationController->visibleViewController()) {
                const QString message = L(QStringLiteral("you_already_expert"));
                Dispatch::main([message] { showToast(ToastTheme::error, QString(), message); });
            }
            return;
        }
        push(new AddEditTourGuideVC(QStringLiteral("register_as_vondar"), colour),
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
        push(new ContactusVC(QStringLiteral("contact_us"), colour), navigationController);
        return;
    case MoreItemType::terms_and_conditions:
        push(new TermsViewController(TermsType::terms, colour), navigationController);
        return;
    case MoreItemType::obligations: {
        const auto& meta = AppConstants::shared().appMetaData;
        const auto settings = meta ? meta->currentApplicationSettings() : std::nullopt;
        if (!settings || !settings->obligationsURL)
            return;
        const QUrl url(*settings->obligationsURL, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty())
            return;
        push(new PdfVC(url, QStringLiteral("obligations")), navigationController);
        return;
    }
    case MoreItemType::about_app:
        push(new TermsViewController(TermsType::about, colour), navigationController);
        return;
    case MoreItemType::earn_from_app:
        push(new ReferralCodeVC(QStringLiteral("earn_from_app"), colour), navigationController);
        return;
    case MoreItemType::faq:
        push(new FaqsVC(QStringLiteral("faq"), colour), navigationController);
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
    if (!navigationController) {
        delete screen;
        return;
    }
    screen->setHidesBottomBarWhenPushed(true);
    navigationController->pushViewController(screen, true);
}

void Coordinator::openNotifications(NavigationController* navigationController)
{
    push(new NotificationsVC(AppColors::background()), navigationController);
}

void Coordinator::openUberMap(
    const TripDetailsCodableModel& trip, bool isDriver, NavigationController* navigationController)
{
    if (!navigationController || navigationController->viewControllers().isEmpty())
        return;
    auto* map = new UberMapVC(trip, isDriver);
    map->setHidesBottomBarWhenPushed(true);
    navigationController->setViewControllers(
        { navigationController->viewControllers().first(), map }, true);
}

void Coordinator::openTourGuideDetails(
    const TourGuideModel& guide, const AreaModel& area, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    auto* presenter = new TourGuideDetailsPresenter(guide, area);
    auto* screen = new TourGuideDetailsVC(presenter, QStringLiteral("trip_details_screen_title"));
    presenter->setParent(screen);
    push(screen, navigationController);
}

void Coordinator::openTourDateTimeSeat(
    const QVariantMap& parameters, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    auto* presenter = new TourDateTimeSeatPresenter(parameters);
    auto* screen = new TourDateTimeSeatVC(presenter, AppColors::white());
    presenter->setParent(screen);
    push(screen, navigationController);
}

void Coordinator::openChat(const ChatPartner& partner, NavigationController* navigationController)
{
    if (navigationController) {
        if (ViewController* visible = navigationController->visibleViewController())
            visible->navigationItem()->setBackBarButtonItem(new BarButtonItem(L(QString())));
    }
    if (!navigationController)
        return;
    auto* presenter = new ChatPresenter(std::make_unique<ChatRepositoryImpl>(), partner);
    auto* screen = new ChatVC(presenter);
    presenter->setParent(screen);
    presenter->view = screen;
    push(screen, navigationController);
}

void Coordinator::openChooseTripPayment(TripPaymentTypes type,
    const std::optional<CouponModel>& coupon, NavigationController* navigationController,
    ViewController* presentingPopup)
{
    auto* presenter = new TourPaymentPromoPresenter(type, coupon);
    auto* screen = new ChooseTripPaymentVC(
        AppColors::background(), QStringLiteral("trip_payment_screen_title"), presenter);
    presenter->setParent(screen);
    ViewController* visible
        = navigationController ? navigationController->visibleViewController() : nullptr;
    if (navigationController && qobject_cast<TourDateTimeSeatVC*>(visible)) {
        screen->delegate = visible;
        push(screen, navigationController);
    } else if (presentingPopup && qobject_cast<PickCarPopupVC*>(presentingPopup)) {
        screen->delegate = presentingPopup;
        if (navigationController)
            push(screen, navigationController);
        else
            delete screen; // the popup is not presented from here
    } else if (navigationController) {
        if (qobject_cast<TripDetailsVC*>(visible))
            screen->delegate = visible;
        push(screen, navigationController);
    } else if (presentingPopup) {
        screen->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
        screen->setModalPresentationStyle(
            ViewController::ModalPresentationStyle::OverCurrentContext);
        presentingPopup->present(screen, true);
    } else {
        delete screen;
    }
}

void Coordinator::openChargeTypes(const std::optional<QString>& title,
    NavigationController* navigationController, ViewController* presenting)
{
    auto* screen
        = new ChargeTypesVC(title.value_or(L(QStringLiteral("charge_button"))), AppColors::main());
    if (navigationController) {
        push(screen, navigationController);
    } else if (presenting) {
        screen->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
        screen->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
        presenting->present(screen, true);
    } else {
        delete screen;
    }
}

// --- popups

void Coordinator::presentPopup(ViewController* popup, ViewController* presenting)
{
    if (!presenting) {
        delete popup;
        return;
    }
    popup->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presenting->present(popup, true);
}

void Coordinator::showChooseLocationPopup(LocationType type, ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new ChooseLocationPopup(type);
    if (isOneOf<requestCarpoolingOrPrebookingTripVC, CreatCarpoolingTripVC, RequestUberTripVC,
            AddTourReservationVC>(presenting))
        popup->delegate = presenting;
    presentPopup(popup, presenting);
}

void Coordinator::showDonePopup(DoneTypes type, ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new DonePopupVC;
    popup->type = type;
    if (isOneOf<AddEditTourGuideVC, TourDateTimeSeatVC, ChooseTripTypeVC, ReviewTripDetailsVC,
            ReferralCodeVC>(presenting))
        popup->delegate = presenting;
    presentPopup(popup, presenting);
}

void Coordinator::showReasonsPopup(ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new ReasonsPopupVC;
    if (isOneOf<CancelTripPopupVC>(presenting))
        popup->delegate = presenting;
    presentPopup(popup, presenting);
}

void Coordinator::showCancelTripPopup(ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new CancelTripPopupVC;
    if (isOneOf<UberDriverPopupVC>(presenting))
        popup->delegate = presenting;
    presentPopup(popup, presenting);
}

void Coordinator::showRateDriverPopup(const PersonModel& person, ViewController* presenting)
{
    if (!presenting)
        return;
    auto* popup = new RateDriverPopupVC(person);
    if (isOneOf<TripDetailsVC, UberMapVC>(presenting))
        popup->delegate = presenting;
    presentPopup(popup, presenting);
}

void Coordinator::showOfferTripPopup(
    const QList<OfferTripCodableModel>& offers, ViewController* presenting)
{
    if (!presenting || AppUser::shared().userType() != UserType::captain)
        return;
    if (auto* open = qobject_cast<OfferTripPopupVC*>(presenting)) {
        open->update(offers);
        return;
    }
    auto* popup = new OfferTripPopupVC(offers);
    // Base screens take an accepted offer to the ride map.
    if (dynamic_cast<OfferTripPopupVCDelegate*>(presenting))
        popup->delegate = presenting;
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presenting->present(popup, true);
}
