/*
 * Answers the development server's tourism calls from the shared DevState: browsing areas, guides
 * and programmes, applying as a guide, and booking a tour. addTourismRoutes binds each route to a
 * lambda that holds the state by reference, while the helpers before it check input and build the
 * JSON records. A booking passes its checks in order (shape, guide, places, start, double booking)
 * before tourTrip builds the trip and state.trips stores it, because building it already draws a
 * reservation id. An application likewise draws its ids after its last check. Pictures leave
 * through withFileAddresses, which puts the request's host before server paths.
 */
#include "devserver/DevApi.h"
#include "devserver/DevFiles.h"
#include "devserver/DevMultipart.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <functional>
#include <variant>

namespace {

// A whole-number query value; nothing when it is missing or not a number.
std::optional<qint64> queryId(const DevCall& call, const QString& key)
{
    // toLongLong reports failure for an empty string too, so a missing key and text such as "12a"
    // both end as nullopt. A plain 0 is still a value, which is why the result is an optional and
    // not a number with a special meaning.
    bool ok = false;
    const qint64 value = call.query.queryItemValue(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The sample's pictures as full addresses on this server, as a real server sends them.
QJsonValue withFileAddresses(const DevCall& call, const QJsonValue& value)
{
    // Strings are the leaves that can change. Arrays and objects below call this function again
    // for each member, so a picture path is found at whatever depth it sits, and numbers, booleans
    // and nulls fall through to the last return as they came.
    if (value.isString()) {
        const QString text = value.toString();
        if (!text.startsWith(DevFiles::prefix))
            return value;
        // The host is the one the client itself used, so the address works from where the client
        // stands, be it an emulator or another machine. The loopback address covers a request
        // without a Host header.
        QString host = QString::fromUtf8(call.request.header("Host"));
        if (host.isEmpty())
            host = QStringLiteral("127.0.0.1");
        // The two-argument arg fills both places in one pass, so a percent sign followed by a
        // digit inside the path is not taken for another placeholder.
        return QStringLiteral("http://%1%2").arg(host, text);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withFileAddresses(call, item));
        // Qt's JSON containers are values: the loop filled a new array, and the caller's array
        // stays as it was. The object branch below works on a copy for the same reason.
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withFileAddresses(call, it.value());
        return out;
    }
    return value;
}

// The one answer for malformed input in these routes: status 400 with code 48. Refusals with a
// meaning of their own, such as an unknown guide (66), build their error where they occur.
DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

// JSON has one number type, so whole numbers must be told apart by value. toInteger gives 0 for a
// fraction: 3.0 compares 3 with 3 and passes, 2.5 compares 2.5 with 0 and fails. The isDouble test
// comes first because a string would otherwise compare 0 with 0 and pass.
bool isWhole(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// The keys and types of a tour booking; the first wrong one, if any.
std::optional<QString> badReservationKey(const QJsonObject& body)
{
    // Coordinates may have fractions, so being a number is enough here; the ids and the seat count
    // in the next loop must be whole. A missing key reads as undefined and fails these type tests,
    // so no separate presence test is needed.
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
    // The coupon is the one optional key. Leaving it out is fine, but sending it as null counts as
    // present and not a string, and is refused.
    if (body.contains("Coupon") && !body.value("Coupon").isString())
        return QStringLiteral("Coupon");
    if (!body.value("TourismRoutes").isArray())
        return QStringLiteral("TourismRoutes");
    // The elements are checked as well as the array, because the booking later reads them with
    // toInteger, which would turn a string or a fraction into id 0. An empty array passes this
    // loop.
    for (const QJsonValue& id : body.value("TourismRoutes").toArray()) {
        if (!isWhole(id))
            return QStringLiteral("TourismRoutes");
    }
    return std::nullopt;
}

// The guide's car as trip records carry it: flat names, not the nested records of a profile.
QJsonObject tripCarOf(const QJsonObject& car)
{
    // toString turns a car without a picture into an empty string, so CarCategoryImage is present
    // in the record either way.
    QJsonObject out { { "CarId", car.value("Id") }, { "CarPlateNumber", car.value("PlateNumber") },
        { "CarCategoryImage", car.value("Image").toString() } };
    const std::pair<const char*, const char*> nested[]
        = { { "CarCategory", "CarCategoryName" }, { "CarModel", "CarModelName" },
              { "CarColor", "CarColorName" }, { "CarType", "CarTypeName" } };
    // Each nested record gives up to two flat keys: CarModel with Name and NameLT becomes
    // CarModelName and CarModelNameLT. A name the record lacks is left out, not sent as null, and
    // a car without the nested record at all reads as an empty object and adds nothing.
    for (const auto& [record, key] : nested) {
        const QJsonObject names = car.value(QLatin1String(record)).toObject();
        if (names.contains("Name"))
            out.insert(QLatin1String(key), names.value("Name"));
        if (names.contains("NameLT"))
            out.insert(QLatin1String(key) + QStringLiteral("LT"), names.value("NameLT"));
    }
    return out;
}

// Shared by driverOf and the DriverInstructions of tourTrip, so both places in a trip list the
// same preferences. A key added here appears in both.
const char* const preferenceKeys[] = { "LikeMusic", "LikePets", "HaveChargeMobile", "HaveWifi",
    "HaveAirCondition", "LikeSmoking", "LikeSpeaking", "DeliverPost" };

// The guide as the trip's driver, the record the trip screens read the guide from.
QJsonObject driverOf(DevState& state, const QJsonObject& guide)
{
    // The guide record holds the public side, while the contact data comes from the account of the
    // same user. The contact keys are copied when the account has them; the preferences are always
    // written, false when the guide record lacks them.
    const QJsonObject account = state.accounts.userJson(int(guide.value("UserId").toInteger()));
    QJsonObject driver { { "Id", guide.value("UserId") }, { "Name", guide.value("ExpertName") },
        { "ProfilePhoto", guide.value("ProfilePhoto").toString() },
        { "TotalRate", guide.value("Rate").toDouble() }, { "Verified", true } };
    for (const char* key : { "PhoneKey", "PhoneNumber", "Email" }) {
        if (account.contains(QLatin1String(key)))
            driver.insert(QLatin1String(key), account.value(QLatin1String(key)));
    }
    for (const char* key : preferenceKeys)
        driver.insert(QLatin1String(key), guide.value(QLatin1String(key)).toBool());
    return driver;
}

// A tourism trip (type 4) for the booking, with the caller's reservation.
QJsonObject tourTrip(
    DevState& state, const DevCall& call, const QJsonObject& guide, const QDateTime& start)
{
    const QJsonObject& body = call.body;
    // Tour ids start at 3000 and stay above every stored trip, whatever its type. With no trips,
    // or none above 2999, the result is 3000; with a highest id of 3004 it is 3005.
    qint64 tripId = 3000;
    for (const QJsonObject& trip : state.trips.all())
        tripId = qMax(tripId, trip.value("TripId").toInteger() + 1);
    const QJsonObject passenger = state.accounts.userJson(*call.userId);
    // Drawn once, since the stops, the reservation and the ids of the stops all refer to this
    // number.
    const qint64 reservationId = state.trips.nextReservationId();
    QJsonArray stops;
    double total = 0;
    std::optional<QJsonObject> last;
    // One pass builds the stops, adds up the price and remembers the last place. Places costing 50
    // and 30 give a total of 80, and the second one becomes the destination. An id listed twice
    // makes two stops and is charged twice. With an empty list the total stays 0 and last stays
    // empty.
    for (const QJsonValue& id : body.value("TourismRoutes").toArray()) {
        const std::optional<QJsonObject> place = state.tourism.place(id.toInteger());
        if (!place)
            continue;
        total += place->value("Price").toDouble();
        last = place;
        // A stop's id is built from its reservation's: reservation 52 numbers its stops 521, 522
        // and so on, using the size of the array before the append.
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
    // The total is the sum of the place prices for the whole tour; SeatCount is recorded beside it
    // and does not multiply it.
    QJsonObject reservation { { "Id", reservationId }, { "TripId", tripId },
        { "PassengerId", *call.userId }, { "PassengerName", passenger.value("Name") },
        { "PassengerPhoneKey", passenger.value("PhoneKey") },
        { "PassengerPhoneNumber", passenger.value("PhoneNumber") }, { "StatusId", 1 },
        { "SeatCount", body.value("SeatCount") }, { "PaymentType", body.value("PaymentType") },
        { "SeatsCost", total }, { "SeatsCostWithoutCoupon", total }, { "CouponValue", 0.0 },
        { "TotalPrice", total }, { "ReservationTourismRoutes", stops } };
    if (body.contains("Coupon"))
        reservation.insert("Coupon", body.value("Coupon"));
    // The languages are read from the guide's account profile, where they are kept as full
    // records, and rewritten in the shape a trip uses. An account without that profile gives an
    // empty list.
    const QJsonObject profile = state.accounts.userJson(int(guide.value("UserId").toInteger()))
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
    // AvailableSeat is 0 because the tour belongs to the one reservation made with it:
    // addReservation in the trip routes refuses a seat count above AvailableSeat, so nobody else
    // can join. The same total fills the cost record and the reservation, and the two must agree.
    QJsonObject trip { { "TripId", tripId }, { "TripTypeId", 4 },
        { "TripTypeName", "Tourism tour" }, { "TripTypeNameLT", "جولة سياحية" },
        { "TripStatusId", 1 }, { "TripStatusName", "Pending" },
        { "TripStatusNameLT", "قيد الانتظار" }, { "TripStatusColor", "#FFCA28" },
        { "StartDateTime", startText },
        { "CreationDate", QDateTime::currentDateTimeUtc().toString(Qt::ISODate) },
        { "FromCaption", body.value("StartFrom") }, { "FromLatitude", body.value("FromLatitude") },
        { "FromLongitude", body.value("FromLongitude") }, { "AvailableSeat", 0 },
        { "PaymentType", body.value("PaymentType") }, { "TourismExpert", expert },
        { "Driver", driverOf(state, guide) },
        { "TripCostCalculatorResponse",
            QJsonObject { { "RealCost", total }, { "RealCostWithoutCommission", total },
                { "AppPercentageValue", 0.0 }, { "VatAmount", 0.0 },
                { "TransportAuthorityFee", 0.0 }, { "AirportAdditionalFees", 0.0 },
                { "CouponValue", 0.0 } } },
        { "ReservationForDrivers", QJsonArray { reservation } } };
    QJsonObject instructions;
    for (const char* key : preferenceKeys)
        instructions.insert(QLatin1String(key), guide.value(QLatin1String(key)).toBool());
    trip.insert("DriverInstructions", instructions);
    // The tour ends at its last place; its name is the places visited.
    if (last) {
        trip.insert("ToCaption", last->value("Name"));
        trip.insert("ToLatitude", last->value("Latitude"));
        trip.insert("ToLongitude", last->value("Longitude"));
        QStringList names;
        for (const QJsonValue& stop : stops)
            names.append(stop.toObject().value("TourismRouteName").toString());
        trip.insert("Description", names.join(QStringLiteral(", ")));
    }
    // The area of the last place stands for both source and destination city. Without a place, or
    // with an area that is not known, both keys stay out of the trip.
    if (const std::optional<QJsonObject> area
        = last ? state.tourism.area(last->value("TouristAreaId").toInteger()) : std::nullopt) {
        trip.insert("SourceCity", area->value("Name"));
        trip.insert("DistinationCity", area->value("Name"));
    }
    if (guide.value("Car").isObject())
        trip.insert("TripCar", tripCarOf(guide.value("Car").toObject()));
    return trip;
}

// The ids of a comma-joined list, each known to lookup; nothing for an empty list, a
// piece that is no whole number or an unknown id.
std::optional<QList<QJsonObject>> knownIds(
    const QString& text, const std::function<std::optional<QJsonObject>(qint64)>& lookup)
{
    // One bad piece refuses the whole list, so the caller never gets part of it. "1, 2" is
    // accepted because pieces are trimmed. An empty text splits into one empty piece, which is no
    // number, and "1,2," fails on its last piece in the same way.
    QList<QJsonObject> out;
    for (const QString& piece : text.split(u',')) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        const std::optional<QJsonObject> found = ok ? lookup(id) : std::nullopt;
        if (!found)
            return std::nullopt;
        out.append(*found);
    }
    return out.isEmpty() ? std::nullopt : std::optional<QList<QJsonObject>>(out);
}

// The guide profile an application asks for, or the refusal.
std::variant<QJsonObject, DevReply> applicationProfile(DevState& state, const DevCall& call)
{
    const std::optional<QList<DevMultipart::Part>> parts = DevMultipart::parts(call.request);
    if (!parts)
        return invalidParameters();
    // Parts are gathered by name before anything is judged, so their order in the request does not
    // matter. If a name comes twice, the later part replaces the earlier one, for the licence as
    // for the texts.
    QHash<QByteArray, QString> texts;
    std::optional<DevMultipart::Part> licence;
    for (const DevMultipart::Part& part : *parts) {
        if (part.name == "GuideLicence")
            licence = part;
        else
            texts.insert(part.name, QString::fromUtf8(part.body));
    }
    // Presence is what counts here: an empty Bio passes, whereas empty id lists and numbers are
    // caught by the parsing further down.
    for (const char* key : { "TourismExpertAreas", "TourismExpertLanguages", "Bio",
             "YearsOfExperienceCount", "HourCost", "TourismProgram" }) {
        if (!texts.contains(key))
            return invalidParameters();
    }
    // The licence has to come as a file, so a plain form field of that name, without a file name,
    // is refused.
    if (!licence || !licence->hasFileName || licence->fileName.isEmpty())
        return invalidParameters();
    bool yearsOk = false;
    bool costOk = false;
    const qint64 years = texts.value("YearsOfExperienceCount").toLongLong(&yearsOk);
    const double cost = texts.value("HourCost").toDouble(&costOk);
    if (!yearsOk || !costOk)
        return invalidParameters();
    const std::optional<QList<QJsonObject>> areas = knownIds(
        texts.value("TourismExpertAreas"), [&state](qint64 id) { return state.tourism.area(id); });
    const std::optional<QList<QJsonObject>> languages
        = knownIds(texts.value("TourismExpertLanguages"),
            [&state](qint64 id) { return state.tourism.language(id); });
    if (!areas || !languages)
        return invalidParameters();

    // From here on nothing can fail. The ids are drawn and the licence is stored after the last
    // check, so a refused application leaves the state unchanged.
    const qint64 profileId = state.tourism.nextProfileId();
    QJsonArray areasData;
    for (const QJsonObject& area : *areas) {
        // The entry gets an id of its own besides TouristAreaId, and
        // UpdateTourismExpertAreaPrograms finds it by that id. Every area starts with the same
        // programme text and can be changed separately later.
        QJsonObject entry { { "Id", state.tourism.nextAreaEntryId() },
            { "TouristAreaId", area.value("Id") }, { "TourismExpertId", profileId },
            { "TourismProgram", texts.value("TourismProgram") } };
        if (area.contains("Name"))
            entry.insert("TouristAreaName", area.value("Name"));
        if (area.contains("NameLT"))
            entry.insert("TouristAreaNameLT", area.value("NameLT"));
        areasData.append(entry);
    }
    QJsonArray languagesData;
    for (const QJsonObject& language : *languages) {
        languagesData.append(QJsonObject { { "Id", language.value("Id") },
            { "LanguageName", language.value("Name") },
            { "LanguageNameLT", language.value("NameLT") },
            { "LanguageIcon", language.value("LanguageIcon") } });
    }
    // The file's bytes are kept under the user's id; the profile carries just a path made from the
    // profile id.
    state.tourism.licences.insert(*call.userId, licence->body);
    return QJsonObject { { "Id", profileId }, { "ExpertId", profileId }, { "HourCost", cost },
        { "YearsOfExperienceCount", years }, { "Bio", texts.value("Bio") },
        { "IsRequestAccepted", false }, { "IsActive", true },
        { "GuideLicence", QStringLiteral("licences/%1").arg(profileId) },
        { "TourismExpertAreas", texts.value("TourismExpertAreas") },
        { "TourismExpertAreasData", areasData }, { "TourismExpertLanguagesData", languagesData } };
}

} // namespace

// Registers the tourism routes. The lambdas keep a reference to the DevState, so it must outlive
// the api's handlers. Those that read *call.userId do so without a test and rely on it being set
// before they run.
void addTourismRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "GetTouristAreas", [&state](DevCall& call) {
        return DevApi::model(withFileAddresses(call, state.tourism.areas()));
    });
    api.add("GET", "GetLanguages", [&state](DevCall& call) {
        return DevApi::model(withFileAddresses(call, state.tourism.languages()));
    });
    api.add("GET", "GetTourismExpertsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(withFileAddresses(call, state.tourism.guidesInArea(*area)));
    });
    api.add("GET", "GetTourismExpertDetails", [&state](DevCall& call) {
        const std::optional<qint64> guide = queryId(call, QStringLiteral("Id"));
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!guide || !area)
            return invalidParameters();
        // The details depend on the pair: an unknown guide or one without details for this area
        // gives 66, while ids that do not parse have already given 48.
        const std::optional<QJsonObject> details = state.tourism.guideDetails(*guide, *area);
        if (!details)
            return DevApi::error(400, 66, QStringLiteral("tourism_expert_not_available"));
        return DevApi::model(withFileAddresses(call, *details));
    });
    api.add("GET", "GetTourismProgramsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(withFileAddresses(call, state.tourism.programs(*area)));
    });
    api.add("POST", "VisitTourismProgram", [&state](DevCall& call) {
        const QJsonValue id = call.body.value(QStringLiteral("TourismProgramId"));
        if (!id.isDouble() || !state.tourism.hasProgram(id.toInteger()))
            return DevApi::error(400, 48, QStringLiteral("Program not found"));
        // The programme is checked first, so no counter appears for an unknown id. Repeated visits
        // by one caller each add one.
        ++state.tourism.visits[id.toInteger()];
        return DevApi::model(true);
    });
    api.add("POST", "AddTourismExpert", [&state](DevCall& call) {
        // Tested before applicationProfile, which draws ids and replaces the stored licence when
        // it succeeds; a second application must not get that far.
        const std::optional<DevUser> caller = state.accounts.user(*call.userId);
        if (caller && caller->profile.value("IsTourismExpert").toBool())
            return DevApi::error(400, 21, QStringLiteral("you_already_expert"));
        std::variant<QJsonObject, DevReply> profile = applicationProfile(state, call);
        if (DevReply* refused = std::get_if<DevReply>(&profile))
            return *refused;
        // The flag is set together with the profile, although the profile still says
        // IsRequestAccepted false. It is this flag that makes the next application fail with 21.
        state.accounts.updateProfile(*call.userId,
            QJsonObject { { "IsTourismExpert", true },
                { "TourismExpertProfile", std::get<QJsonObject>(profile) } });
        return DevApi::model(state.accounts.userJson(*call.userId));
    });
    api.add("POST", "UpdateTourismExpertAreaPrograms", [&state](DevCall& call) {
        const QJsonValue id = call.body.value("Id");
        const QJsonValue text = call.body.value("TourismProgram");
        if (!isWhole(id) || !text.isString())
            return invalidParameters();
        // Only the caller's own area entry changes.
        QJsonObject profile
            = state.accounts.userJson(*call.userId).value("TourismExpertProfile").toObject();
        // These are copies, so the change has to travel back outwards: entry into areas, areas
        // into profile, profile into the account. Leaving out one step would lose the new text. A
        // caller with no guide profile gets an empty list and ends at the error below the loop.
        QJsonArray areas = profile.value("TourismExpertAreasData").toArray();
        for (qsizetype i = 0; i < areas.size(); ++i) {
            QJsonObject entry = areas.at(i).toObject();
            if (entry.value("Id").toInteger() != id.toInteger())
                continue;
            entry.insert("TourismProgram", text);
            areas.replace(i, entry);
            profile.insert("TourismExpertAreasData", areas);
            state.accounts.updateProfile(
                *call.userId, QJsonObject { { "TourismExpertProfile", profile } });
            return DevApi::model(true);
        }
        return DevApi::error(400, 48, QStringLiteral("Area programme not found"));
    });
    api.add("POST", "AddTourismReservation", [&state](DevCall& call) {
        // The shape is checked before any value is read, since the conversions below would quietly
        // turn wrong types into 0 or empty text.
        if (badReservationKey(call.body))
            return invalidParameters();
        const qint64 guideUser = call.body.value("TourismExpertUserId").toInteger();
        const std::optional<QJsonObject> guide = state.tourism.guideByUser(guideUser);
        if (!guide)
            return DevApi::error(400, 66, QStringLiteral("tourism_expert_not_available"));
        if (guideUser == *call.userId)
            return DevApi::error(
                400, 67, QStringLiteral("user_cant_make_tour_reservation_on_this_tour"));
        // Each place must be one this guide offers. That also means tourTrip gets ids taken from
        // the guide's own list.
        const QList<qint64> places = state.tourism.placesOf(guideUser);
        for (const QJsonValue& id : call.body.value("TourismRoutes").toArray()) {
            if (!places.contains(id.toInteger()))
                return invalidParameters();
        }
        QDateTime start = QDateTime::fromString(
            call.body.value("StartDate").toString(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        // The parsed text is taken as local time at first. This keeps the digits and reads them as
        // UTC; without it, a server three hours ahead of UTC would see 12:00 as 09:00 UTC. The
        // limit below is 3300 seconds: at 10:00:00 a start of 10:55:00 is accepted and 10:54:59 is
        // not.
        start.setTimeSpec(Qt::UTC);
        // Five minutes of slack for a device clock a little ahead of the server's.
        if (!start.isValid() || start < state.now().addSecs(3600 - 300))
            return DevApi::error(400, 48, QStringLiteral("invalid_start_time_message"));
        // Written in the same format tourTrip uses for StartDateTime, so comparing texts compares
        // moments to the second. Changing one format without the other would let double bookings
        // through.
        const QString startText = start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        for (const QJsonObject& trip : state.trips.all()) {
            if (trip.value("TripTypeId").toInteger() == 4
                && trip.value("TourismExpert").toObject().value("UserId").toInteger() == guideUser
                && trip.value("StartDateTime").toString() == startText)
                return DevApi::error(400, 25, QStringLiteral("you_can_not_tour_twice"));
        }
        // Addresses are completed before storing, so the stored trip carries the host of the
        // booking request and later reads need no conversion.
        const QJsonObject trip
            = withFileAddresses(call, tourTrip(state, call, *guide, start)).toObject();
        state.trips.put(trip);
        return DevApi::model(DevTrips::passengerView(trip, *call.userId));
    });
}
