/*
 * Checks route objects against the exact requests they must produce. The main test holds a table
 * in which each row pairs a built route with its expected path, method, parameter keys and header
 * names, and one loop builds and compares them. That loop looks at keys but not at parameter
 * values; a second test covers values by comparing whole URLs and one JSON body. The last test
 * checks the mapping between key enums and their texts in both directions. The fixture tests set
 * the origin before building, because the expected URLs start with it.
 */
#include "net/AddTourimsResrvationParamsConstants.h"
#include "net/AddressEndPoints.h"
#include "net/AuthenticationRoutes.h"
#include "net/ChatParamterConstant.h"
#include "net/ChatRoutes.h"
#include "net/ConsultationRoutes.h"
#include "net/DriverCarRoutes.h"
#include "net/DriverTripRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/PackageRoutes.h"
#include "net/ParamterConstant.h"
#include "net/PassengerTripRoutes.h"
#include "net/PayoutRoutes.h"
#include "net/PrebookingTripRoutes.h"
#include "net/TourRoutes.h"
#include "net/TripRoutes.h"
#include "net/UberRoutes.h"
#include "net/UserRoutes.h"
#include "net/VextaRoutes.h"
#include "net/WalletRoutes.h"
#include "tests/net/NetTestSupport.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <memory>

namespace {
using enum HTTPMethod;

// Header lists by enum, in the order they must be added.
const char CKA[] = "Content-Type tavro-key Authorization";
// The loop joins the header names with spaces and compares the whole string, so CAK and CKA are
// different expectations although they name the same three headers. A route that adds its headers
// in another order fails.
const char CAK[] = "Content-Type Authorization tavro-key";
// Used by the trip, offer, prebooking and car rows, where Content-Type comes last.
const char KAC[] = "tavro-key Authorization Content-Type";
// For the chat rows. The names must match in full, so a tavro-key header on a chat request is a
// failure.
const char AC[] = "Authorization Content-Type";
// For the sign-in and metadata rows. Authorization must be absent here even though the test sets a
// token.
const char CK[] = "Content-Type tavro-key";

// One route with the request it must give. The table fills the fields by position, so a new field
// belongs at the end with a default, as multipart has; otherwise the values in the existing rows
// would shift.
struct Row {
    // Held through the base class, so that routes of different enums can share one array; path()
    // still reaches the concrete type.
    std::shared_ptr<const URLRequestBuilder> route;
    const char* path;
    HTTPMethod method;
    // The text "" differs from "-": it stands for a dictionary that exists but has no entries.
    // Keys are separated by spaces, so a key containing a space could not be written here.
    const char* keys; // query keys in query order (GET) or body keys (POST); "-": no dictionary
    const char* headers;
    bool multipart = false;
};

// Moves a route of concrete type R to the heap and returns it as its base class. The object is
// created as R, so its overrides are kept, where copying it into a base-class value would cut them
// off. R is deduced from the argument, which keeps the table rows short.
template <typename R> std::shared_ptr<const URLRequestBuilder> r(R route)
{
    return std::make_shared<R>(std::move(route));
}

// A passed-through dictionary.
const Parameters given { { QStringLiteral("Given"), 1 } };

// The path alone is not unique: CancelReservation, DeleteAccount, AcceptOrRejectReservation and
// Users/Verify each occur under two enums, so a failure trace may fit two rows.
QString describe(const Row& row)
{
    return QString::fromLatin1(row.path);
}

// Returns the decoded parameter names in the order they have in the URL, repeats included. A URL
// ending in ?Password=a&PhoneNumber=b gives Password, PhoneNumber; one without a question mark
// gives an empty list.
QStringList queryKeys(const QByteArray& url)
{
    QStringList keys;
    const int q = url.indexOf('?');
    if (q < 0)
        return keys;
    // Splitting comes before decoding, because an escaped & or = would otherwise be taken for a
    // separator.
    for (const QByteArray& pair : url.mid(q + 1).split('&'))
        keys << QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(pair.indexOf('='))));
    return keys;
}
} // namespace

class RouteTable : public NetTest { };

TEST_F(RouteTable, EveryCaseOfEveryEnum)
{
    setOrigin(QStringLiteral("https://api.example"));
    setToken(QStringLiteral("tok"));
    // Keys are listed in the order the query has them, which is ascending by character code, with
    // capitals before small letters: SendVcodeByWhatsapp comes before phone, and CancelReasonId
    // before reservationID. The path is the text sent to the server and can differ from the
    // function name: sendMessage goes to AddChat, and CancelMyOfferTripForDriver goes to
    // CancelOfferTrip while CancelMyOfferTripForPassenger goes to CancelMyOfferTrip. Rows built
    // from the shared dictionary show that it reaches the request; ResendPhoneVerification adds
    // its own key beside it.
    const Row rows[] = {
        // AuthenticationRoutes
        { r(AuthenticationRoutes::verifyOtpAndResetPassword(given)), "verifyOtpAndResetPassword",
            POST, "Given", CK },
        { r(AuthenticationRoutes::forgetPassword("0501")), "forgetPassword", GET, "PhoneNumber",
            CK },
        { r(AuthenticationRoutes::register_(given)), "Users/Register", POST, "Given", CK },
        { r(AuthenticationRoutes::verify("0501", "1234")), "Users/Verify", GET, "PhoneNumber Vcode",
            CK },
        { r(AuthenticationRoutes::ResendPhoneVerification(given, true)), "ResendPhoneVerification",
            GET, "Given SendVcodeByWhatsapp", CK },
        { r(AuthenticationRoutes::Login("0501", "pw")), "Users/Login", GET, "Password PhoneNumber",
            CK },
        // UserRoutes
        { r(UserRoutes::editPreferences(given)), "EditPreferences", POST, "Given", CKA },
        { r(UserRoutes::contactUs(given)), "ContactUs", POST, "Given", CKA },
        { r(UserRoutes::getAllRates(2)), "getAllRates", GET, "Page", CKA },
        { r(UserRoutes::updateProfile(given)), "updateProfile", POST, "Given", CKA },
        { r(UserRoutes::changeUserPhoto(given)), "changeUserPhoto", POST, "Given", CKA },
        { r(UserRoutes::verifyEmail("77")), "VerifyEmail", GET, "vcode", CKA },
        { r(UserRoutes::requestUserPhoneVerification("0501", false)),
            "RequestUserPhoneVerification", GET, "SendVcodeByWhatsapp phone", CKA },
        { r(UserRoutes::verify("0501", "1234")), "Users/Verify", GET, "PhoneNumber Vcode", CKA },
        { r(UserRoutes::changePassword(given)), "changePassword", POST, "Given", CKA },
        { r(UserRoutes::GetAllNotification(1)), "GetAllNotification", GET, "Page", CKA },
        { r(UserRoutes::VerifyDeeplinkCode(given)), "VerifyDeeplinkCode", GET, "Given", CKA },
        { r(UserRoutes::addDeviceToken(given)), "users/AddToken", POST, "Given", CKA },
        { r(UserRoutes::getUserByPhone("501")), "GetUserByPhone", GET, "PhoneNumber", CKA },
        { r(UserRoutes::GetUserProfile()), "Users/GetUserProfile", GET, "-", CKA },
        { r(UserRoutes::DeleteAccount()), "DeleteAccount", GET, "-", CKA },
        { r(UserRoutes::Logout()), "Logout", GET, "-", CKA },
        { r(UserRoutes::getRateSummary()), "getRateSummary", GET, "-", CKA },
        { r(UserRoutes::RequestEmailVerification()), "RequestEmailVerification", GET, "-", CKA },
        { r(UserRoutes::uploadIdentityImage()), "uploadIdentityImage", POST, "-", CKA, true },
        // MetaDataRoutes
        { r(MetaDataRoutes::getFAQs()), "getFAQs", GET, "-", CK },
        { r(MetaDataRoutes::getBanks()), "getBanks", GET, "-", CK },
        { r(MetaDataRoutes::getTermAndConditions()), "getTermAndConditions", GET, "-", CK },
        { r(MetaDataRoutes::AboutApplication()), "AboutApplication", GET, "-", CK },
        { r(MetaDataRoutes::getCarMetaData()), "getCarMetaData", GET, "-", CK },
        { r(MetaDataRoutes::GetAirportsAndZoones()), "GetAirportsAndZoones", GET, "-", CK },
        { r(MetaDataRoutes::getTutorials()), "getTutorials", GET, "-", CK },
        { r(MetaDataRoutes::GetCities()), "GetCities", GET, "-", CK },
        { r(MetaDataRoutes::metaData()), "MetaData/GetAll", GET, "-", CK },
        { r(MetaDataRoutes::getCityNames()), "getCityNames", GET, "-", CK },
        // AddressEndPoints
        { r(AddressEndPoints::addOrUpdateUserAddress(given)), "addOrUpdateUserAddress", POST,
            "Given", CAK },
        { r(AddressEndPoints::deleteUserAddress(12)), "deleteUserAddress", GET, "Id", CAK },
        { r(AddressEndPoints::getUserAddresses()), "getUserAddresses", GET, "-", CAK },
        // TripRoutes
        { r(TripRoutes::getDriverTripDetails(5)), "getDriverTripDetails", GET, "tripId", KAC },
        { r(TripRoutes::getTripDetailsForPassenger(5)), "getTripDetailsForPassenger", GET, "tripId",
            KAC },
        { r(TripRoutes::calculateTripCost(given)), "TripCostCalculator", POST, "Given", KAC },
        { r(TripRoutes::rateADriver(given)), "RateADriver", POST, "Given", KAC },
        { r(TripRoutes::rateAPassenger(given)), "RateAPassenger", POST, "Given", KAC },
        { r(TripRoutes::updateTripStatus(5, 3, 24.7, 46.7)), "updateTripStatus", GET,
            "latitude longitude statusId tripId", KAC },
        { r(TripRoutes::getCurrentLocationForDriver(5, 9)), "GetCurrentLocationForDriver", GET,
            "DriverId TripId", KAC },
        { r(TripRoutes::addRequestTaxInvoiceForPassenger(5)), "AddRequestTaxInvoiceForPassenger",
            POST, "TripId", KAC },
        { r(TripRoutes::CheckTavroCoupon("SAVE")), "CheckTavroCoupon", GET, "Coupon", KAC },
        { r(TripRoutes::getCurrentStartedTripForPassenger()), "getCurrentStartedTripForPassenger",
            GET, "-", KAC },
        { r(TripRoutes::getCurrentStartedTripForDriver()), "getCurrentStartedTripForDriver", GET,
            "-", KAC },
        // DriverTripRoutes
        { r(DriverTripRoutes::getDriverCurrentTrip(1)), "getDriverCurrentTrip", GET, "Page", KAC },
        { r(DriverTripRoutes::getDriverPreviousTrip(1)), "getDriverPreviousTrip", GET, "Page",
            KAC },
        { r(DriverTripRoutes::AcceptOrRejectReservation(9, false)), "AcceptOrRejectReservation",
            GET, "isAccept reservationID", KAC },
        { r(DriverTripRoutes::getReservationsBYTripID(5)), "getReservationsBYTripID", GET, "tripId",
            KAC },
        { r(DriverTripRoutes::AddTrip(given)), "AddTrip", POST, "Given", KAC },
        { r(DriverTripRoutes::ArrivedToPickUpPoint(5, 24.7, 46.7)), "ArrivedToPickUpPoint", GET,
            "ArrivedLatitude ArrivedLongitude TripId", KAC },
        { r(DriverTripRoutes::AddReservationForNewUser(given)), "AddReservationForNewUser", POST,
            "Given", KAC },
        // PassengerTripRoutes
        { r(PassengerTripRoutes::findTrip(given)), "findTrip", POST, "Given", KAC },
        { r(PassengerTripRoutes::getPassengerCurrentRides(1)), "getPassengerCurrentRides", GET,
            "Page", KAC },
        { r(PassengerTripRoutes::getPassengerPreviousRides(1)), "getPassengerPreviousRides", GET,
            "Page", KAC },
        { r(PassengerTripRoutes::CancelReservation(4, 2)), "CancelReservation", GET,
            "CancelReasonId reservationID", KAC },
        { r(PassengerTripRoutes::AddTripComplaint(given)), "AddTripComplaint", POST, "Given", KAC },
        { r(PassengerTripRoutes::addReservation(given)), "addReservation", POST, "Given", KAC },
        // UberRoutes
        { r(UberRoutes::CancelMyOfferTripForPassenger(8)), "CancelMyOfferTrip", GET, "OfferTripId",
            KAC },
        { r(UberRoutes::AddOfferTrip(given)), "AddOfferTrip", POST, "Given", KAC },
        { r(UberRoutes::AcceptOfferTrip(8, 3)), "AcceptOfferTrip", GET, "CarId OfferTripId", KAC },
        { r(UberRoutes::CancelMyOfferTripForDriver(8)), "CancelOfferTrip", GET, "OfferTripId",
            KAC },
        { r(UberRoutes::CancelReservationForPassenger(4, 2)), "CancelReservation", GET,
            "CancelReasonId reservationID", KAC },
        { r(UberRoutes::RejectOfferTrip(8)), "RejectOfferTrip", GET, "OfferTripId", KAC },
        { r(UberRoutes::GetMyOfferTrip()), "GetMyOfferTrip", GET, "-", KAC },
        // VextaRoutes
        { r(VextaRoutes::ReservePlace(given)), "ReservePlace", POST, "Given", CKA },
        { r(VextaRoutes::EnableAcceptOfferTrips(true)), "EnableAcceptOfferTrips", GET,
            "AcceptOfferTrips", CKA },
        { r(VextaRoutes::addCurrentLocation(given)), "addCurrentLocation", GET, "Given", CKA },
        { r(VextaRoutes::GetArroundMeOfferTrips(given)), "GetArroundMeOfferTrips", GET, "Given",
            CKA },
        { r(VextaRoutes::GetReservedPlace()), "GetReservedPlace", GET, "-", CKA },
        { r(VextaRoutes::RemoveReservedPlace()), "RemoveReservedPlace", GET, "-", CKA },
        { r(VextaRoutes::checkDriverStartedTrip()), "checkDriverStartedTrip", GET, "-", CKA },
        // PrebookingTripRoutes
        { r(PrebookingTripRoutes::getPricingPlans(24.7, 46.7)), "getPricingPlans", GET,
            "CurrentLatitude CurrentLongitude", KAC },
        { r(PrebookingTripRoutes::getPrebookingTripOrCarboolingTrips(given)),
            "GetPrebookingTripOrCarboolingTrips", POST, "Given", KAC },
        { r(PrebookingTripRoutes::addPrebookingTrip(given)), "AddPrebookingTrip", POST, "Given",
            KAC },
        { r(PrebookingTripRoutes::getPrebookingTripDetails(6)), "GetPrebookingTripDetails", GET,
            "PrebookingTripId", KAC },
        { r(PrebookingTripRoutes::getCurrentPrebookingTrips(1)), "GetCurrentPrebookingTrips", GET,
            "Page", KAC },
        { r(PrebookingTripRoutes::getPreviousPrebookingTrips(1)), "GetPreviousPrebookingTrips", GET,
            "Page", KAC },
        { r(PrebookingTripRoutes::cancelPrebookingTrip(6)), "cancelPrebookingTrip", GET,
            "PrebookingTripId", KAC },
        { r(PrebookingTripRoutes::acceptPrebookingOffer(given)), "AcceptPrebookingOffer", GET,
            "Given", KAC },
        { r(PrebookingTripRoutes::rejectPrebookingOfferByPassenger(7)),
            "RejectPrebookingOfferByPassenger", GET, "PrebookingOfferId", KAC },
        { r(PrebookingTripRoutes::getPricingPlansWithEstimateCost(given)),
            "GetPricingPlansWithEstimateCost", POST, "Given", KAC },
        { r(PrebookingTripRoutes::GetPrebookingTripsForDriver(given)),
            "GetPrebookingTripsForDriver", POST, "Given", KAC },
        { r(PrebookingTripRoutes::AddPrebookingOffer(given)), "AddPrebookingOffer", POST, "Given",
            KAC },
        { r(PrebookingTripRoutes::PrebookingOfferCostCalculator(given)),
            "PrebookingOfferCostCalculator", POST, "Given", KAC },
        { r(PrebookingTripRoutes::DeleteMyPrebookingOffer(7)), "DeleteMyPrebookingOffer", GET,
            "PrebookingOfferId", KAC },
        { r(PrebookingTripRoutes::AddWaitingTrip(given)), "AddWaitingTrip", POST, "Given", KAC },
        // WalletRoutes
        { r(WalletRoutes::GetAllTransactions(1)), "GetAllTransactions", GET, "Page", CKA },
        { r(WalletRoutes::AddWithdrawalRequest(given)), "AddWithdrawalRequest", POST, "Given",
            CKA },
        { r(WalletRoutes::AddTransaction("4111")), "AddTransaction", GET, "CardNumber", CKA },
        { r(WalletRoutes::AddCoupon("SAVE")), "AddCoupon", GET, "Coupon", CKA },
        { r(WalletRoutes::WithdrawReferralPoints()), "WithdrawReferralPoints", GET, "-", CKA },
        // PayoutRoutes
        { r(PayoutRoutes::WithdrawalRequestToSTCWallet(100, "0501")),
            "WithdrawalRequestToSTCWallet", POST, "Amount PhoneNumber", CAK },
        { r(PayoutRoutes::VerifyPaymentPhoneNumber("55")), "VerifyPaymentPhoneNumber", GET, "vcode",
            CAK },
        // ConsultationRoutes
        { r(ConsultationRoutes::PayForTavro(150.5, 2)), "PayForTavro", GET, "Amount PaymentWayId",
            CKA },
        { r(ConsultationRoutes::CheckForPayementStatus("c1", 2)), "CheckForPayementStatus", GET,
            "CheckoutID PaymentWayId", CKA },
        { r(ConsultationRoutes::CancelPayementOperation("c1")), "CancelPayementOperation", POST,
            "CheckoutID", CKA },
        { r(ConsultationRoutes::DeleteAccount()), "DeleteAccount", GET, "-", CKA },
        // ChatRoutes
        { r(ChatRoutes::GetOldChatMessages(4, 10, 77)), "GetOldChatMessages", GET,
            "lastMessageId page partnerId tripId", AC },
        { r(ChatRoutes::getLastMessages(4, 10, 77)), "getLastMessages", GET,
            "lastMessageId page partnerId tripId", AC },
        { r(ChatRoutes::sendMessage(given)), "AddChat", POST, "Given", AC },
        { r(ChatRoutes::getAllChats(1)), "GetAllChats", GET, "page", AC },
        { r(ChatRoutes::getGroupChatLatestMessages(5, 3)), "GetGroupChatFromId", GET,
            "GroupId lastMessageId", AC },
        { r(ChatRoutes::deleteGroupChatMessage(5)), "DeleteGroupChatMessage", GET, "MessageId",
            AC },
        { r(ChatRoutes::joinGroup(3)), "JoinGroup", GET, "GroupId", AC },
        { r(ChatRoutes::exitGroup(3)), "ExitGroup", GET, "GroupId", AC },
        { r(ChatRoutes::getGroupDetails(3)), "GetGroupDetails", GET, "GroupId", AC },
        { r(ChatRoutes::uploadFileToGroup()), "UploadGroupChatFile", POST, "-", AC, true },
        // TourRoutes
        { r(TourRoutes::GetTourismExperts(2, 1)), "GetTourismExpertsByAreaId", GET, "TouristAreaId",
            CAK },
        { r(TourRoutes::GetTourismProgramsByAreaId(2, 1)), "GetTourismProgramsByAreaId", GET,
            "TouristAreaId", CAK },
        { r(TourRoutes::GetTourismExpertDetails(8, 2)), "GetTourismExpertDetails", GET,
            "Id TouristAreaId", CAK },
        { r(TourRoutes::AddTourismExpert({ { QStringLiteral("Bio"), QStringLiteral("b") } })),
            "AddTourismExpert", POST, "Bio", CAK },
        { r(TourRoutes::AddTourReservation(given)), "AddTourismReservation", POST, "Given", CAK },
        { r(TourRoutes::VisitTourismProgram(4)), "VisitTourismProgram", POST, "TourismProgramId",
            CAK },
        { r(TourRoutes::UpdateTourismExpertAreaPrograms(given)), "UpdateTourismExpertAreaPrograms",
            POST, "Given", CAK },
        { r(TourRoutes::AcceptOrRejectReservation(9, true)), "AcceptOrRejectReservation", GET,
            "isAccept reservationID", CAK },
        { r(TourRoutes::getTourismReservationForDriver(1, true)), "getTourismReservationForDriver",
            GET, "IsCurrent Page", CAK },
        { r(TourRoutes::GetTouristTourReservations(1)), "GetTouristTourReservations", GET, "-",
            CAK },
        { r(TourRoutes::GetTouristAreas()), "GetTouristAreas", GET, "-", CAK },
        { r(TourRoutes::GetAdvertisments()), "GetAllAdvertisments", GET, "-", CAK },
        { r(TourRoutes::GetLanguages()), "GetLanguages", GET, "-", CAK },
        // DriverCarRoutes
        { r(DriverCarRoutes::deleteCar(3)), "deleteCar", GET, "carId", KAC },
        { r(DriverCarRoutes::SetThisCarDefault(3)), "SetThisCarDefault", GET, "CarId", KAC },
        { r(DriverCarRoutes::ChangeCarCategory(3, 2)), "ChangeCarCategory", GET,
            "CarCategoryId CarId", KAC },
        { r(DriverCarRoutes::AddCarPhoto(given)), "AddCarPhoto", POST, "Given", KAC },
        { r(DriverCarRoutes::AddCar(given)), "AddCar", POST, "Given", KAC },
        { r(DriverCarRoutes::getAllCars()), "getAllCars", GET, "-", KAC },
        { r(DriverCarRoutes::GetCarCategoriesWithPriority()), "GetCarCategoriesWithPriority", GET,
            "-", KAC },
        // PackageRoutes: an empty dictionary, so a URL without "?"
        { r(PackageRoutes::AddRequestsToSendPackage()), "AddRequestsToSendPackage", GET, "", CKA },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row).toStdString());
        const std::optional<URLRequest> request = row.route->makeRequest();
        // ASSERT and not EXPECT, because the lines below dereference the optional. A route that
        // builds no request therefore ends the whole test, and later rows stay unchecked.
        ASSERT_TRUE(request);
        EXPECT_EQ(row.route->path(), QString::fromLatin1(row.path));
        EXPECT_EQ(request->method, row.method);
        const QByteArray base = "https://api.example/api/" + QByteArray(row.path);
        // Both "-" and "" become an empty list. For "" this depends on SkipEmptyParts: a plain
        // split would give one empty string, and the comparison with the keys of the URL would
        // fail. "Page" gives one entry and "CarId OfferTripId" gives two.
        const QStringList expectedKeys = QString::fromLatin1(row.keys) == QStringLiteral("-")
            ? QStringList()
            : QString::fromLatin1(row.keys).split(u' ', Qt::SkipEmptyParts);
        // The method decides where the parameters must be: in the query for GET, in the JSON body
        // for POST. The other place has to stay empty.
        if (row.method == GET) {
            // Without keys the URL must equal the base exactly, so a trailing question mark is a
            // failure, also for the PackageRoutes row with its empty dictionary.
            if (expectedKeys.isEmpty()) {
                EXPECT_EQ(request->url, base);
            } else {
                EXPECT_TRUE(request->url.startsWith(QByteArray(base + "?")))
                    << request->url.toStdString();
            }
            EXPECT_EQ(queryKeys(request->url), expectedKeys);
            EXPECT_FALSE(request->body);
        } else {
            // Equality with the base also proves that no parameter slipped into the query.
            EXPECT_EQ(request->url, base);
            // This asks for the text "-" and not for an empty key list, because a POST with an
            // empty dictionary does have a body. The two POST rows marked "-" are the multipart
            // uploads.
            if (QByteArray(row.keys) == "-") {
                EXPECT_FALSE(request->body);
            } else {
                ASSERT_TRUE(request->body);
                // Text that is not a JSON object becomes an empty object here, and the key
                // comparison then reports it, as each POST row with a dictionary names at least
                // one key.
                const QJsonObject body = QJsonDocument::fromJson(*request->body).object();
                // QJsonObject returns its keys sorted, so body keys must be written in ascending
                // order in the table: Amount before PhoneNumber.
                EXPECT_EQ(body.keys(), expectedKeys);
            }
        }
        // Names are taken in list order and joined, so this one comparison covers missing, extra
        // and reordered headers.
        QStringList names;
        for (const QByteArray& name : request->headers.names())
            names << QString::fromLatin1(name);
        EXPECT_EQ(names.join(u' '), QString::fromLatin1(row.headers));
        // The comparison is on the entire value: for uploads it is the bare multipart type, with
        // no boundary parameter.
        EXPECT_EQ(request->headers.value("Content-Type"),
            QByteArray(row.multipart ? "multipart/form-data" : "application/json"));
    }
}

// Covers what the table leaves out: how values are written as text, and when a route drops or
// overrides a parameter. Headers are not compared, so the test sets no token.
TEST_F(RouteTable, ValuesKeepTheirTypesAndCaseRulesApply)
{
    setOrigin(QStringLiteral("http://h"));
    // The Login case shows that &, = and + inside a value are escaped and that a space becomes
    // %20. In the ResendPhoneVerification case the argument false replaces the true already in the
    // dictionary. The first updateTripStatus case has no latitude, so its longitude of 46.7 is
    // left out as well.
    const struct {
        std::shared_ptr<const URLRequestBuilder> route;
        // A missing message id drops lastMessageId altogether instead of sending it empty.
        // getLastMessages sends page=0 although the caller passes no page. Doubles keep a decimal
        // part, so 24.0 stays 24.0 and the amount 150 becomes 150.0, while ids are plain integers.
        // The Arabic coupon text is escaped byte by byte from its UTF-8 form, so its first letter
        // becomes %D8%AE.
        const char* url;
    } cases[] = {
        { r(AuthenticationRoutes::Login("0501 234", "p&w=+")),
            "http://h/api/Users/Login?Password=p%26w%3D%2B&PhoneNumber=0501%20234" },
        { r(AuthenticationRoutes::ResendPhoneVerification(
              { { QStringLiteral("SendVcodeByWhatsapp"), true },
                  { QStringLiteral("PhoneNumber"), QStringLiteral("05") } },
              false)),
            "http://h/api/ResendPhoneVerification?PhoneNumber=05&SendVcodeByWhatsapp=false" },
        { r(TripRoutes::updateTripStatus(5, 3, std::nullopt, 46.7)),
            "http://h/api/updateTripStatus?statusId=3&tripId=5" },
        { r(TripRoutes::updateTripStatus(5, 3, 24.0, 46.7)),
            "http://h/api/updateTripStatus?latitude=24.0&longitude=46.7&statusId=3&tripId=5" },
        { r(ChatRoutes::getLastMessages(4, 10, 77)),
            "http://h/api/getLastMessages?lastMessageId=77&page=0&partnerId=4&tripId=10" },
        { r(ChatRoutes::getGroupChatLatestMessages(std::nullopt, 3)),
            "http://h/api/GetGroupChatFromId?GroupId=3" },
        { r(DriverTripRoutes::AcceptOrRejectReservation(9, false)),
            "http://h/api/AcceptOrRejectReservation?isAccept=false&reservationID=9" },
        { r(ConsultationRoutes::PayForTavro(150, 1)),
            "http://h/api/PayForTavro?Amount=150.0&PaymentWayId=1" },
        { r(ConsultationRoutes::PayForTavro(150.5, 1)),
            "http://h/api/PayForTavro?Amount=150.5&PaymentWayId=1" },
        { r(TripRoutes::CheckTavroCoupon(QStringLiteral("خصم 10"))),
            "http://h/api/CheckTavroCoupon?Coupon=%D8%AE%D8%B5%D9%85%2010" },
        { r(VextaRoutes::EnableAcceptOfferTrips(true)),
            "http://h/api/EnableAcceptOfferTrips?AcceptOfferTrips=true" },
    };
    // Only URLs are compared, which suits these cases because they are GET routes. The optional is
    // dereferenced unchecked, so a case added here must be one that builds.
    for (const auto& c : cases)
        EXPECT_EQ(c.route->makeRequest()->url, QByteArray(c.url));

    // Integers stay JSON integers in a POST body, text stays text.
    const std::optional<URLRequest> payout
        = PayoutRoutes::WithdrawalRequestToSTCWallet(100, QStringLiteral("0501")).makeRequest();
    // The amount is written as 100 without quotes or decimal part, and the phone number keeps its
    // leading zero because it stays a string. The comparison is on the exact bytes, so key order
    // and spacing count too.
    EXPECT_EQ(*payout->body, QByteArray(R"({"Amount":100,"PhoneNumber":"0501"})"));
}

// fromRawValue() is expected to match a text exactly, letter case included, and otherwise to
// return an empty optional. These checks pin down the texts, not the identifiers, and the two can
// differ.
TEST(ParameterKeys, TextsAreTheKeysExactly)
{
    // The accepted text is PartenerId, with the additional e; the near spelling is rejected. The
    // chat rows above use a third form, partnerId, so the forms are not interchangeable.
    EXPECT_FALSE(ChatParamterConstant::fromRawValue(QStringLiteral("PartnerId")));
    EXPECT_EQ(ChatParamterConstant::fromRawValue(QStringLiteral("PartenerId")),
        ChatParamterConstant::PartenerId);
    EXPECT_EQ(ChatParamterConstant(ChatParamterConstant::VoiceDuration).rawValue(),
        QStringLiteral("VoiceDuration"));
    // The lower-case form is unknown to this enum, although several chat routes send a key named
    // page.
    EXPECT_FALSE(ParamterConstant::fromRawValue(QStringLiteral("page")));
    EXPECT_EQ(ParamterConstant::fromRawValue(QStringLiteral("TourReservationId")),
        ParamterConstant::TourReservationId);
    // Identifier and text differ here: the value TourismExpertId has the text TourismExpertUserId.
    // Deriving the text from the identifier would give another key, and the next check shows that
    // the identifier's own name is not accepted.
    EXPECT_EQ(
        AddTourimsResrvationParamsConstants(AddTourimsResrvationParamsConstants::TourismExpertId)
            .rawValue(),
        QStringLiteral("TourismExpertUserId"));
    EXPECT_FALSE(
        AddTourimsResrvationParamsConstants::fromRawValue(QStringLiteral("TourismExpertId")));
    EXPECT_EQ(AddTourimsResrvationParamsConstants::fromRawValue(QStringLiteral("Coupon")),
        AddTourimsResrvationParamsConstants::Coupon);
}
