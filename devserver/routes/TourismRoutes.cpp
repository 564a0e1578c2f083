#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// A whole-number query value; nothing when it is missing or not a number.
std::optional<qint64> queryId(const DevCall& call, const QString& key)
{
    bool ok = false;
    const qint64 value = call.query.queryItemValue(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

bool isWhole(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// The keys and types of a tour booking; the first wrong one, if any.
std::optional<QString> badReservationKey(const QJsonObject& body)
{
    for (const char* key : { "FromLatitude", "FromLongitude" }) {
        if (!body.value(QLatin1String(key)).isDouble())
            return QString::fromLatin1(key);
    }
    for (const char* key : { "TourismExpertUserId", "SeatCount" }) {
        if (!isWhole(body.value(QLatin1String(key))))
            return QString::fromLatin1(key);
    }
    for (const char* key : { "StartFrom", "StartDate" }) {
        if (!body.value(QLatin1String(key)).isString())
            return QString::fromLatin1(key);
    }
    if (!body.value("PaymentType").isBool())
        return QStringLiteral("PaymentType");
    if (body.contains("Coupon") && !body.value("Coupon").isString())
        return QStringLiteral("Coupon");
    if (!body.value("TourismRoutes").isArray())
        return QStringLiteral("TourismRoutes");
    for (const QJsonValue& id : body.value("TourismRoutes").toArray()) {
        if (!isWhole(id))
            return QStringLiteral("TourismRoutes");
    }
    return std::nullopt;
}

// A tourism trip (type 4) for the booking, with the caller's reservation.
QJsonObject tourTrip(
    DevState& state, const DevCall& call, const QJsonObject& guide, const QDateTime& start)
{
    const QJsonObject& body = call.body;
    qint64 tripId = 3000;
    for (const QJsonObject& trip : state.trips.all())
        tripId = qMax(tripId, trip.value("TripId").toInteger() + 1);
    const QJsonObject passenger = state.userJson(*call.userId);
    const qint64 reservationId = state.trips.nextReservationId();
    QJsonArray stops;
    for (const QJsonValue& id : body.value("TourismRoutes").toArray()) {
        const std::optional<QJsonObject> place = state.tourism.place(id.toInteger());
        if (!place)
            continue;
        stops.append(QJsonObject { { "Id", reservationId * 10 + stops.size() + 1 },
            { "ReservationId", reservationId }, { "TourismRouteId", place->value("Id") },
            { "TourismRouteName", place->value("Name") },
            { "TourismRouteNameLT", place->value("NameLT") },
            { "TourismRouteDescription", place->value("Description") },
            { "TourismRouteDescriptionLT", place->value("DescriptionLT") },
            { "TourismRouteImage", place->value("Image") }, { "Price", place->value("Price") },
            { "Latitude", place->value("Latitude") }, { "Longitude", place->value("Longitude") },
            { "CreationDate", "2026-12-31T10:00:00" } });
    }
    const QString startText = start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    QJsonObject reservation { { "Id", reservationId }, { "TripId", tripId },
        { "PassengerId", *call.userId }, { "PassengerName", passenger.value("Name") },
        { "PassengerPhoneKey", passenger.value("PhoneKey") },
        { "PassengerPhoneNumber", passenger.value("PhoneNumber") }, { "StatusId", 1 },
        { "SeatCount", body.value("SeatCount") }, { "PaymentType", body.value("PaymentType") },
        { "ReservationTourismRoutes", stops } };
    if (body.contains("Coupon"))
        reservation.insert("Coupon", body.value("Coupon"));
    const QJsonObject profile = state.userJson(int(guide.value("UserId").toInteger()))
                                    .value("TourismExpertProfile")
                                    .toObject();
    QJsonArray languages;
    for (const QJsonValue& l : profile.value("TourismExpertLanguagesData").toArray()) {
        languages.append(QJsonObject { { "Id", l.toObject().value("Id") },
            { "LanguageId", l.toObject().value("Id") },
            { "LanguageName", l.toObject().value("LanguageName") },
            { "LanguageNameLT", l.toObject().value("LanguageNameLT") },
            { "LanguageIcon", l.toObject().value("LanguageIcon") },
            { "TourismExpertId", guide.value("Id") } });
    }
    const QJsonObject expert { { "Id", guide.value("Id") }, { "UserId", guide.value("UserId") },
        { "TourismExpertLanguagesData", languages }, { "IsRequestAccepted", true },
        { "Bio", guide.value("Bio") }, { "IsActive", true },
        { "YearsOfExperienceCount", guide.value("YearsOfExperienceCount") },
        { "HourCost", guide.value("HourCost") } };
    QJsonObject trip { { "TripId", tripId }, { "TripTypeId", 4 },
        { "TripTypeName", "Tourism tour" }, { "TripTypeNameLT", "جولة سياحية" },
        { "TripStatusId", 1 }, { "TripStatusName", "Pending" },
        { "TripStatusNameLT", "قيد الانتظار" }, { "StartDateTime", startText },
        { "CreationDate", QDateTime::currentDateTimeUtc().toString(Qt::ISODate) },
        { "FromCaption", body.value("StartFrom") }, { "FromLatitude", body.value("FromLatitude") },
        { "FromLongitude", body.value("FromLongitude") }, { "AvailableSeat", 0 },
        { "PaymentType", body.value("PaymentType") }, { "TourismExpert", expert },
        { "ReservationForDrivers", QJsonArray { reservation } } };
    if (guide.contains("Car"))
        trip.insert("TripCar", guide.value("Car"));
    return trip;
}

} // namespace

void addTourismRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "GetTouristAreas",
        [&state](DevCall&) { return DevApi::model(state.tourism.areas()); });
    api.add("GET", "GetLanguages",
        [&state](DevCall&) { return DevApi::model(state.tourism.languages()); });
    api.add("GET", "GetTourismExpertsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(state.tourism.guidesInArea(*area));
    });
    api.add("GET", "GetTourismExpertDetails", [&state](DevCall& call) {
        const std::optional<qint64> guide = queryId(call, QStringLiteral("Id"));
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!guide || !area)
            return invalidParameters();
        const std::optional<QJsonObject> details = state.tourism.guideDetails(*guide, *area);
        if (!details)
            return DevApi::error(400, 66, QStringLiteral("tourism_expert_not_available"));
        return DevApi::model(*details);
    });
    api.add("GET", "GetTourismProgramsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(state.tourism.programs(*area));
    });
    api.add("POST", "VisitTourismProgram", [&state](DevCall& call) {
        const QJsonValue id = call.body.value(QStringLiteral("TourismProgramId"));
        if (!id.isDouble() || !state.tourism.hasProgram(id.toInteger()))
            return DevApi::error(400, 48, QStringLiteral("Program not found"));
        ++state.tourism.visits[id.toInteger()];
        return DevApi::model(true);
    });
    api.add("POST", "AddTourismReservation", [&state](DevCall& call) {
        if (badReservationKey(call.body))
            return invalidParameters();
        const qint64 guideUser = call.body.value("TourismExpertUserId").toInteger();
        const std::optional<QJsonObject> guide = state.tourism.guideByUser(guideUser);
        if (!guide)
            return DevApi::error(400, 66, QStringLiteral("tourism_expert_not_available"));
        if (guideUser == *call.userId)
            return DevApi::error(
                400, 67, QStringLiteral("user_cant_make_tour_reservation_on_this_tour"));
        const QList<qint64> places = state.tourism.placesOf(guideUser);
        for (const QJsonValue& id : call.body.value("TourismRoutes").toArray()) {
            if (!places.contains(id.toInteger()))
                return invalidParameters();
        }
        QDateTime start = QDateTime::fromString(
            call.body.value("StartDate").toString(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        start.setTimeSpec(Qt::UTC);
        // Five minutes of slack for a device clock a little ahead of the server's.
        if (!start.isValid() || start < QDateTime::currentDateTimeUtc().addSecs(3600 - 300))
            return DevApi::error(400, 48, QStringLiteral("invalid_start_time_message"));
        const QString startText = start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        for (const QJsonObject& trip : state.trips.all()) {
            if (trip.value("TripTypeId").toInteger() == 4
                && trip.value("TourismExpert").toObject().value("UserId").toInteger() == guideUser
                && trip.value("StartDateTime").toString() == startText)
                return DevApi::error(400, 25, QStringLiteral("you_can_not_tour_twice"));
        }
        const QJsonObject trip = tourTrip(state, call, *guide, start);
        state.trips.put(trip);
        return DevApi::model(DevTrips::passengerView(trip, *call.userId));
    });
}
