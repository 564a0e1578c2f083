/*
 * Maps numeric error codes to message texts and passes those on to NetHooks::tr. One table ties
 * each error case to its text, and find() searches it by number through a hash built on first use.
 * Two paths lead from there. A CustomAPIError gives its own text, or an empty one if it has none.
 * resultCodeMessageKey() takes a bare result code, admits only certain numbers, overrides three
 * texts and otherwise falls back to a default, so this path never ends with an empty key.
 */
#include "net/CustomAPIError.h"

#include "net/NetHooks.h"

#include <QHash>

namespace {
// One row of the table: a case and the text that stands for its message. The text goes to
// NetHooks::tr as it is, odd spellings included, so changing a letter here changes what is looked
// up.
struct Entry {
    CustomAPIError::Case value;
    const char* key; // nullptr: the empty message, without a lookup
};

// In declared order.
const Entry entries[] = {
    { CustomAPIError::phoneNumberAlreadyExists,
        "This phone number is already exist,please choose another one." },
    { CustomAPIError::noDataFound, "no data founded." },
    { CustomAPIError::somethingWentWrong, "something went wrong try later." },
    { CustomAPIError::emailAlreadyExists,
        "This email is already exist,please choose another one." },
    { CustomAPIError::errorWhileSavingPhoto, "error while saving photo." },
    { CustomAPIError::invalidVerificationCode, "Invalid verfication code." },
    { CustomAPIError::incorrectCredentials, "Username or password is incorrect." },
    { CustomAPIError::invalidAccessToken, "invalid access token relogin." },
    { CustomAPIError::minimumPasswordLength, "Minimum length of password is 6." },
    { CustomAPIError::userNotFound, "verify_phone" },
    { CustomAPIError::incorrectOldPassword, "old_password_incorrect" },
    { CustomAPIError::invalidPhoto, "invalid photo" },
    { CustomAPIError::invalidEmail, "invalid email" },
    { CustomAPIError::unauthorizedCarOwnership, "this car not belongs to you" },
    { CustomAPIError::carNotFound, "this car not founded" },
    { CustomAPIError::invalidTrip, "invalid trip" },
    { CustomAPIError::invalidTripStatus, "Invalid Trip Status" },
    { CustomAPIError::phoneNotVerified, "Phone is not verified" },
    { CustomAPIError::tripNotAvailable, "No_Drivers_Found" },
    { CustomAPIError::noAvailableSeats, "no available seats" },
    { CustomAPIError::you_already_expert, "you_already_expert" },
    { CustomAPIError::carCannotBeDeleted,
        "car can't be deleted because it's associated with a trip" },
    { CustomAPIError::resultNoDataReturned, "Result_No_Data_Returned" },
    { CustomAPIError::invalidCardNumber, "Invalid Card Number" },
    { CustomAPIError::alreadyBookedTrip, "You already booked this trip" },
    { CustomAPIError::driverCannotBookTrip, "You can't book this trip because you are the driver" },
    { CustomAPIError::balanceLessThan100, "balance less than 100" },
    { CustomAPIError::tripStartTimeError, "Can't start the trip before the start time" },
    { CustomAPIError::carVerificationPending, "Your car will be verified soon" },
    { CustomAPIError::balanceTooSmall, "balance_is_too_small" },
    { CustomAPIError::accountDisabled, "Your_Account_Disabled" },
    { CustomAPIError::insufficientBalance, "Your balance is less than seats cost" },
    { CustomAPIError::notRegisteredYet, "Not Registered Yet" },
    { CustomAPIError::tripNotBelongToUser, "This_Trip_Not_Belong_To_You" },
    { CustomAPIError::tripAcceptedByCaptain, "This_Trip_Accepted_By_Captin" },
    { CustomAPIError::offerNotAvailable, "this_Offer_no_available_now" },
    { CustomAPIError::offerTripNotAcceptedYet, "Your_OfferTrip_NotAccepted_Yet" },
    { CustomAPIError::canceledFromPassenger, "Canceled_From_Passenger" },
    { CustomAPIError::tripAlreadyStarted, "You_have_trip_started_trip" },
    { CustomAPIError::tripNotPending, "Trip_is_not_pending" },
    { CustomAPIError::operationNotCompleted, "Operation_Not_Completed" },
    { CustomAPIError::alreadyAddedBefore, "you_added_before" },
    { CustomAPIError::invalidCoupon, "Invalid_Coupon" },
    { CustomAPIError::resultErrorInvalidParameters, "Result_error_invalid_Parameters" },
    { CustomAPIError::pleaseMoveToCustomer, "Please_Move_towards_your_customer" },
    { CustomAPIError::noDefaultCarFound, "Result_NoDefaultCar_Found" },
    { CustomAPIError::requestSentForParcel, "you_have_request_send_parsel" },
    { CustomAPIError::contactTheAdmin, "contact_the_admin" },
    { CustomAPIError::cannotReserveInVexta, "cannot_reserve_in_vexta" },
    { CustomAPIError::beAvailableToReserve, "be_avilable_to_reserve_your_place" },
    { CustomAPIError::notLocatedInVexta, "You_are_not_located_in_vexta_Radius" },
    { CustomAPIError::airportVextaOff, "Airport_vexta_is_off" },
    { CustomAPIError::prebookingTripNotAvailable, "this_PrebookingTrip_not_available_now" },
    { CustomAPIError::prebookingTripBelongsToUser, "This_PrebookingTrip_Belong_To_You" },
    { CustomAPIError::prebookingTripNotBelongToUser, "This_PrebookingTrip_Not_Belong_To_You" },
    { CustomAPIError::invalidPrebookingStatus, "error_invalid_Prebooking_status" },
    { CustomAPIError::yourCarNotTheSame, "Your_Car_Not_The_Same" },
    { CustomAPIError::offerNotFound, "Offer_Not_Found" },
    { CustomAPIError::prebookingOfferAccepted, "this_PrebokingOffer_Accepted" },
    { CustomAPIError::prebookingOfferRejected, "this_PrebokingOffer_Rejected" },
    { CustomAPIError::noAcceptedReservation, "No_Accepted_Reservation_On_this_trip" },
    { CustomAPIError::tourismExpertNotAvailable, "tourism_expert_not_available" },
    { CustomAPIError::userCannotMakeTourReservation,
        "user_cant_make_tour_reservation_on_this_tour" },
    { CustomAPIError::tourismExpertNotFound, "tourism_expert_not_Found" },
    { CustomAPIError::currentCostMoreThanTavroRules,
        "The_Curren_Cost_For_Offer_Is_More_Than_Tavro_Rules" },
    { CustomAPIError::userNotAirportCounter, "Result_User_Not_Airport_Counter" },
    { CustomAPIError::hayperPayReturnedError, "HayperPay_ReturnedError" },
    { CustomAPIError::hayperPayTransactionPending, "HayperPay_transaction_pending" },
    { CustomAPIError::beforeAcceptedByPassenger, "you_before_Accepted_By_Passenger" },
    { CustomAPIError::invalidCategoryPriority,
        "invalid_Category_you_should_select_low_Category_Priority" },
    { CustomAPIError::noDriversFound, "No_Drivers_Found" },
    { CustomAPIError::amountLessThan50, "Amount_less_than_50" },
    { CustomAPIError::balanceLessThanZero, "Result_Balance_less_than_Zero" },
    { CustomAPIError::tavroServiceNotWorkingNow, "Tavro_Service_Not_Working_Now" },
    { CustomAPIError::invalidAccountNumber, "Invalid_Account_Number" },
    { CustomAPIError::invalidArabicAccountNumber, "Invalid_Arabic_Account_Number_enter_english" },
    { CustomAPIError::userCardNumberNotFound, "Result_UserCardNumber_not_founded" },
    { CustomAPIError::userCardNumberCannotBeDeleted, "Result_UserCardNumber_canot_deleted" },
    { CustomAPIError::userCardNumberDuplicated, "Result_UserCardNumberDublcated" },
    { CustomAPIError::invalidApiKey, "Your_ApiKey_is_invalid" },
    { CustomAPIError::consumerNotFound, "Result_consumer_not_found" },
    { CustomAPIError::userIdentityIsNull, "User_Identity_is_null" },
    { CustomAPIError::genderNotSent, "Your_Need_to_send_Gender" },
    { CustomAPIError::fakeLocationModeDisabled, "EnableFakeLocationMode_is_disabled" },
    { CustomAPIError::fromPathSameAsToPath, "FromPath_is_the_same_as_ToPath" },
    { CustomAPIError::pleaseWaitAfterPeriodFinished, "Please_Wait_After_Period_Finished" },
    { CustomAPIError::cannotFinishTripNow, "can_not_finish_trip_now" },
    { CustomAPIError::requestNotAcceptedYet, "Your_Request_NotAccepted_Yet" },
    { CustomAPIError::invalidDeepLinkCode, "Invalide_DeepLink_Code" },
    { CustomAPIError::invalid_tavro_ApiKey, "invalid_Api_key" },
    { CustomAPIError::enterIdentityNumber, "Enter Your Identity Number" },
    { CustomAPIError::Invalid_Otp, "Invalid_Otp" },
    { CustomAPIError::Expired_Otp, "Expired_Otp" },
    { CustomAPIError::Invalid_Withdraw_Referral_Points, "Invalid_Withdraw_Referral_Points" },
    { CustomAPIError::CustomerReference_already_exists, "CustomerReference_already_exists" },
    { CustomAPIError::yourBalanceLessThanRequestedAmount,
        "Your_balance_lessthan_The_RequestedAmount" },
    { CustomAPIError::yourRequestIsDeclined, "Your_Request_Is_Declined" },
    { CustomAPIError::invalidStartDate, "Invalid_Start_Date" },
    { CustomAPIError::accountIsDeleted, "Account_Is_Deleted" },
    { CustomAPIError::Invalid_Start_Time, "Invalid_Start_Time" },
    { CustomAPIError::Car_Is_Exist, "Car_Is_Exist" },
    { CustomAPIError::No_Permission_ToCreat_Trip, "No_Permission_ToCreat_Trip" },
    { CustomAPIError::arrivedDateBeforeStartDateTrip, "Arrived_Date_Before_Start_Date_Trip" },
    { CustomAPIError::YouCanNotAddOfferLessThanTripCost,
        "You_can_not_add_offer_less_than_trip_cost" },
    { CustomAPIError::Invalid_End_Date, "Invalid_End_Date" },
    { CustomAPIError::This_User_Allready_Verified, "This_User_Allready_Verified" },
    { CustomAPIError::invalid_end_location, "invalid_end_location" },
    { CustomAPIError::New_Password_Same_As_Old_Password, "New_Password_Same_As_Old_Password" },
    { CustomAPIError::Your_Car_Category_Not_The_Same, "Your_Car_Category_Not_The_Same" },
    { CustomAPIError::user_Has_Pending_Withdrawal_Request, "user_Has_Pending_Withdrawal_Request" },
    { CustomAPIError::reservedBeforeOnTrip, "reserved_before_on_this_trip" },
    { CustomAPIError::NetworkError, "Check your internet connection,please try again later." },
    { CustomAPIError::BadRequest, nullptr },
    { CustomAPIError::unauthorized, "unauthorized_error" },
    { CustomAPIError::forbidden, nullptr },
    { CustomAPIError::notFound, "no data founded." },
    { CustomAPIError::internalServerError, "Internal server error,please try again later" },
    { CustomAPIError::decodingError, nullptr },
    { CustomAPIError::NoTransactions, "No_Transactions_Found" },
    { CustomAPIError::NoAddresses, "No_addresses_Found" },
    { CustomAPIError::NoNotifications, "no_notification_desc" },
    { CustomAPIError::NoCars, "You_do_not_have_a_car" },
    { CustomAPIError::noPreviousOffersFound, "noPreviousOffersFound" },
    { CustomAPIError::noCurrentOffersFound, "noCurrentOffersFound" },
    { CustomAPIError::noPreviousPrebookingTripsFound, "noPreviousPrebookingTripsFound" },
    { CustomAPIError::noCurrentPrebookingTripsFound, "noCurrentPrebookingTripsFound" },
    { CustomAPIError::noCurrentTourismFound, "noCurrentTourismFound" },
    { CustomAPIError::noPreviousTourismFound, "noPreviousTourismFound" },
    { CustomAPIError::noPreviousTripsFound, "noPreviousTripsFound" },
    { CustomAPIError::noCurrentTripsFound, "noCurrentTripsFound" },
    { CustomAPIError::noReservvationsYet, "no_reservations_yet" },
};

// Finds the row of a number, or nullptr when no row has it. The result points into the static
// table, so it stays valid for the whole run and is not the caller's to free.
const Entry* find(qint64 rawValue)
{
    // Built by the first call and reused after that; C++ lets one thread run the initialiser while
    // others wait.
    static const QHash<qint64, const Entry*> index = [] {
        QHash<qint64, const Entry*> h;
        // insert replaces an earlier entry with the same number, so of two such rows the later
        // would be found, while allCases() would list both.
        for (const Entry& e : entries)
            h.insert(e.value, &e);
        return h;
    }();
    // The nullptr default means that no row exists. A row whose key is nullptr is a different
    // result: there the row itself is returned.
    return index.value(rawValue, nullptr);
}

// Stands in for codes outside the accepted numbers and for accepted ones without a text. The row
// of internalServerError spells out the same text, so a change to one copy leaves the other as it
// was.
const char defaultResultKey[] = "Internal server error,please try again later";

// Tells which result codes may have a text of their own. A number with a row in the table is still
// refused as a result code when it falls outside these ranges.
bool inResultTable(qint64 code)
{
    // Both ends of the ranges count: 26 and 29 pass, 27 and 28 do not. Also refused are 0, 33, 34,
    // 92, 93, 96, 98, 100 to 105, everything above 107 and negative numbers other than -100.
    return code == -100 || (code >= 1 && code <= 26) || (code >= 29 && code <= 32)
        || (code >= 35 && code <= 91) || code == 94 || code == 95 || code == 97 || code == 99
        || code == 106 || code == 107;
}
} // namespace

// Accepts just the numbers that have a row, so an enumerator added to Case without a row cannot be
// made from its number and is absent from allCases() as well.
std::optional<CustomAPIError> CustomAPIError::fromRawValue(qint64 rawValue)
{
    if (const Entry* e = find(rawValue))
        return CustomAPIError(e->value);
    // An unknown number is left to the caller to handle rather than turned into some general case.
    return std::nullopt;
}

// Lists the cases in table order. The list is made once and returned by reference, so callers
// share one object and may keep the reference.
const QList<CustomAPIError>& CustomAPIError::allCases()
{
    static const QList<CustomAPIError> all = [] {
        QList<CustomAPIError> list;
        for (const Entry& e : entries)
            list.append(CustomAPIError(e.value));
        return list;
    }();
    return all;
}

// Gives the text before NetHooks::tr is applied. It is empty for a case whose key is nullptr, such
// as BadRequest, forbidden or decodingError, and for a value without a row.
QString CustomAPIError::messageKey() const
{
    const Entry* e = find(value);
    // e is tested first because find() may return nullptr; only then may its key be read.
    return e && e->key ? QString::fromUtf8(e->key) : QString();
}

QString CustomAPIError::message() const
{
    const QString key = messageKey();
    // An empty key skips NetHooks::tr, so BadRequest yields an empty message whatever tr would do
    // with an empty text.
    return key.isEmpty() ? QString() : NetHooks::tr(key);
}

// Chooses the text in three steps: the number check, the three special codes, then the table. For
// 27 the first step already gives the default text; 19 passes it and takes "no available seats"
// from the switch; 1 goes on to the table.
QString resultCodeMessageKey(qint64 code)
{
    if (!inResultTable(code))
        return QString::fromLatin1(defaultResultKey);
    // Three codes read differently here than as CustomAPIError cases.
    switch (code) {
    // These returns come before find(), so a row with the number 11, 19 or 21 keeps its own text
    // for messageKey() but is not used here.
    case 11:
        return QStringLiteral("old password is inncorrect");
    case 19:
        return QStringLiteral("no available seats");
    case 21:
        return QStringLiteral("Result_error_invalid_action");
    default:
        break;
    }
    const Entry* e = find(code);
    // Unlike in messageKey(), a missing row or a nullptr key gives the default text here, so the
    // caller still gets a text to show.
    return e && e->key ? QString::fromUtf8(e->key) : QString::fromLatin1(defaultResultKey);
}

// The result-code counterpart of message(). No test for an empty key is needed, as
// resultCodeMessageKey() returns a non-empty text on each path.
QString resultCodeMessage(qint64 code)
{
    return NetHooks::tr(resultCodeMessageKey(code));
}
