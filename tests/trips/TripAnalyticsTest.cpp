/*
 * Checks the flat property map that a trip hands to analytics, together with the date texts that
 * go into it. A trip comes from a JSON fixture or is built by hand, analyticsProperties(true)
 * gives the captain's side and analyticsProperties(false) the passenger's, and eventProperties
 * turns the result into what is compared here. The outcome also depends on shared state that a
 * test sets first: the signed-in user in AppUser, the trip types in AppConstants, the app language
 * and the time zone.
 */
#include "app/core/AnalyticsManager.h"
#include "tests/support/TimeZoneGuard.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/core/TripDate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <ctime>

namespace {
// The device three hours east of UTC, as in Riyadh.
struct TripAnalytics : TripRecordTest {
    // POSIX zone strings count hours west of Greenwich, so the -3 means three hours ahead of UTC.
    // As a member it holds for the whole test; without it the expected hours would vary with the
    // machine.
    const TimeZoneGuard zone { "<+03>-3" };
    static UserModel signedIn()
    {
        UserModel user;
        user.id = 1;
        user.name = QStringLiteral("Noura Al-Saud");
        user.email = QStringLiteral("noura@tavro.example");
        user.phoneKey = QStringLiteral("+966");
        user.phoneNumber = QStringLiteral("500000001");
        return user;
    }
    // The fixture must parse, because the result is dereferenced straight away.
    static TripDetailsCodableModel trip(const char* name)
    {
        return *TripDetailsCodableModel::fromJson(fixture(QString::fromLatin1(name)));
    }
};
} // namespace

TEST_F(TripAnalytics, CaptainSideHoldsTripCarSignedInCaptainAndIndexedPassengers)
{
    AppUser::shared().setUserData(signedIn());
    const QVariantMap props
        = AnalyticsManager::eventProperties(trip("captain_trip.json").analyticsProperties(true));
    // The whole map is compared, so a surplus key fails as well as a missing one. Passenger keys
    // are numbered from 1 in list order. The end time shows the zone shift crossing midnight:
    // 02:05 AM on the 6th is 23:05 UTC on the 5th.
    const QVariantMap expected {
        { "StartDateTime", "05-03-2024 , 09:30 PM" },
        { "EndDateTime", "06-03-2024 , 02:05 AM" },
        { "FromCaption", "King Fahd Rd, Riyadh" },
        { "ToCaption", "Corniche, Jeddah" },
        { "RealCost", 85.25 },
        { "TripType", QStringLiteral("مشاركة") },
        { "CarCategoryName", QStringLiteral("اقتصادي") },
        { "CarTypeName", QStringLiteral("تويوتا") },
        { "CarModelName", QStringLiteral("كامري") },
        { "CarColorName", QStringLiteral("أبيض") },
        { "CarPlateNumber", "ABC 1234" },
        { "DriverId", qint64(1) },
        { "DriverName", "Noura Al-Saud" },
        { "DriverEmail", "noura@tavro.example" },
        { "DriverPhoneKey", "+966" },
        { "DriverPhone", "500000001" },
        { "ReservationId1", qint64(31) },
        { "PassengerId1", qint64(8) },
        { "PassengerName1", "Sara Al-Qahtani" },
        { "PassengerEmail1", "p8@tavro.example" },
        { "PassengerPhoneKey1", "+966" },
        { "PassengerPhoneNumber1", "500000008" },
        { "ReservationId2", qint64(32) },
        { "PassengerId2", qint64(9) },
        { "PassengerName2", "Omar Al-Zahrani" },
        { "PassengerEmail2", "p9@tavro.example" },
        { "PassengerPhoneKey2", "+966" },
        { "PassengerPhoneNumber2", "500000009" },
    };
    EXPECT_EQ(props, expected);
}

TEST_F(TripAnalytics, PassengerSideHoldsTheTripsCaptainAndTheSignedInPassenger)
{
    AppUser::shared().setUserData(signedIn());
    const QVariantMap props
        = AnalyticsManager::eventProperties(trip("passenger_trip.json").analyticsProperties(false));
    // The roles swap here: the driver keys come from the trip's own captain, and the signed-in
    // user fills passenger keys that carry no number.
    EXPECT_EQ(props.value("DriverId"), qint64(2));
    EXPECT_EQ(props.value("DriverName"), "Khalid Al-Harbi");
    EXPECT_EQ(props.value("DriverPhone"), "551234567");
    EXPECT_EQ(props.value("PassengerId"), qint64(1));
    EXPECT_EQ(props.value("PassengerName"), "Noura Al-Saud");
    EXPECT_EQ(props.value("PassengerPhone"), "500000001");
    EXPECT_FALSE(props.contains("PassengerName1"));
    // Six trip keys, five for the car, five for the captain and five for the passenger make 21.
    EXPECT_EQ(props.size(), 6 + 5 + 5 + 5);

    // Nobody signed in: only the trip, car and captain parts.
    AppUser::shared().logout();
    EXPECT_EQ(
        AnalyticsManager::eventProperties(trip("passenger_trip.json").analyticsProperties(false))
            .size(),
        6 + 5 + 5);
}

TEST_F(TripAnalytics, ArabicLayoutWritesTheDateInEgyptianArabic)
{
    setLanguage(QStringLiteral("ar"));
    // 18:30 UTC is 21:30 on the device, written as 09:30 with the Arabic evening mark. The
    // fraction after the dot plays no part.
    const QString shown = TripDate::display(QStringLiteral("2024-03-05T18:30:00.1234"));
    EXPECT_EQ(shown, QStringLiteral("٠٥-٠٣-٢٠٢٤ , ٠٩:٣٠ م"));
    // Analytics receives the same text as the reader sees, so its dates follow the app language.
    EXPECT_EQ(trip("captain_trip.json").analyticsProperties(true).value("StartDateTime"), shown);
    EXPECT_EQ(TripDate::display(QStringLiteral("2024-03-05T18:30:00"), TripDate::timePattern),
        QStringLiteral("٠٩:٣٠ م"));
}

TEST_F(TripAnalytics, DatesCutAndUnreadableDates)
{
    // Text after a dot is cut off before the date is read, and what cannot be read comes back as
    // text. 14:07 UTC becomes 05:07 PM, while "12.5.2024" is cut to "12", which is no date and is
    // returned like that.
    const struct {
        const char* server;
        const char* shown;
    } cases[] = {
        { "2024-03-05T14:07:00.5", "05-03-2024 , 05:07 PM" },
        { "2024-03-05T00:00:00", "05-03-2024 , 03:00 AM" },
        { "12.5.2024", "12" },
        { "tomorrow", "tomorrow" },
        { ".2024-03-05T14:07:00", ".2024-03-05T14:07:00" }, // a single non-empty piece
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripDate::display(QString::fromUtf8(c.server)), QString::fromUtf8(c.shown))
            << c.server;
}

TEST_F(TripAnalytics, EmptyAndPartialTrips)
{
    TripDetailsCodableModel empty;
    QVariantMap props = AnalyticsManager::eventProperties(empty.analyticsProperties(false));
    // The cost falls back to 0.0 and so survives; the other properties have no value and leave no
    // key.
    EXPECT_EQ(props, (QVariantMap { { "RealCost", 0.0 } }));

    TripDetailsCodableModel endOnly;
    // With no start time the end time goes out as the server sent it, fraction included, unlike in
    // the captain's fixture, where both are formatted.
    endOnly.endDateTime = QStringLiteral("2024-03-05T23:05:00.9");
    endOnly.tripTypeId = 4;
    AppConstants::shared().appMetaData = MetaDataModel {};
    // An entry without an id stands first, so the lookup has to pass over it to reach type 4.
    BaseNameModel noId;
    noId.nameLT = QStringLiteral("لا رقم");
    BaseNameModel tour;
    tour.id = 4;
    tour.nameEN = QStringLiteral("Tourism");
    tour.nameLT = QStringLiteral("سياحة");
    AppConstants::shared().appMetaData->tripTypes = QList<BaseNameModel> { noId, tour };
    props = AnalyticsManager::eventProperties(endOnly.analyticsProperties(true));
    EXPECT_EQ(props.value("EndDateTime"), "2024-03-05T23:05:00.9");
    EXPECT_FALSE(props.contains("StartDateTime"));
    EXPECT_EQ(props.value("TripType"), QStringLiteral("سياحة"));

    // No listed type has id 9, so the key is left out rather than sent empty.
    endOnly.tripTypeId = 9;
    EXPECT_FALSE(
        AnalyticsManager::eventProperties(endOnly.analyticsProperties(true)).contains("TripType"));

    TripDetailsCodableModel twoReservations;
    ReservationForDrivers second;
    second.passengerName = QStringLiteral("Omar");
    // The number is the position in the list: the blank first reservation adds no keys but still
    // uses up 1, which makes Omar number 2.
    twoReservations.reservationForDrivers = QList<ReservationForDrivers> { {}, second };
    EXPECT_EQ(twoReservations.passengersAnalyticsProperties(),
        (QVariantMap { { "PassengerName2", "Omar" } }));
}
