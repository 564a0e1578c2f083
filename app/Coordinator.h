#pragma once

#include "app/core/NotificationType.h"
#include "app/core/PrivateTripModel.h"
#include "carpool/core/PrebookingAndCarboolingTripsModel.h"
#include "chat/core/ChatPartner.h"
#include "home/core/ServiceType.h"
#include "maps/core/LocationType.h"
#include "platform/Location.h"
#include "prebook/core/OfferTripCodableModel.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "profile/core/MoreItemType.h"
#include "profile/core/PersonalProfileItemType.h"
#include "profile/core/ProfileTabItemType.h"
#include "profile/core/TermsType.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"
#include "trips/core/PersonModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/DoneTypes.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QGeoCoordinate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

class AppDelegate;
class NavigationController;
class QObject;
class TabBarController;
class ViewController;

// The one place that decides which screen comes next: window roots, the two tab bars,
// routing of notification codes and menu rows, and the screens and popups that several
// screens open. Static members only; main thread only.
class Coordinator {
public:
    enum class TransitionType { moveIn, fade };
    enum class TransitionSubtype { fromLeft, fromTop };

    // The app's delegate when the app runs with its own AppDelegate; nullptr otherwise.
    static AppDelegate* appDelegate();

    // --- window roots
    static void setSplashRoot();
    static void setLoginRoot();
    static void setRoot(ViewController* root, TransitionType type, TransitionSubtype subtype);
    static void captainTabBar();
    static void passengerTabBar();
    static void setHomeRoot();
    static void setTutorialsRoot();
    static void switchUserMode();

    // --- routing by code or row
    static void routeNotification(
        std::optional<qint64> tripId, qint64 code, NavigationController* navigationController);
    static void routeService(ServiceType type, NavigationController* navigationController);
    static void routePersonalProfileItem(
        PersonalProfileItemType item, NavigationController* navigationController);
    static void routeProfileTabItem(
        ProfileTabItemType item, NavigationController* navigationController);
    static void routeMoreItem(MoreItemType item, NavigationController* navigationController);

    // --- pushed screens
    static void openNotifications(NavigationController* navigationController);
    static void openUberMap(const TripDetailsCodableModel& trip, bool isDriver,
        NavigationController* navigationController);
    static void openTripDetails(qint64 tripId, NavigationController* navigationController);
    static void openPrebookingTripDetails(
        qint64 tripId, NavigationController* navigationController);
    static void openRequestUberTrip(const std::optional<PrivateTripModel>& prefilled,
        NavigationController* navigationController);
    static void openTerms(TermsType type, NavigationController* navigationController);
    static void openChangePassword(
        const QString& title, NavigationController* navigationController);
    // The ride request reopened for a pending offer (trip), or started from a device
    // position; either may be absent.
    static void openRideRequest(const std::optional<TripDetailsCodableModel>& trip,
        const std::optional<QGeoCoordinate>& position, NavigationController* navigationController);
    static void openCarpoolingTrips(
        const QVariantMap& parameters, NavigationController* navigationController);
    static void openCreatCarpoolingTrip(const std::optional<Location>& currentDriverLocation,
        const QString& titleKey, NavigationController* navigationController);
    // delegate (an AddPassengerReservationDelegate, held weakly) hears of the reservation.
    static void openAddPassengerReservation(const TripDetailsCodableModel& trip, QObject* delegate,
        NavigationController* navigationController);
    // delegate (an AddCarViewControllerDelegate, or nullptr) hears of the stored car.
    static void openAddCar(
        const QString& title, QObject* delegate, NavigationController* navigationController);
    // Pushed as it is, over the screen that asked (delegate hears of the place).
    static void openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
        bool isDetectingCurrentLocation, QObject* delegate,
        NavigationController* navigationController);
    static void openTourGuideDetails(const TourGuideModel& guide, const AreaModel& area,
        NavigationController* navigationController);
    static void openTourGuideProfile(NavigationController* navigationController);
    static void openTourDateTimeSeat(
        const QVariantMap& parameters, NavigationController* navigationController);
    static void openChat(const ChatPartner& partner, NavigationController* navigationController);
    static void openChooseTripPayment(TripPaymentTypes type,
        const std::optional<CouponModel>& coupon, NavigationController* navigationController,
        ViewController* presentingPopup);
    static void openChargeTypes(const std::optional<QString>& title,
        NavigationController* navigationController, ViewController* presenting);

    // --- popups (nothing happens without a presenting screen)
    static void showChooseLocationPopup(LocationType type, ViewController* presenting);
    static void showDonePopup(DoneTypes type, ViewController* presenting);
    static void showReasonsPopup(ViewController* presenting);
    static void showCancelTripPopup(ViewController* presenting);
    static void showRateDriverPopup(const PersonModel& person, ViewController* presenting);
    static void showOfferTripPopup(
        const QList<OfferTripCodableModel>& offers, ViewController* presenting);
    // The steps of a route request, sharing the caller's request object.
    static void showPickCarPopup(
        const std::shared_ptr<PreboookingRequestModel>& model, ViewController* presenting);
    static void showPrebookingTripDateTime(
        const std::shared_ptr<PreboookingRequestModel>& model, ViewController* presenting);
    // The carpool-or-prebook choice that ends a route search.
    static void showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
        const std::shared_ptr<PreboookingRequestModel>& request, ViewController* presenting);
    // The same over whatever is on top of the key window (else the first window).
    static void showOfferTripPopupOnTop(const QList<OfferTripCodableModel>& offers);

    // The two tab bars, built but not installed (what captainTabBar and
    // passengerTabBar install).
    static TabBarController* makeCaptainTabBar();
    static TabBarController* makePassengerTabBar();

private:
    static void push(ViewController* screen, NavigationController* navigationController);
    static void presentPopup(ViewController* popup, ViewController* presenting);
    static void installTabBar(TabBarController* tabBar);
};
