#pragma once

#include "app/core/NotificationType.h"
#include "chat/core/ChatPartner.h"
#include "home/core/ServiceType.h"
#include "maps/core/LocationType.h"
#include "prebook/core/OfferTripCodableModel.h"
#include "profile/core/MoreItemType.h"
#include "profile/core/PersonalProfileItemType.h"
#include "profile/core/ProfileTabItemType.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"
#include "trips/core/PersonModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/DoneTypes.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class AppDelegate;
class NavigationController;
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
