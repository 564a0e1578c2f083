/*
 * Checks the mapping from server result codes to error cases, message keys and translated
 * messages, and the step taken when the server rejects the app key. There are two separate tables,
 * one on the error type and one in a free function, and they disagree on some codes on purpose of
 * the expectations here. Reading a message has no side effects; only running the key step
 * refreshes the key or ends the session.
 */
#include "net/CustomAPIError.h"
#include "net/InvalidKeyStep.h"
#include "tests/net/NetTestSupport.h"

#include <QSet>

class CustomAPIErrorTest : public NetTest { };

// Samples the table by hand, then walks the complete list of cases. Codes may share a key, as 2
// and 404 do, yet each stays a case of its own.
TEST_F(CustomAPIErrorTest, CodesToCasesAndKeys)
{
    const struct {
        qint64 code;
        std::optional<CustomAPIError::Case> error;
        const char* key;
    } cases[] = {
        { 1, CustomAPIError::phoneNumberAlreadyExists,
            "This phone number is already exist,please choose another one." },
        { 2, CustomAPIError::noDataFound, "no data founded." },
        { 404, CustomAPIError::notFound, "no data founded." },
        { 19, CustomAPIError::tripNotAvailable, "No_Drivers_Found" },
        { 75, CustomAPIError::noDriversFound, "No_Drivers_Found" },
        { 11, CustomAPIError::incorrectOldPassword, "old_password_incorrect" },
        { 21, CustomAPIError::you_already_expert, "you_already_expert" },
        { 97, CustomAPIError::invalid_tavro_ApiKey, "invalid_Api_key" },
        { 121, CustomAPIError::user_Has_Pending_Withdrawal_Request,
            "user_Has_Pending_Withdrawal_Request" },
        { -100, CustomAPIError::reservedBeforeOnTrip, "reserved_before_on_this_trip" },
        { 0, CustomAPIError::NetworkError,
            "Check your internet connection,please try again later." },
        { 401, CustomAPIError::unauthorized, "unauthorized_error" },
        { 500, CustomAPIError::internalServerError,
            "Internal server error,please try again later" },
        { 400, CustomAPIError::BadRequest, "" },
        { 403, CustomAPIError::forbidden, "" },
        { 1000, CustomAPIError::decodingError, "" },
        { 1011, CustomAPIError::noPreviousTripsFound, "noPreviousTripsFound" },
        { 1012, CustomAPIError::noCurrentTripsFound, "noCurrentTripsFound" },
        { 1013, CustomAPIError::noReservvationsYet, "no_reservations_yet" },
        { 27, std::nullopt, "" },
        { 28, std::nullopt, "" },
        { 120, std::nullopt, "" },
        { 2000, std::nullopt, "" },
        { -1, std::nullopt, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<CustomAPIError> error = CustomAPIError::fromRawValue(c.code);
        // An unknown code such as 27 has to give no value, and the loop then moves on because
        // there is no error to inspect.
        ASSERT_EQ(error.has_value(), c.error.has_value());
        if (!error)
            continue;
        EXPECT_EQ(*error, *c.error);
        EXPECT_EQ(error->rawValue(), c.code);
        EXPECT_EQ(error->messageKey(), QString::fromUtf8(c.key));
        // No translation is installed in this test, so the message is the key itself.
        EXPECT_EQ(error->message(), QString::fromUtf8(c.key));
    }
    // 131 distinct raw values, each read back to its own case, and every case but three
    // has a key.
    QSet<qint64> seen;
    for (const CustomAPIError& e : CustomAPIError::allCases()) {
        seen.insert(e.rawValue());
        // The trip from case to number and back must end at the same case, which would fail if two
        // cases shared a number.
        EXPECT_EQ(CustomAPIError::fromRawValue(e.rawValue()), e);
        const bool empty = e == CustomAPIError::BadRequest || e == CustomAPIError::forbidden
            || e == CustomAPIError::decodingError;
        EXPECT_EQ(e.messageKey().isEmpty(), empty) << e.rawValue();
    }
    // A set drops duplicates, so equal sizes mean that no raw value occurs twice in the list.
    EXPECT_EQ(seen.size(), CustomAPIError::allCases().size());
    EXPECT_EQ(seen.size(), 131);
    // Numbers inside the range that belong to no case. Adding a case for one of them means
    // changing this list and the total above.
    for (const qint64 gap : { 27, 28, 33, 34, 92, 93, 96, 98, 100, 104, 120 })
        EXPECT_FALSE(seen.contains(gap)) << gap;
}

TEST_F(CustomAPIErrorTest, MessagesGoThroughTheTranslation)
{
    NetHooks hooks = NetHooks::current();
    // Only the translation is replaced in the copied hooks; the others are installed again as they
    // were. The brackets show which texts passed through it.
    hooks.translate
        = [](const QString& key) -> QString { return QStringLiteral("[") + key + u']'; };
    NetHooks::install(hooks);
    EXPECT_EQ(
        CustomAPIError(CustomAPIError::Invalid_Otp).message(), QStringLiteral("[Invalid_Otp]"));
    // A case without a key skips the translation; otherwise the brackets would show up here too.
    EXPECT_EQ(CustomAPIError(CustomAPIError::BadRequest).message(), QString());
    EXPECT_EQ(resultCodeMessage(6), QStringLiteral("[Invalid verfication code.]"));
}

// This table is not the one used by the error type. Code 19 reads "no available seats" here but
// "No_Drivers_Found" there, and 121 has its own key there but gets the fallback here. Merging the
// two would change what users read.
TEST_F(CustomAPIErrorTest, ResultCodeMessageTable)
{
    const char* const fallback = "Internal server error,please try again later";
    const struct {
        qint64 code;
        const char* key;
    } cases[] = {
        { -100, "reserved_before_on_this_trip" },
        { 1, "This phone number is already exist,please choose another one." },
        { 11, "old password is inncorrect" },
        { 19, "no available seats" },
        { 21, "Result_error_invalid_action" },
        { 26, "You can't book this trip because you are the driver" },
        { 75, "No_Drivers_Found" },
        { 97, "invalid_Api_key" },
        { 107, "Your_Request_Is_Declined" },
        { 0, fallback },
        { -1, fallback },
        { 27, fallback },
        { 92, fallback },
        { 101, fallback },
        { 108, fallback },
        { 121, fallback },
        { 500, fallback },
        { 1011, fallback },
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultCodeMessageKey(c.code), QString::fromUtf8(c.key)) << c.code;
}

TEST_F(CustomAPIErrorTest, ReadingAMessageNeverRunsTheInvalidKeyStep)
{
    const CustomAPIError error = CustomAPIError::invalid_tavro_ApiKey;
    EXPECT_EQ(error.message(), QStringLiteral("invalid_Api_key"));
    // Read a second time because a hidden key step would refresh on the first call and end the
    // session on the second.
    EXPECT_EQ(error.message(), QStringLiteral("invalid_Api_key"));
    EXPECT_EQ(resultCodeMessage(97), QStringLiteral("invalid_Api_key"));
    EXPECT_EQ(InvalidKeyStep::count(), 0);
    EXPECT_EQ(log->keyRefreshes, 0);
    EXPECT_EQ(log->sessionTimeouts, 0);
}

TEST_F(CustomAPIErrorTest, InvalidKeyStepRefreshesOnceThenEndsTheSession)
{
    InvalidKeyStep::run();
    EXPECT_EQ(InvalidKeyStep::count(), 1);
    EXPECT_EQ(log->keyRefreshes, 1);
    EXPECT_EQ(log->sessionTimeouts, 0);
    InvalidKeyStep::run();
    // The count returns to 0 along with the timeout, so a later rejection starts over with a
    // refresh.
    EXPECT_EQ(InvalidKeyStep::count(), 0);
    EXPECT_EQ(log->sessionTimeouts, 1);
    // A success in between means the fresh key worked: the next rejection refreshes again.
    InvalidKeyStep::run();
    // The run before this left the count at 1. Without the reset, the next run would end the
    // session a second time; with it, that run makes the third refresh and the timeouts stay at 1.
    InvalidKeyStep::reset();
    InvalidKeyStep::run();
    EXPECT_EQ(log->keyRefreshes, 3);
    EXPECT_EQ(log->sessionTimeouts, 1);
}
