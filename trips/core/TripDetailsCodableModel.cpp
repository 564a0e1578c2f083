/*
 * Converts the full trip record from and to JSON, then derives from it the analytics properties,
 * the person to rate and the bill rows. The static rules at the end decide which trip actions are
 * hidden; they take ids as arguments instead of reading a record, so they can be asked without
 * one. Most of them go through the small status helpers below, which settle what an absent or
 * unlisted id means, and several also depend on the user type held by the shared AppUser. The same
 * ids can therefore give a different answer after the user type changes.
 */
#include "trips/core/TripDetailsCodableModel.h"

#include "auth/core/AppUser.h"
#include "net/JsonReader.h"
#include "net/Parameters.h"
#include "trips/core/ReservationStatus.h"
#include "trips/core/TripDate.h"
#include "trips/core/TripStatuses.h"
#include "trips/core/TripTypes.h"

namespace {
// Wraps a present value and turns an absent one into an invalid QVariant, which
// passengersAnalyticsProperties() relies on to skip a key.
template <typename T> QVariant optional(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

// Repacks a map as the argument type mergeParameters() takes. Entries are copied unfiltered, so an
// invalid QVariant goes in as well.
ParameterChanges changes(const QVariantMap& part)
{
    ParameterChanges out;
    for (auto it = part.cbegin(); it != part.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// The rules use both this and isPassenger(), often negated. "Not a captain" and "not a passenger"
// are different tests for a user type that is neither, so one can't be swapped for the other.
bool isCaptain()
{
    return AppUser::shared().userType() == UserType::captain;
}

bool isPassenger()
{
    return AppUser::shared().userType() == UserType::passenger;
}

// The status the rules read: absent is pending, an id outside 1 to 7 is none.
std::optional<TripStatuses> status(std::optional<qint64> statusId)
{
    return TripStatuses::fromRawValue(statusId.value_or(TripStatuses::pending));
}

// An absent id matches pending, while an unlisted id such as 9 matches nothing. Rules that show an
// element only for a wanted status therefore hide it for an unlisted one.
bool is(std::optional<qint64> statusId, TripStatuses::Case wanted)
{
    const std::optional<TripStatuses> s = status(statusId);
    return s && *s == wanted;
}

// The viewer's reservation is accepted (absent counts as pending).
bool accepted(std::optional<qint64> reservationStatusId)
{
    return reservationStatusId.value_or(static_cast<qint64>(ReservationStatus::pending))
        == static_cast<qint64>(ReservationStatus::accepted);
}
} // namespace

std::optional<TripDetailsCodableModel> TripDetailsCodableModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripDetailsCodableModel out;
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    // Nested records are parsed by their own types through the same reader, so a bad value inside
    // one is also caught by the single check at the end.
    out.tripCostCalculatorResponse
        = r.model<TripCostCalculatorResponse>(QStringLiteral("TripCostCalculatorResponse"));
    out.prebookingOffer = r.model<PrebookingOffer>(QStringLiteral("PrebookingOffer"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.tripTypeName = r.string(QStringLiteral("TripTypeName"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.driverInstructions = r.model<DriverInstructions>(QStringLiteral("DriverInstructions"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.tripStatusNameLT = r.string(QStringLiteral("TripStatusNameLT"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.startDateTime = r.string(QStringLiteral("StartDateTime"));
    out.reservationForDrivers
        = r.list<ReservationForDrivers>(QStringLiteral("ReservationForDrivers"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.tripCar = r.model<TripCar>(QStringLiteral("TripCar"));
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.endDateTime = r.string(QStringLiteral("EndDateTime"));
    out.prebookingOffers = r.list<PrebookingOffer>(QStringLiteral("PrebookingOffers"));
    // The key without a suffix holds the English name; the LT name has its own key. The trip
    // type's plain name follows the same key pattern, though its field has no EN ending.
    out.tripStatusNameEN = r.string(QStringLiteral("TripStatusName"));
    out.tourismExpert = r.model<TripTourismExpertModel>(QStringLiteral("TourismExpert"));
    out.tripTypeNameLT = r.string(QStringLiteral("TripTypeNameLT"));
    out.driver = r.model<TripDriverModel>(QStringLiteral("Driver"));
    out.tripDescription = r.string(QStringLiteral("Description"));
    out.availableSeat = r.integer64(QStringLiteral("AvailableSeat"));
    out.isThreePassengersInBack = r.boolean(QStringLiteral("IsThreePassengersInBack"));
    out.isRatedByPassenger = r.boolean(QStringLiteral("RatedByPassenger"));
    // The viewer's own reservation comes under "Reservation", apart from the
    // "ReservationForDrivers" list. Both use the same record type, which lets billRows() treat
    // them alike.
    out.passengerReservation = r.model<ReservationForDrivers>(QStringLiteral("Reservation"));
    out.arrivedDate = r.string(QStringLiteral("ArrivedDate"));
    out.isDriverArrived = r.boolean(QStringLiteral("IsDriverArrived"));
    out.arrivedLatitude = r.number(QStringLiteral("ArrivedLatitude"));
    out.arrivedLongitude = r.number(QStringLiteral("ArrivedLongitude"));
    out.tripStatusColor = r.string(QStringLiteral("TripStatusColor"));
    out.fromToRoute = r.string(QStringLiteral("FromToRoute"));
    out.driverToPassengerRoute = r.string(QStringLiteral("DriverToPassengerRoute"));
    out.isPassengerAddCompliant = r.boolean(QStringLiteral("IsPassengerAddCompliant"));
    out.carCategoryId = r.integer64(QStringLiteral("CarCategoryId"));
    out.requestTaxInvoice = r.model<RequestTaxInvoice>(QStringLiteral("RequestTaxInvoice"));
    // Checked once, after the last read. A new field must be read above this line, or its failure
    // would go unnoticed.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Mirrors the keys of fromJson(). A field added to only one of the two is lost when a record is
// written and read back.
QJsonObject TripDetailsCodableModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("TripCostCalculatorResponse"), tripCostCalculatorResponse);
    w.put(QStringLiteral("PrebookingOffer"), prebookingOffer);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("TripTypeName"), tripTypeName);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("DriverInstructions"), driverInstructions);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("TripStatusNameLT"), tripStatusNameLT);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("StartDateTime"), startDateTime);
    w.put(QStringLiteral("ReservationForDrivers"), reservationForDrivers);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("TripCar"), tripCar);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("EndDateTime"), endDateTime);
    w.put(QStringLiteral("PrebookingOffers"), prebookingOffers);
    w.put(QStringLiteral("TripStatusName"), tripStatusNameEN);
    w.put(QStringLiteral("TourismExpert"), tourismExpert);
    w.put(QStringLiteral("TripTypeNameLT"), tripTypeNameLT);
    w.put(QStringLiteral("Driver"), driver);
    w.put(QStringLiteral("Description"), tripDescription);
    w.put(QStringLiteral("AvailableSeat"), availableSeat);
    w.put(QStringLiteral("IsThreePassengersInBack"), isThreePassengersInBack);
    w.put(QStringLiteral("RatedByPassenger"), isRatedByPassenger);
    w.put(QStringLiteral("Reservation"), passengerReservation);
    w.put(QStringLiteral("ArrivedDate"), arrivedDate);
    w.put(QStringLiteral("IsDriverArrived"), isDriverArrived);
    w.put(QStringLiteral("ArrivedLatitude"), arrivedLatitude);
    w.put(QStringLiteral("ArrivedLongitude"), arrivedLongitude);
    w.put(QStringLiteral("TripStatusColor"), tripStatusColor);
    w.put(QStringLiteral("FromToRoute"), fromToRoute);
    w.put(QStringLiteral("DriverToPassengerRoute"), driverToPassengerRoute);
    w.put(QStringLiteral("IsPassengerAddCompliant"), isPassengerAddCompliant);
    w.put(QStringLiteral("CarCategoryId"), carCategoryId);
    w.put(QStringLiteral("RequestTaxInvoice"), requestTaxInvoice);
    return w.result();
}

// Builds the trip part first, then lays the car, captain and passenger parts over it. The view
// flag decides where the two people come from: the signed-in user fills the viewer's own side and
// the trip record fills the other.
QVariantMap TripDetailsCodableModel::analyticsProperties(bool isCaptainView) const
{
    QVariantMap trip;
    trip.insert(QStringLiteral("StartDateTime"),
        startDateTime ? QVariant(TripDate::display(*startDateTime)) : QVariant());
    trip.insert(QStringLiteral("FromCaption"), optional(fromCaption));
    trip.insert(QStringLiteral("ToCaption"), optional(toCaption));
    // The end date is formatted only when there is a start date. Without one, the server's text is
    // passed on as it came, with its "T" and any fraction.
    if (startDateTime)
        trip.insert(QStringLiteral("EndDateTime"),
            endDateTime ? QVariant(TripDate::display(*endDateTime)) : QVariant());
    else
        trip.insert(QStringLiteral("EndDateTime"), optional(endDateTime));
    // Unlike the other trip values, the cost is never absent: a missing cost block and a missing
    // real cost both give 0.
    const double cost
        = tripCostCalculatorResponse ? tripCostCalculatorResponse->realCost.value_or(0.0) : 0.0;
    trip.insert(QStringLiteral("RealCost"), cost);
    // The name sent by the server wins. Without it the title comes from the type id, and with an
    // absent or unknown id the value stays invalid.
    QVariant type;
    if (tripTypeNameLT)
        type = *tripTypeNameLT;
    else if (const std::optional<TripTypes> known
        = tripTypeId ? TripTypes::fromRawValue(*tripTypeId) : std::nullopt)
        type = known->title();
    trip.insert(QStringLiteral("TripType"), type);

    const QVariantMap car = tripCar ? tripCar->analyticsProperties() : QVariantMap();
    // Bound by reference to the shared user's data, which may be empty; both branches test it
    // before use and fall back to an empty map.
    const std::optional<UserModel>& user = AppUser::shared().userData();
    QVariantMap captain;
    QVariantMap passengers;
    if (isCaptainView) {
        captain = user ? user->toDriverDictionary() : QVariantMap();
        // The captain's view can list several passengers with numbered keys, while the passenger's
        // view describes just the signed-in user.
        passengers = passengersAnalyticsProperties();
    } else {
        captain = driver ? driver->analyticsProperties() : QVariantMap();
        passengers = user ? user->toPassengerDictionary() : QVariantMap();
    }

    // The earlier result is the second argument each time, so the parts build up step by step.
    Parameters merged = mergeParameters(changes(car), trip);
    merged = mergeParameters(changes(captain), merged);
    return mergeParameters(changes(passengers), merged);
}

QVariantMap TripDetailsCodableModel::passengersAnalyticsProperties() const
{
    QVariantMap out;
    if (!reservationForDrivers)
        return out;
    int index = 0;
    for (const ReservationForDrivers& reservation : *reservationForDrivers) {
        // Counted for each reservation, even one with missing values, so a number always means a
        // position in the list. If the second passenger has no email, "PassengerEmail2" is left
        // out and the third still gets "PassengerEmail3".
        const QString i = QString::number(++index);
        const auto add = [&](const QString& key, const QVariant& value) {
            if (value.isValid())
                out.insert(key + i, value);
        };
        add(QStringLiteral("ReservationId"), optional(reservation.id));
        add(QStringLiteral("PassengerId"), optional(reservation.passengerId));
        add(QStringLiteral("PassengerName"), optional(reservation.passengerName));
        add(QStringLiteral("PassengerEmail"), optional(reservation.passengerEmail));
        add(QStringLiteral("PassengerPhoneKey"), optional(reservation.passengerPhoneKey));
        add(QStringLiteral("PassengerPhoneNumber"), optional(reservation.passengerPhoneNumber));
    }
    return out;
}

std::optional<PersonModel> TripDetailsCodableModel::personToRate() const
{
    // The id is required because the person carries it as the reservation being rated. An own
    // reservation without an id does not end the search; control goes on to the list below.
    if (driver && passengerReservation && passengerReservation->id) {
        PersonModel person;
        person.id = driver->id;
        person.reservationId = *passengerReservation->id;
        person.profilePhoto = driver->profilePhoto;
        person.userName = driver->name;
        person.totalRate = driver->totalRate;
        person.tripsCount = driver->totalCount;
        person.isRateDriver = true;
        person.phoneKey = driver->phoneKey;
        person.phoneNumber = driver->phoneNumber;
        person.email = driver->email;
        return person;
    }
    // The emptiness test must come before first(), which needs a non-empty list. Later
    // reservations are not tried if the first has no passenger info.
    if (reservationForDrivers && !reservationForDrivers->isEmpty())
        return reservationForDrivers->first().passengerInfo();
    return std::nullopt;
}

QList<PriceModel> TripDetailsCodableModel::billRows(bool isCaptainView) const
{
    if (!tripCostCalculatorResponse)
        return {};
    // The rows need one reservation's payment data: the captain's bill takes the first in the
    // list, the passenger's takes the viewer's own.
    std::optional<ReservationForDrivers> reservation;
    if (isCaptainView) {
        if (reservationForDrivers && !reservationForDrivers->isEmpty())
            reservation = reservationForDrivers->first();
    } else {
        reservation = passengerReservation;
    }
    if (!reservation)
        return {};
    return tripCostCalculatorResponse->passengerRows(reservation->paymentRow());
}

// Only prebooking and tourism trips can be open requests, so an absent type gives false.
bool TripDetailsCodableModel::isOpenPrebookingRequest(
    std::optional<qint64> typeId, std::optional<qint64> statusId)
{
    if (!typeId || (*typeId != TripTypes::prebookingTrip && *typeId != TripTypes::tourismTour))
        return false;
    // An unlisted status counts as open here, but an absent one does not, since it is read as
    // pending and pending is not in the list.
    const std::optional<TripStatuses> s = status(statusId);
    return !s || *s == TripStatuses::canceledWithoutReservation || *s == TripStatuses::created
        || *s == TripStatuses::canceledByPassenger;
}

bool TripDetailsCodableModel::isCancelButtonHidden(std::optional<qint64> typeId,
    std::optional<qint64> statusId, std::optional<qint64> viewerReservationStatusId)
{
    // Only here an unlisted status counts as created.
    const TripStatuses s = status(statusId).value_or(TripStatuses(TripStatuses::created));
    // The two request types can be cancelled while pending or created, by either side. A private
    // trip can be cancelled only while pending, so an unlisted status, taken as created, shows the
    // button for the first group and hides it for private trips.
    switch (TripTypes::ruleType(typeId)) {
    case TripTypes::prebookingTrip:
    case TripTypes::tourismTour:
        return !(s == TripStatuses::pending || s == TripStatuses::created);
    case TripTypes::privateTrip:
        return s != TripStatuses::pending;
    case TripTypes::carpooling:
        break;
    }
    // Only carpooling gets this far, and here the user type matters. A captain needs just a
    // pending trip.
    if (isCaptain())
        return s != TripStatuses::pending;
    // Anyone else also needs an accepted reservation. An absent reservation status counts as
    // pending, so the button is hidden then.
    return !(s == TripStatuses::pending && accepted(viewerReservationStatusId));
}

bool TripDetailsCodableModel::isContactHidden(
    std::optional<qint64> statusId, std::optional<qint64> viewerReservationStatusId)
{
    // Contact is offered from acceptance until the ride ends: the trip must be pending or started.
    // A captain never gets it through this rule.
    const bool running = is(statusId, TripStatuses::pending) || is(statusId, TripStatuses::started);
    return !(!isCaptain() && running && accepted(viewerReservationStatusId));
}

bool TripDetailsCodableModel::isAddPassengerButtonHidden(
    std::optional<qint64> typeId, std::optional<qint64> statusId)
{
    // Tested by exclusion: an absent type and any id other than the three named ones pass as
    // carpooling.
    const bool carpool = !typeId
        || (*typeId != TripTypes::privateTrip && *typeId != TripTypes::prebookingTrip
            && *typeId != TripTypes::tourismTour);
    return !(isCaptain() && is(statusId, TripStatuses::pending) && carpool);
}

// Differs from isStartButtonHidden() only in the arrival flag, so at most one of the two buttons
// shows. For a captain with a pending trip, arrival false shows this one and arrival true replaces
// it with start.
bool TripDetailsCodableModel::isArrivedButtonHidden(
    std::optional<qint64> statusId, bool isDriverArrived)
{
    return !(!isPassenger() && is(statusId, TripStatuses::pending) && !isDriverArrived);
}

bool TripDetailsCodableModel::isStartButtonHidden(
    std::optional<qint64> statusId, bool isDriverArrived)
{
    return !(!isPassenger() && is(statusId, TripStatuses::pending) && isDriverArrived);
}

// The last step of the captain's sequence: once the status moves from pending to started, the
// arrived and start buttons hide and this one shows.
bool TripDetailsCodableModel::isFinishButtonHidden(std::optional<qint64> statusId)
{
    return !(!isPassenger() && is(statusId, TripStatuses::started));
}

// One rule serves two buttons, so the caller must pass the flag that belongs to the button it is
// asking about.
bool TripDetailsCodableModel::isFeedbackButtonHidden(std::optional<qint64> statusId, bool done)
{
    return !(!isCaptain() && is(statusId, TripStatuses::finished) && !done);
}

bool TripDetailsCodableModel::isTrackButtonHidden(
    std::optional<qint64> typeId, std::optional<qint64> statusId)
{
    // A private trip can be tracked while still pending, before it starts. Other types, and an
    // absent one, can be tracked only once started.
    if (typeId && *typeId == TripTypes::privateTrip)
        return !(is(statusId, TripStatuses::pending) || is(statusId, TripStatuses::started));
    return !is(statusId, TripStatuses::started);
}

// The same test as the feedback rule without its done flag, so the invoice stays available after
// rating.
bool TripDetailsCodableModel::isTaxInvoiceHidden(std::optional<qint64> statusId)
{
    return !(!isCaptain() && is(statusId, TripStatuses::finished));
}

// The parameters are unnamed because none affects the answer.
bool TripDetailsCodableModel::isPaymentViewHidden(
    std::optional<qint64>, std::optional<qint64>, std::optional<qint64>, std::optional<qint64>)
{
    return true;
}
