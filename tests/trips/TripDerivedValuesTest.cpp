/*
 * Checks values that the trip models work out from their fields: whom to rate, the rows of a bill,
 * phone and car texts, preferences and booked places. Models are filled by hand or from small JSON
 * objects, with fields left absent on purpose to show what each method falls back to. Bill rows
 * are compared as whole lists, so their order counts as much as their content. Several texts
 * depend on the app language, which some tests switch midway, so checks after a switch rely on it.
 */
#include "rides/core/DriverInstructions.h"
#include "tests/trips/TripTestSupport.h"
#include "tourism/core/TourismRouteModel.h"
#include "trips/core/TripDetailsCodableModel.h"

namespace {
struct TripDerivedValues : TripRecordTest { };

// Builds an expected bill row. The title is the text key, not its translation, and the value is
// the finished text; the measure defaults to price because most rows hold an amount.
PriceModel row(const char* title, const char* value, MeasureType measure = MeasureType::price)
{
    return { QString::fromLatin1(title), QString::fromUtf8(value), measure };
}

// These hold the English words, so they match only while the app language is English. The Arabic
// payment text is checked separately.
const PriceModel wallet = row("payment_type", "Wallet", MeasureType::noMeasure);
const PriceModel cash = row("payment_type", "Cash", MeasureType::noMeasure);

TripDriverModel captain()
{
    TripDriverModel d;
    d.id = 2;
    d.name = QStringLiteral("Khalid");
    d.totalRate = 4.8;
    d.totalCount = 132;
    d.phoneKey = QStringLiteral("+966");
    d.phoneNumber = QStringLiteral("551234567");
    return d;
}

// Both ids are optional so that a test can leave one out; a missing reservation id decides several
// results below.
ReservationForDrivers reservation(std::optional<qint64> id, std::optional<qint64> passengerId)
{
    ReservationForDrivers r;
    r.id = id;
    r.passengerId = passengerId;
    r.passengerName = QStringLiteral("Sara");
    return r;
}
} // namespace

TEST_F(TripDerivedValues, PersonToRate)
{
    TripDetailsCodableModel trip;
    EXPECT_FALSE(trip.personToRate());

    // The own reservation has no id: the first reservation's passenger.
    trip.driver = captain();
    trip.passengerReservation = reservation(std::nullopt, 1);
    trip.reservationForDrivers = QList { reservation(31, 8), reservation(32, 9) };
    std::optional<PersonModel> person = trip.personToRate();
    ASSERT_TRUE(person);
    // The two ids must not be mixed up: 31 is the reservation's own id, 8 is the passenger's.
    EXPECT_EQ(person->reservationId, 31);
    EXPECT_EQ(person->id, 8);
    EXPECT_FALSE(person->isRateDriver);
    EXPECT_EQ(person->userName, QStringLiteral("Sara"));

    // An own reservation with an id: the captain.
    trip.passengerReservation = reservation(5, 1);
    // The listed reservations are still set, so this also shows that an own reservation with an id
    // goes before them.
    person = trip.personToRate();
    ASSERT_TRUE(person);
    EXPECT_TRUE(person->isRateDriver);
    EXPECT_EQ(person->reservationId, 5);
    EXPECT_EQ(person->id, 2);
    // The count comes from the captain's totalCount.
    EXPECT_EQ(person->tripsCount, 132);
    EXPECT_EQ(person->phoneNumber, QStringLiteral("551234567"));

    // Only the first reservation is looked at.
    trip.passengerReservation.reset();
    // The second reservation is complete, yet it is not used as a substitute for the first one
    // without an id.
    trip.reservationForDrivers = QList { reservation(std::nullopt, 8), reservation(32, 9) };
    EXPECT_FALSE(trip.personToRate());
    // Without a driver an own reservation does not make a captain to rate.
    trip.driver.reset();
    trip.passengerReservation = reservation(5, 1);
    // The list still begins with a reservation that has no id, so the passenger route would find
    // nobody either.
    EXPECT_FALSE(trip.personToRate());
}

TEST_F(TripDerivedValues, TripBillRowsPickTheReservationBySide)
{
    TripDetailsCodableModel trip;
    ReservationForDrivers own = reservation(5, 1);
    // True stands for cash; false or absent gives the wallet row.
    own.paymentType = true;
    trip.passengerReservation = own;
    EXPECT_TRUE(trip.billRows(false).isEmpty()); // no cost block
    EXPECT_TRUE(trip.billRows(true).isEmpty());

    trip.tripCostCalculatorResponse = TripCostCalculatorResponse {};
    // Amounts are rounded to two decimals, so 19.999 is shown as 20.00.
    trip.tripCostCalculatorResponse->realCost = 19.999;
    // The coupon adds a row in front but is not taken off the total, which stays at realCost.
    trip.tripCostCalculatorResponse->couponValue = 5;
    EXPECT_EQ(trip.billRows(false),
        (QList {
            row("copoun_discount", "5.00"), cash, row("total_price_for_passenger", "20.00") }));
    // The captain's side reads the first listed reservation, never the own one.
    EXPECT_TRUE(trip.billRows(true).isEmpty());
    // An empty list must behave like an absent one, since the captain's side reads its first
    // entry.
    trip.reservationForDrivers = QList<ReservationForDrivers> {};
    EXPECT_TRUE(trip.billRows(true).isEmpty());
    trip.reservationForDrivers = QList { reservation(31, 8) };
    // A coupon of zero gives no row. The wallet row appears because the listed reservation has no
    // payment type.
    trip.tripCostCalculatorResponse->couponValue = 0;
    EXPECT_EQ(trip.billRows(true), (QList { wallet, row("total_price_for_passenger", "20.00") }));
}

TEST_F(TripDerivedValues, CostBreakdownRows)
{
    TripCostCalculatorResponse cost;
    // The payment row is passed in by the caller and stands before the total; a default cost still
    // yields a total of 0.00.
    EXPECT_EQ(
        cost.passengerRows(wallet), (QList { wallet, row("total_price_for_passenger", "0.00") }));
    const QList<PriceModel> zero = cost.captainRows();
    // The captain's rows are kept even when they are zero, unlike the passenger's coupon row.
    ASSERT_EQ(zero.size(), 6);
    for (const PriceModel& r : zero)
        EXPECT_EQ(r.value, QStringLiteral("0.00")) << r.title.toStdString();
    // The coupon row needs a value above zero, so both values leave just the payment and the
    // total.
    for (double negative : { -3.0, 0.0 }) {
        cost.couponValue = negative;
        EXPECT_EQ(cost.passengerRows(wallet).size(), 2);
    }
    cost.airportAdditionalFees = 10;
    cost.transportAuthorityFee = 1.5;
    // 7.255 has no exact double and the nearest one lies slightly below it, so two decimals give
    // 7.25 and not 7.26.
    cost.appPercentageValue = 7.255;
    cost.vatAmount = 4;
    cost.realCostWithoutCommission = 72.5;
    // The total is this field as it stands, not a sum of the rows: 10 + 1.5 + 7.255 + 4 + 72.5
    // would be 95.255.
    cost.realCost = 85.25;
    EXPECT_EQ(cost.captainRows(),
        (QList { row("airport_or_station_fee", "10.00"), row("transport_authority_fee", "1.50"),
            row("tavro_commission", "7.25"), row("vat_tax", "4.00"),
            row("captain_net_amount", "72.50"), row("total_price_for_passenger", "85.25") }));
}

TEST_F(TripDerivedValues, ReservationBillRows)
{
    // The JSON must parse, even when it is an empty object, because the result is dereferenced at
    // once.
    const auto reservationWith
        = [](const QJsonObject& json) { return *ReservationForDrivers::fromJson(json); };
    // The row order depends on the status. A known one comes first, followed by seats and then
    // payment; without a status, or with an unknown one such as 9, payment comes before seats. The
    // total closes the list in both forms.
    const struct {
        const char* what;
        QJsonObject json;
        // A full car replaces the seat number with words, so the case with SeatCount 3 shows no 3,
        // and the row's measure changes from seats to noMeasure.
        bool fullCar;
        // Allows the coupon row, which also needs a value above zero. The price before discount
        // does not depend on it: 50 against 40 is shown with the flag off too.
        bool coupon;
        // A cancellation fee above zero takes over the bill: with a fee of 15 the total is 15.00,
        // and neither the coupon of 10 nor the earlier price of 50 is listed. With a fee of 0 the
        // total goes back to the seats cost, 20.00.
        QList<PriceModel> rows;
    } cases[] = {
        { "empty", {}, false, true,
            { wallet, row("seats_number", "0 ", MeasureType::seats),
                row("total_price_for_passenger", "0.00") } },
        { "unknown status, cash",
            { { "StatusId", 9 }, { "PaymentType", true }, { "SeatCount", 2 } }, false, true,
            { cash, row("seats_number", "2 ", MeasureType::seats),
                row("total_price_for_passenger", "0.00") } },
        { "accepted full car with coupon and discount",
            { { "StatusId", 2 }, { "SeatsCost", 40 }, { "SeatsCostWithoutCoupon", 50 },
                { "CouponValue", 10 }, { "SeatCount", 3 } },
            true, true,
            { row("reservation_status", "Accepted", MeasureType::noMeasure),
                row("seats_number", "Full car", MeasureType::noMeasure), wallet,
                row("copoun_discount", "10.00"), row("total_price_before_discount", "50.00"),
                row("total_price_for_passenger", "40.00") } },
        { "no coupon row on the captain's rows",
            { { "SeatsCost", 40 }, { "SeatsCostWithoutCoupon", 50 }, { "CouponValue", 10 } }, false,
            false,
            { wallet, row("seats_number", "0 ", MeasureType::seats),
                row("total_price_before_discount", "50.00"),
                row("total_price_for_passenger", "40.00") } },
        { "canceled with a fee",
            { { "StatusId", 4 }, { "CancelationCost", 15 }, { "CouponValue", 10 },
                { "SeatsCostWithoutCoupon", 50 } },
            false, true,
            { row("reservation_status", "Canceled", MeasureType::noMeasure),
                row("seats_number", "0 ", MeasureType::seats), wallet, row("cancel_fees", "15.00"),
                row("total_price_for_passenger", "15.00") } },
        { "canceled without a fee",
            { { "StatusId", 4 }, { "CancelationCost", 0 }, { "SeatsCost", 20 } }, false, true,
            { row("reservation_status", "Canceled", MeasureType::noMeasure),
                row("seats_number", "0 ", MeasureType::seats), wallet,
                row("total_price_for_passenger", "20.00") } },
        { "before-discount equal or against an absent cost", { { "SeatsCostWithoutCoupon", 0 } },
            false, true,
            { wallet, row("seats_number", "0 ", MeasureType::seats),
                row("total_price_for_passenger", "0.00") } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(reservationWith(c.json).billRows(c.fullCar, c.coupon), c.rows) << c.what;

    // The switch comes after the table because the rows there are written in English.
    setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(
        reservationWith({ { "PaymentType", true } }).paymentRow().value, QStringLiteral("نقدًا"));
}

TEST_F(TripDerivedValues, ReservationPersonAndPhone)
{
    ReservationForDrivers r = reservation(std::nullopt, 8);
    // A passenger id alone is not enough: without the reservation's id there is no person to
    // return.
    EXPECT_FALSE(r.passengerInfo());
    // The space between key and number stays even when both are missing, so the text is not empty.
    EXPECT_EQ(r.fullPhoneNumber(), QStringLiteral(" "));
    r.id = 31;
    r.passengerPhoneKey = QStringLiteral("+966");
    r.passengerPhoneNumber = QStringLiteral("500000000");
    EXPECT_EQ(r.fullPhoneNumber(), QStringLiteral("+966 500000000"));
    const std::optional<PersonModel> person = r.passengerInfo();
    ASSERT_TRUE(person);
    EXPECT_EQ(person->id, 8);
    EXPECT_EQ(person->reservationId, 31);
    EXPECT_FALSE(person->isRateDriver);
    EXPECT_EQ(person->phoneKey, QStringLiteral("+966"));
    // Keys in another letter case are not the record's.
    EXPECT_EQ(*ReservationForDrivers::fromJson(QJsonObject { { "seatCount", 2 }, { "id", 3 } }),
        ReservationForDrivers {});
}

TEST_F(TripDerivedValues, CarDescriptionAndCaptainPhone)
{
    TripCar car;
    // The pattern is model, space, colour, " - ", plate. Its separators stay when parts are
    // missing, which explains the two spaces here and after Camry below.
    EXPECT_EQ(car.carDescription(), QStringLiteral("  - "));
    car.carModelNameEN = QStringLiteral("Camry");
    car.carPlateNumber = QStringLiteral("ABC 1234");
    EXPECT_EQ(car.carDescription(), QStringLiteral("Camry  - ABC 1234"));
    car.carColorNameEN = QStringLiteral("White");
    EXPECT_EQ(car.carDescription(), QStringLiteral("Camry White - ABC 1234"));
    // Right to left takes only the Arabic names.
    setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(car.carDescription(), QStringLiteral("  - ABC 1234"));
    car.carModelNameLT = QStringLiteral("كامري");
    car.carColorNameLT = QStringLiteral("أبيض");
    EXPECT_EQ(car.carDescription(), QStringLiteral("كامري أبيض - ABC 1234"));
    // Back to English first, so that the Arabic names in the map cannot be put down to the
    // language setting.
    setLanguage(QStringLiteral("en"));
    // Analytics always take the Arabic names; absent ones stay empty values.
    const QVariantMap props = car.analyticsProperties();
    EXPECT_EQ(props.value("CarModelName"), QStringLiteral("كامري"));
    EXPECT_FALSE(props.value("CarCategoryName").isValid());
    // Looking up a missing key also gives an invalid value, so the size is what proves that the
    // category's key is present without a value.
    EXPECT_EQ(props.size(), 5);

    TripDriverModel driver;
    EXPECT_EQ(driver.fullPhoneNumber(), QStringLiteral(" "));
    driver.phoneKey = QStringLiteral("+966");
    EXPECT_EQ(driver.fullPhoneNumber(), QStringLiteral("+966 "));
    driver.phoneNumber = QStringLiteral("551234567");
    EXPECT_EQ(driver.fullPhoneNumber(), QStringLiteral("+966 551234567"));
}

TEST_F(TripDerivedValues, PreferencesOfferStatusAndBookedPlaces)
{
    const auto prefs = [](const QJsonObject& json) {
        return DriverInstructions::fromJson(json)->userPreferences();
    };
    const QList<UserPreferenceType> order { UserPreferenceType::travelBag,
        UserPreferenceType::smoke, UserPreferenceType::music, UserPreferenceType::charger,
        UserPreferenceType::airCondition, UserPreferenceType::speaking,
        UserPreferenceType::delivery, UserPreferenceType::wifi };
    const QList<UserPreference> none = prefs({});
    // The list has eight entries even for empty JSON, in a fixed order that the checks below index
    // by position. The assertion stops the test before the loop could read past the end.
    ASSERT_EQ(none.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(none[i].type, order[i]);
        EXPECT_FALSE(none[i].isActive);
    }
    // LikePets switches on the first entry, whose type is travelBag. A JSON null counts as not
    // set, just like an absent key.
    const QList<UserPreference> some
        = prefs({ { "LikePets", true }, { "LikeSmoking", QJsonValue() }, { "HaveWifi", true } });
    EXPECT_TRUE(some[0].isActive);
    EXPECT_FALSE(some[1].isActive);
    EXPECT_TRUE(some[7].isActive);
    EXPECT_EQ(iconName(UserPreferenceType::airCondition), QStringLiteral("air-conditiong"));
    DriverInstructions wifiOnly;
    wifiOnly.haveWifi = true;
    // Unset preferences are left out of the JSON instead of being written as false.
    EXPECT_EQ(wifiOnly.toJson(), (QJsonObject { { "HaveWifi", true } }));

    PrebookingOffer offer;
    offer.prebookingOfferStatusNameEN = QStringLiteral("Pending");
    EXPECT_EQ(offer.statusName(), QStringLiteral("Pending"));
    setLanguage(QStringLiteral("ar"));
    // There is no fallback to the English name: in Arabic a missing Arabic name gives an empty
    // text.
    EXPECT_EQ(offer.statusName(), QString());

    ReservationTourismRoutes booked;
    // The booking record has its own id, 9001, but the place must take the route's id, 501, as
    // that is what it writes back as "Id".
    booked.id = 9001;
    booked.tourismRouteId = 501;
    booked.reservationId = 31;
    booked.tourismRouteName = QStringLiteral("Masmak");
    const TourismRouteModel place = TourismRouteModel::fromReservation(booked);
    EXPECT_EQ(place.id, 501);
    EXPECT_TRUE(place.isCheckBoxHidden);
    EXPECT_FALSE(place.orderNumber);
    EXPECT_EQ(place.nameEN, QStringLiteral("Masmak"));
    // Only the id and the name are written; the hidden check box is display state and stays out.
    EXPECT_EQ(place.toJson(), (QJsonObject { { "Id", 501 }, { "Name", "Masmak" } }));
}
