#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// Every result code the server returns and the client's own failure codes, each
// with the localization key of its message. Equality goes by raw value.
class CustomAPIError {
public:
    enum Case : qint64 {
        phoneNumberAlreadyExists = 1,
        noDataFound = 2,
        somethingWentWrong = 3,
        emailAlreadyExists = 4,
        errorWhileSavingPhoto = 5,
        invalidVerificationCode = 6,
        incorrectCredentials = 7,
        invalidAccessToken = 8,
        minimumPasswordLength = 9,
        userNotFound = 10,
        incorrectOldPassword = 11,
        invalidPhoto = 12,
        invalidEmail = 13,
        unauthorizedCarOwnership = 14,
        carNotFound = 15,
        invalidTrip = 16,
        invalidTripStatus = 17,
        phoneNotVerified = 18,
        tripNotAvailable = 19,
        noAvailableSeats = 20,
        you_already_expert = 21,
        carCannotBeDeleted = 22,
        resultNoDataReturned = 23,
        invalidCardNumber = 24,
        alreadyBookedTrip = 25,
        driverCannotBookTrip = 26,
        balanceLessThan100 = 29,
        tripStartTimeError = 30,
        carVerificationPending = 31,
        balanceTooSmall = 32,
        accountDisabled = 35,
        insufficientBalance = 36,
        notRegisteredYet = 37,
        tripNotBelongToUser = 38,
        tripAcceptedByCaptain = 39,
        offerNotAvailable = 40,
        offerTripNotAcceptedYet = 41,
        canceledFromPassenger = 42,
        tripAlreadyStarted = 43,
        tripNotPending = 44,
        operationNotCompleted = 45,
        alreadyAddedBefore = 46,
        invalidCoupon = 47,
        resultErrorInvalidParameters = 48,
        pleaseMoveToCustomer = 49,
        noDefaultCarFound = 50,
        requestSentForParcel = 51,
        contactTheAdmin = 52,
        cannotReserveInVexta = 53,
        beAvailableToReserve = 54,
        notLocatedInVexta = 55,
        airportVextaOff = 56,
        prebookingTripNotAvailable = 57,
        prebookingTripBelongsToUser = 58,
        prebookingTripNotBelongToUser = 59,
        invalidPrebookingStatus = 60,
        yourCarNotTheSame = 61,
        offerNotFound = 62,
        prebookingOfferAccepted = 63,
        prebookingOfferRejected = 64,
        noAcceptedReservation = 65,
        tourismExpertNotAvailable = 66,
        userCannotMakeTourReservation = 67,
        tourismExpertNotFound = 68,
        currentCostMoreThanTavroRules = 69,
        userNotAirportCounter = 70,
        hayperPayReturnedError = 71,
        hayperPayTransactionPending = 72,
        beforeAcceptedByPassenger = 73,
        invalidCategoryPriority = 74,
        noDriversFound = 75,
        amountLessThan50 = 76,
        balanceLessThanZero = 77,
        tavroServiceNotWorkingNow = 78,
        invalidAccountNumber = 79,
        invalidArabicAccountNumber = 80,
        userCardNumberNotFound = 81,
        userCardNumberCannotBeDeleted = 82,
        userCardNumberDuplicated = 83,
        invalidApiKey = 84,
        consumerNotFound = 85,
        userIdentityIsNull = 86,
        genderNotSent = 87,
        fakeLocationModeDisabled = 88,
        fromPathSameAsToPath = 89,
        pleaseWaitAfterPeriodFinished = 90,
        cannotFinishTripNow = 91,
        requestNotAcceptedYet = 94,
        invalidDeepLinkCode = 95,
        invalid_tavro_ApiKey = 97,
        enterIdentityNumber = 99,
        Invalid_Otp = 101,
        Expired_Otp = 102,
        Invalid_Withdraw_Referral_Points = 103,
        CustomerReference_already_exists = 105,
        yourBalanceLessThanRequestedAmount = 106,
        yourRequestIsDeclined = 107,
        invalidStartDate = 108,
        accountIsDeleted = 109,
        Invalid_Start_Time = 110,
        Car_Is_Exist = 111,
        No_Permission_ToCreat_Trip = 112,
        arrivedDateBeforeStartDateTrip = 113,
        YouCanNotAddOfferLessThanTripCost = 114,
        Invalid_End_Date = 115,
        This_User_Allready_Verified = 116,
        invalid_end_location = 117,
        New_Password_Same_As_Old_Password = 118,
        Your_Car_Category_Not_The_Same = 119,
        user_Has_Pending_Withdrawal_Request = 121,
        reservedBeforeOnTrip = -100,
        NetworkError = 0,
        BadRequest = 400,
        unauthorized = 401,
        forbidden = 403,
        notFound = 404,
        internalServerError = 500,
        decodingError = 1000,
        NoTransactions = 1001,
        NoAddresses = 1002,
        NoNotifications = 1003,
        NoCars = 1004,
        noPreviousOffersFound = 1005,
        noCurrentOffersFound = 1006,
        noPreviousPrebookingTripsFound = 1007,
        noCurrentPrebookingTripsFound = 1008,
        noCurrentTourismFound = 1009,
        noPreviousTourismFound = 1010,
        noPreviousTripsFound = 1011,
        noCurrentTripsFound = 1012,
        noReservvationsYet = 1013,
    };

    constexpr CustomAPIError(Case value)
        : value(value)
    {
    }
    // The case with that raw value, or nothing (27, 120, 2000, ...).
    static std::optional<CustomAPIError> fromRawValue(qint64 rawValue);
    static const QList<CustomAPIError>& allCases();

    qint64 rawValue() const { return value; }
    // As an error, the code is the raw value.
    qint64 code() const { return value; }
    operator Case() const { return value; }

    // The localization key of the message; empty for BadRequest, forbidden and
    // decodingError, whose message is the empty text.
    QString messageKey() const;
    // The key looked up in the current language (a key without an entry shows as
    // itself). Reading it has no side effect: the rejected-key step runs once per
    // reply, in reply handling.
    QString message() const;

private:
    Case value;
};

// A server result code straight to its message key: the table of codes -100..107,
// with "Internal server error,please try again later" for any other number.
QString resultCodeMessageKey(qint64 code);
// That key looked up in the current language.
QString resultCodeMessage(qint64 code);
