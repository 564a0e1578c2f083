#pragma once

#include "app/core/PrivateTripModel.h"
#include "carpool/core/PrebookingAndCarboolingTripsModel.h"
#include "chat/core/ChatPartner.h"
#include "maps/core/LocationType.h"
#include "platform/Location.h"
#include "prebook/core/OfferTripCodableModel.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "profile/core/TermsType.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"
#include "trips/core/PersonModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class ViewController;

// The makers of every feature screen the shell opens, one group per feature. The shell
// never names a feature's screen: each feature fills its own group once at start (its
// <Feature>Screens::install), as the app installs NetHooks, and the Coordinator shows a
// PendingScreen in place of a maker left empty. A popup maker takes the screen it
// reports to (held weakly by the popup; nullptr for none). Main thread only.
struct Screens {
    // A screen made from its title (a key or a text, as its class takes it) and status colour.
    using Titled = std::function<ViewController*(const QString& title, const QColor& statusColor)>;
    using Coloured = std::function<ViewController*(const QColor& statusColor)>;
    using OfTrip = std::function<ViewController*(qint64 tripId)>;
    using Popup = std::function<ViewController*(QObject* delegate)>;

    struct Auth {
        Coloured login;
        Titled uploadIdentity;
        Titled verifyUser;
        Titled changePassword;
    };
    struct Maps {
        Titled addresses;
        std::function<ViewController*(LocationType type, QObject* delegate)> chooseLocationPopup;
        std::function<ViewController*(const std::optional<Location>& placeMark, LocationType type,
            bool isDetectingCurrentLocation, QObject* delegate)>
            mapLocationPicker;
    };
    struct Wallet {
        Titled wallet;
        Titled chargeTypes;
        Titled referralCode;
        std::function<ViewController*(
            TripPaymentTypes type, const std::optional<CouponModel>& coupon, QObject* delegate)>
            chooseTripPayment;
    };
    struct Cars {
        Titled cars;
        // The fare picker of a route request, sharing the caller's request object.
        std::function<ViewController*(const std::shared_ptr<PreboookingRequestModel>& model)>
            pickCarPopup;
        // The add-car form; delegate (an AddCarViewControllerDelegate, or nullptr) hears
        // of the stored car.
        std::function<ViewController*(
            const QString& title, const QColor& statusColor, QObject* delegate)>
            addCar;
    };
    struct Chat {
        std::function<ViewController*(const ChatPartner& partner)> chat;
    };
    struct Home {
        Coloured passengerHome;
    };
    struct Trips {
        Titled driverTrips;
        Titled reviews;
        OfTrip tripDetails;
        Popup reasonsPopup;
        Popup cancelTripPopup;
        std::function<ViewController*(const PersonModel& person, QObject* delegate)>
            rateDriverPopup;
        // The carpool trips found for a search's parameters.
        std::function<ViewController*(const QVariantMap& parameters)> carpoolingTrips;
    };
    struct Prebook {
        Titled passengerOffers;
        OfTrip prebookingTripDetails;
        std::function<ViewController*(
            const QList<OfferTripCodableModel>& offers, QObject* delegate)>
            offerTripPopup;
        // Gives the offers to screen when it is an open offer popup; false otherwise.
        std::function<bool(ViewController* screen, const QList<OfferTripCodableModel>& offers)>
            updateOfferTripPopup;
        // The date and time step of a route request, sharing the caller's request object.
        std::function<ViewController*(const std::shared_ptr<PreboookingRequestModel>& model)>
            prebookingTripDateTime;
    };
    struct Carpool {
        Titled passengerReservations;
        Titled requestCarpoolingOrPrebookingTrip;
        // The captain's carpool trip form, with his last known place as the pickup.
        std::function<ViewController*(
            const std::optional<Location>& currentDriverLocation, const QString& titleKey)>
            creatCarpoolingTrip;
        // The carpool-or-prebook choice that ends a route search.
        std::function<ViewController*(const PrebookingAndCarboolingTripsModel& response,
            const std::shared_ptr<PreboookingRequestModel>& request)>
            chooseTripType;
        // The captain adds a passenger to his trip; delegate (an
        // AddPassengerReservationDelegate, held weakly) hears of the reservation.
        std::function<ViewController*(const TripDetailsCodableModel& trip, QObject* delegate)>
            addPassengerReservation;
    };
    struct Rides {
        Coloured driverHome;
        Titled driverRequests;
        std::function<ViewController*(const std::optional<PrivateTripModel>& prefilled)>
            requestUberTrip;
        std::function<ViewController*(const TripDetailsCodableModel& trip, bool isDriver)> uberMap;
        // The ride request reopened for a pending offer (trip), or started from a device
        // position; either may be absent.
        std::function<ViewController*(const std::optional<TripDetailsCodableModel>& trip,
            const std::optional<QGeoCoordinate>& position)>
            requestUberTripFor;
    };
    struct Tourism {
        Titled tourismAreas;
        Titled addEditTourGuide;
        std::function<ViewController*(const TourGuideModel& guide, const AreaModel& area)>
            tourGuideDetails;
        std::function<ViewController*(const QVariantMap& parameters)> tourDateTimeSeat;
        // The current guide's own profile (the profile tab's "Guide profile" row).
        std::function<ViewController*()> tourGuideProfile;
    };
    struct Profile {
        Coloured profileTab;
        Titled more;
        Coloured notifications;
        Titled personalProfile;
        Titled editProfile;
        Titled userPreferences;
        Titled contactus;
        Titled faqs;
        std::function<ViewController*(TermsType type, const QColor& statusColor)> terms;
        std::function<ViewController*()> tutorials;
    };

    static Auth auth;
    static Maps maps;
    static Wallet wallet;
    static Cars cars;
    static Chat chat;
    static Home home;
    static Trips trips;
    static Prebook prebook;
    static Carpool carpool;
    static Rides rides;
    static Tourism tourism;
    static Profile profile;
};
