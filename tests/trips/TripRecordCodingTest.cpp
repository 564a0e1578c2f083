/*
 * Checks how trip details are read from JSON and written back, using one fixture for the captain's
 * side and one for the passenger's. Full trips must survive the round trip unchanged, a single
 * wrong type at any tested depth must reject the whole trip, and absent or null values must leave
 * fields empty. The failure cases are built by withValue, which changes one spot in a valid
 * fixture, so each case differs from a readable trip in one place.
 */
#include "tests/trips/TripTestSupport.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QJsonArray>

namespace {
struct TripRecordCoding : TripRecordTest { };

// A copy of object with value put at the path (keys, or "#n" for a list element).
QJsonObject withValue(QJsonObject object, const QStringList& path, const QJsonValue& value)
{
    // The object is passed by value, so the caller's fixture stays unchanged through all
    // recursion. The path must hold at least one key; the last key replaces its value or adds it.
    if (path.size() == 1) {
        object.insert(path.first(), value);
        return object;
    }
    const QString key = path.first();
    const QString next = path.value(1);
    // For the path ReservationForDrivers, #1, PassengerName the key is the list, the index is 1
    // and the rest is PassengerName, which the recursive call sets in the second element. The
    // element must already exist.
    if (next.startsWith(u'#')) {
        QJsonArray list = object.value(key).toArray();
        const int index = next.mid(1).toInt();
        const QStringList rest = path.mid(2);
        // With nothing after the index the element itself is replaced, which is how a reservation
        // becomes the number 3.
        list[index] = rest.isEmpty() ? value : withValue(list[index].toObject(), rest, value);
        // toArray returned a separate array, so the changed list has to be stored back under its
        // key.
        object.insert(key, list);
        return object;
    }
    // A key that is missing or holds no object is read as an empty object here, so the path is
    // created as it goes down.
    object.insert(key, withValue(object.value(key).toObject(), path.mid(1), value));
    return object;
}
} // namespace

TEST_F(TripRecordCoding, RealisticTripsOfBothSidesReadEveryBlockAndWriteBackEqual)
{
    for (const QString& name :
        { QStringLiteral("captain_trip.json"), QStringLiteral("passenger_trip.json") }) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject json = fixture(name);
        // An empty object reads as an empty trip and writes back as an empty object, so without
        // this check the equality tests below could pass on nothing.
        ASSERT_FALSE(json.isEmpty());
        const std::optional<TripDetailsCodableModel> trip = TripDetailsCodableModel::fromJson(json);
        ASSERT_TRUE(trip);
        // Any key the model does not read or write shows up here as a difference, so a key added
        // to a fixture needs a field in the model as well.
        EXPECT_EQ(trip->toJson(), json);
        EXPECT_EQ(TripDetailsCodableModel::fromJson(trip->toJson()), trip);

        // Single values are checked because a round trip cannot notice two fields that are swapped
        // in the same way when reading and writing.
        EXPECT_EQ(trip->tripId, 1001);
        EXPECT_EQ(trip->tripStatusNameEN, QStringLiteral("Finished"));
        EXPECT_EQ(trip->tripDescription, QStringLiteral("Non-stop via Highway 40"));
        EXPECT_EQ(trip->isRatedByPassenger, false);
        EXPECT_EQ(trip->distinationCity, QStringLiteral("Jeddah"));
        EXPECT_EQ(trip->isPassengerAddCompliant, false);
        EXPECT_EQ(trip->tripCar->carModelNameEN, QStringLiteral("Camry"));
        EXPECT_EQ(trip->tripCar->carCategoryNameEN, QStringLiteral("Economy"));
        EXPECT_FLOAT_EQ(*trip->driver->currentLatitude, 24.75f);
        EXPECT_EQ(trip->requestTaxInvoice->status, 2);
        EXPECT_EQ(trip->tourismExpert->tourismExpertLanguagesData->first().languageNameEN,
            QStringLiteral("Arabic"));
        EXPECT_EQ(trip->prebookingOffers->first().driver->name, QStringLiteral("Khalid Al-Harbi"));
        EXPECT_EQ(trip->prebookingOffer->prebookingOfferStatusNameEN, QStringLiteral("Pending"));
        EXPECT_DOUBLE_EQ(*trip->tripCostCalculatorResponse->realCost, 85.25);
        EXPECT_EQ(trip->driverInstructions->likePets, true);
    }
    const auto captain = TripDetailsCodableModel::fromJson(fixture("captain_trip.json"));
    // The captain's trip lists the reservations of others and has no own one; the passenger's trip
    // is the reverse.
    ASSERT_EQ(captain->reservationForDrivers->size(), 2);
    EXPECT_FALSE(captain->passengerReservation);
    EXPECT_EQ(
        captain->reservationForDrivers->at(0).reservationTourismRoutes->first().tourismRouteId,
        501);
    // An empty list is kept as an empty list and not turned into an absent one, otherwise its key
    // would be lost when writing.
    EXPECT_TRUE(captain->reservationForDrivers->at(1).reservationTourismRoutes->isEmpty());
    const auto passenger = TripDetailsCodableModel::fromJson(fixture("passenger_trip.json"));
    EXPECT_FALSE(passenger->reservationForDrivers);
    EXPECT_EQ(passenger->passengerReservation->passengerId, 1);
}

TEST_F(TripRecordCoding, AWrongTypeAnywhereFailsTheWholeTrip)
{
    const QJsonObject captain = fixture("captain_trip.json");
    const QJsonObject passenger = fixture("passenger_trip.json");
    // withValue can put values but not take keys away, so the block without its status is prepared
    // by hand.
    QJsonObject invoiceWithoutStatus = passenger.value("RequestTaxInvoice").toObject();
    invoiceWithoutStatus.remove("Status");
    // Both fixtures must read well unchanged, otherwise the failures below would prove nothing
    // about the single value altered.
    ASSERT_TRUE(TripDetailsCodableModel::fromJson(captain));
    ASSERT_TRUE(TripDetailsCodableModel::fromJson(passenger));
    // The cases go from top-level fields down to list elements inside list elements. They also
    // cover a fraction in a whole-number field (2.5 seats), an object where a list belongs and a
    // nested block that lacks a required key.
    const struct {
        const char* what;
        QJsonObject trip;
    } traps[] = {
        { "TripId as text", withValue(captain, { "TripId" }, "12") },
        { "PaymentType as a number", withValue(captain, { "PaymentType" }, 1) },
        { "a bad field in the own reservation",
            withValue(passenger, { "Reservation", "SeatCount" }, 2.5) },
        { "a bad field in the second reservation",
            withValue(captain, { "ReservationForDrivers", "#1", "PassengerName" }, 5) },
        { "a reservation that is no object",
            withValue(captain, { "ReservationForDrivers", "#1" }, 3) },
        { "a bad tourism place",
            withValue(captain,
                { "ReservationForDrivers", "#0", "ReservationTourismRoutes", "#0", "Price" },
                "25") },
        { "a bad car id", withValue(captain, { "TripCar", "CarId" }, "12") },
        { "a bad captain", withValue(captain, { "Driver", "CurrentLatitude" }, "24.7") },
        { "a bad language entry",
            withValue(
                captain, { "TourismExpert", "TourismExpertLanguagesData", "#0", "Id" }, "400") },
        { "a bad offer captain",
            withValue(captain, { "PrebookingOffers", "#0", "Driver", "Name" }, false) },
        { "a bad preference", withValue(captain, { "DriverInstructions", "LikePets" }, 1) },
        { "a bad cost block",
            withValue(captain, { "TripCostCalculatorResponse", "RealCost" }, "12") },
        { "an invoice without a status",
            withValue(passenger, { "RequestTaxInvoice" }, invoiceWithoutStatus) },
        { "ReservationForDrivers not a list",
            withValue(captain, { "ReservationForDrivers" }, QJsonObject {}) },
    };
    for (const auto& trap : traps)
        EXPECT_FALSE(TripDetailsCodableModel::fromJson(trap.trip)) << trap.what;
}

TEST_F(TripRecordCoding, EmptyNullAndRenamedKeys)
{
    // Unknown keys are skipped and key names are case-sensitive: neither Id nor tripId is TripId,
    // so the trip stays empty.
    const auto empty
        = TripDetailsCodableModel::fromJson(QJsonObject { { "Id", 5 }, { "tripId", 3 } });
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, TripDetailsCodableModel {});
    EXPECT_TRUE(empty->toJson().isEmpty());

    // A whole number is accepted for a decimal field, and a null block counts as absent even for
    // the invoice, which has required keys of its own. The English status name comes from
    // TripStatusName; the key spelled like the field is ignored.
    const auto read = TripDetailsCodableModel::fromJson(QJsonObject { { "ToLatitude", 24 },
        { "TripStatusName", "Started" }, { "TripStatusNameEN", "ignored" },
        { "Driver", QJsonValue() }, { "RequestTaxInvoice", QJsonValue() } });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toLatitude, 24.0);
    EXPECT_EQ(read->tripStatusNameEN, QStringLiteral("Started"));
    EXPECT_FALSE(read->driver);

    // Empty fields are left out when writing, not written as null.
    TripDetailsCodableModel seven;
    seven.tripId = 7;
    EXPECT_EQ(seven.toJson(), (QJsonObject { { "TripId", 7 } }));

    // The nested records use shorter keys than their field names too, and here the writing side is
    // checked without a reader that could hide a mistake.
    TripCar car;
    car.carModelNameEN = QStringLiteral("Camry");
    EXPECT_EQ(car.toJson(), (QJsonObject { { "CarModelName", "Camry" } }));
    TripDriverModel captain;
    captain.name = QStringLiteral("Khalid");
    EXPECT_EQ(captain.toJson(), (QJsonObject { { "Name", "Khalid" } }));
}

TEST_F(TripRecordCoding, TaxInvoiceRequestNeedsEveryKeyButTheAddress)
{
    const QJsonObject full { { "Id", 5 }, { "TripId", 1001 }, { "UserId", 1 },
        { "CreationDate", "2024-03-06T09:00:00" }, { "Status", 0 } };
    const auto request = RequestTaxInvoice::fromJson(full);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->invoiceURL);
    EXPECT_EQ(request->toJson(), full);
    // Null and missing differ for this record: with Status null the request is read and its status
    // is empty, while the loop below shows that removing the key rejects the request.
    EXPECT_FALSE(RequestTaxInvoice::fromJson(withValue(full, { "Status" }, QJsonValue()))->status);
    for (const char* key : { "Id", "TripId", "UserId", "CreationDate", "Status" }) {
        QJsonObject missing = full;
        missing.remove(key);
        EXPECT_FALSE(RequestTaxInvoice::fromJson(missing)) << key;
    }
}
