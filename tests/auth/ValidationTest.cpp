/*
 * Checks the form rules by calling them directly, with no server: phone numbers, e-mail addresses,
 * passwords, integer fields and the sign-up form that joins such checks. A failed rule comes back
 * as an error value, which the tests compare whole, by kind or by message; a phone check also
 * returns the parsed texts. The sign-up tests start from one complete form, spoil or blank a
 * field, and send it through a helper that turns the two callbacks of validate() into a single
 * result. Expected messages are built from localization keys rather than spelled out.
 */
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "auth/core/SignUpValidationModel.h"
#include "ui/Localization.h"

#include <gtest/gtest.h>

namespace {

// Two-part messages are joined by one space, and the order of the arguments matters: an empty
// field reads as prompt then field name, an invalid one as field name then complaint.
QString filled(const QString& a, const QString& b)
{
    return a + QLatin1Char(' ') + b;
}

} // namespace

TEST(MyValidationTest, PhoneNumbers)
{
    const QString field = QStringLiteral("phone_placeholder");
    const auto blank = MyValidation::validatePhoneNumber("SA", QStringLiteral("   "), field);
    // An assert, because the next line dereferences the optional and must not run when it is
    // empty.
    ASSERT_TRUE(blank.error);
    EXPECT_EQ(blank.error->kind(), MyValidationError::Kind::EmptyField);
    EXPECT_TRUE(blank.e164.isEmpty());

    const auto absent = MyValidation::validatePhoneNumber("SA", std::nullopt, field);
    EXPECT_EQ(absent.error, MyValidationError::EmptyField(field));

    // The leading 0 is the domestic prefix. It is dropped and the region's code put in front, so
    // 0501234567 becomes 501234567 and +966501234567.
    const auto leadingZero
        = MyValidation::validatePhoneNumber("SA", QStringLiteral("0501234567"), field);
    EXPECT_FALSE(leadingZero.error);
    EXPECT_EQ(leadingZero.nationalNumber, "501234567");
    EXPECT_EQ(leadingZero.e164, "+966501234567");

    // With its own country code the number is read whatever region is chosen.
    const auto international
        = MyValidation::validatePhoneNumber("EG", QStringLiteral("+966501234567"), field);
    EXPECT_FALSE(international.error);
    EXPECT_EQ(international.nationalNumber, "501234567");

    // Text without digits gives the same error as a number of the wrong length, but leaves no
    // national number behind.
    const auto unparsable = MyValidation::validatePhoneNumber("SA", QStringLiteral("abc"), field);
    EXPECT_EQ(unparsable.error, MyValidationError::InvalidPhoneNumber());
    EXPECT_TRUE(unparsable.nationalNumber.isEmpty());

    // Parses but is no Saudi number: the failure comes with both texts.
    const auto invalid = MyValidation::validatePhoneNumber("SA", QStringLiteral("12345"), field);
    EXPECT_EQ(invalid.error, MyValidationError::InvalidPhoneNumber());
    EXPECT_EQ(invalid.nationalNumber, "12345");
    // A filled e164 is no sign of success: 12345 still yields +96612345. Callers have to look at
    // error first.
    EXPECT_EQ(invalid.e164, "+96612345");
}

TEST(MyValidationTest, EmailPattern)
{
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        { "a@b.cc", true },
        { "first.last@mail.example.co", true },
        { "  a@b.cc \t", true },
        { "a@b.c", false },
        { "a@bcc", false },
        { "a@.cc", false },
        { "@b.cc", false },
        { "a@b_c.cc", false },
        { "a@b.cc\n", false },
    };
    for (const auto& c : cases) {
        // The function returns true for text that fails the pattern, hence the negation before
        // comparing with passes. The streamed text names the row when a case fails.
        EXPECT_EQ(!MyValidation::isValidEmailFormat(QString::fromUtf8(c.text)), c.passes) << c.text;
    }
    // An absent address is not reported as a pattern failure; validateEmail() is what turns it
    // into an empty-field error.
    EXPECT_FALSE(MyValidation::isValidEmailFormat(std::nullopt));
    EXPECT_EQ(MyValidation::validateEmail(std::nullopt, "email_title"),
        MyValidationError::EmptyField("email_title"));
    EXPECT_EQ(MyValidation::validateEmail(QStringLiteral("x@y"), "email_title"),
        MyValidationError::InvalidEmail());
}

TEST(MyValidationTest, PasswordLengthRule)
{
    const QString key = QStringLiteral("password_title");
    // The last argument switches the length rule. With true, five characters are refused and six
    // pass; with false, a single character is enough.
    const auto tooShort = MyValidation::validatePassword(QStringLiteral("12345"), key, true);
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->message(), L("password_length_error"));
    // The outer spaces do not count: nine characters are given here, but five remain after
    // trimming, one short of the minimum.
    EXPECT_TRUE(MyValidation::validatePassword(QStringLiteral("  12345  "), key, true));
    EXPECT_FALSE(MyValidation::validatePassword(QStringLiteral("123456"), key, true));
    EXPECT_FALSE(MyValidation::validatePassword(QStringLiteral("1"), key, false));
    // Switching the length rule off does not let blank text through. The expected error is built
    // from the localized title, not from the bare key.
    EXPECT_EQ(MyValidation::validatePassword(QStringLiteral(" \n"), key, false),
        MyValidationError::EmptyField(L(key)));
}

TEST(MyValidationTest, Messages)
{
    EXPECT_EQ(MyValidationError::EmptyField("phone_placeholder").message(),
        filled(L("enter_field"), L("phone_placeholder")));
    EXPECT_EQ(MyValidationError::InvalidPhoneNumber().message(),
        filled(L("phone_placeholder"), L("field_not_valid")));
    EXPECT_EQ(MyValidationError::InvalidEmail().message(),
        filled(L("email_title"), L("field_not_valid")));
    // The raw value fills the first marker, the localized field name the second.
    QString expected = L("%@ is_not_valid_number_%@");
    expected.replace(expected.indexOf("%@"), 2, "5.0");
    // The marker is looked up again because the inserted value has shifted it. Swapping these two
    // replacements would put the field name where the value belongs.
    expected.replace(expected.indexOf("%@"), 2, L("guide_hour_cost"));
    EXPECT_EQ(MyValidationError::invalidNumber("guide_hour_cost", "5.0").message(), expected);
}

TEST(FieldValidationTest, IntegerField)
{
    // An empty error means that the row must pass. One sign is allowed, outer spaces are not, and
    // a decimal point fails even in 5.0. The largest 64-bit value, 9223372036854775807, still
    // passes, while twenty digits overflow and are refused. An Arabic-Indic digit is not converted
    // here.
    const struct {
        std::optional<QString> text;
        std::optional<MyValidationError::Kind> error;
    } cases[] = {
        { QStringLiteral("150"), std::nullopt },
        { QStringLiteral("+5"), std::nullopt },
        { QStringLiteral("-3"), std::nullopt },
        { QStringLiteral("9223372036854775807"), std::nullopt },
        { std::nullopt, MyValidationError::Kind::EmptyField },
        { QStringLiteral(" \n "), MyValidationError::Kind::EmptyField },
        { QStringLiteral(" 5"), MyValidationError::Kind::invalidNumber },
        { QStringLiteral("5.0"), MyValidationError::Kind::invalidNumber },
        { QStringLiteral("150.5"), MyValidationError::Kind::invalidNumber },
        { QStringLiteral("+-5"), MyValidationError::Kind::invalidNumber },
        { QStringLiteral("12345678901234567890"), MyValidationError::Kind::invalidNumber },
        { QStringLiteral("٥"), MyValidationError::Kind::invalidNumber },
    };
    for (const auto& c : cases) {
        const auto error = validateIntegerField(c.text, "guide_expericence");
        // Both sides become an optional kind, so one comparison covers passing and failing rows.
        EXPECT_EQ(error ? std::optional(error->kind()) : std::nullopt, c.error)
            << c.text.value_or("<absent>").toStdString();
        if (error && error->kind() == MyValidationError::Kind::invalidNumber) {
            // The error keeps the raw input, so " 5" must come back with its space.
            EXPECT_EQ(error->value(), *c.text);
        }
    }
    // With no fields there is nothing to miss, so an empty list passes. One blank text among
    // filled ones is enough to fail the list.
    EXPECT_FALSE(validateRequiredFields({}, "x"));
    EXPECT_EQ(validateRequiredFields({ "a", " ", "" }, "x"), MyValidationError::EmptyField("x"));
}

namespace {

// Passes all the sign-up checks, so a test that spoils one field knows where the error comes from.
// The phone number starts with 0 and the referral code has outer spaces to show what the request
// body does with them.
SignUpValidationModel validForm()
{
    SignUpValidationModel form;
    form.phoneKey = "+966";
    form.phoneNumber = "0551234599";
    form.fullName = "Noura";
    form.email = "noura@example.com";
    form.password = "secret1";
    form.countryRegion = "SA";
    form.cityId = 2;
    form.isMale = false;
    form.referralcode = " TAVRO1 ";
    return form;
}

// validate() has to call one of its callbacks before it returns, because out is read straight
// afterwards.
std::variant<Parameters, MyValidationError> run(const SignUpValidationModel& form)
{
    std::optional<std::variant<Parameters, MyValidationError>> out;
    int calls = 0;
    form.validate(
        [&](const Parameters& p) {
            ++calls;
            out = p;
        },
        [&](const MyValidationError& e) {
            ++calls;
            out = e;
        });
    // Without the count, a second callback would overwrite out unnoticed.
    EXPECT_EQ(calls, 1);
    return *out;
}

} // namespace

TEST(SignUpValidationTest, FirstFailureOnly)
{
    // Phone and name are both blank, yet the phone alone is reported: checking stops at the first
    // failure, and the phone comes before the name.
    SignUpValidationModel form = validForm();
    form.phoneNumber = "";
    form.fullName = "";
    EXPECT_EQ(
        std::get<MyValidationError>(run(form)), MyValidationError::EmptyField("phone_placeholder"));

    const struct {
        std::function<void(SignUpValidationModel&)> change;
        MyValidationError expected;
    } cases[] = {
        { [](auto& f) { f.phoneNumber = "12"; }, MyValidationError::InvalidPhoneNumber() },
        { [](auto& f) { f.fullName = "  "; }, MyValidationError::EmptyField("full_name_title") },
        { [](auto& f) { f.email = "noura@"; }, MyValidationError::InvalidEmail() },
        { [](auto& f) { f.password = std::nullopt; },
            MyValidationError::EmptyField("password_title") },
        { [](auto& f) { f.password = " 12345 "; },
            MyValidationError::customError("password_length_error") },
        { [](auto& f) { f.cityId = std::nullopt; },
            MyValidationError::customError("city_placeholder") },
    };
    for (const auto& c : cases) {
        // A fresh form for each row keeps one row's damage from hiding the error of the next.
        SignUpValidationModel changed = validForm();
        c.change(changed);
        const auto result = run(changed);
        ASSERT_TRUE(std::holds_alternative<MyValidationError>(result));
        EXPECT_EQ(std::get<MyValidationError>(result), c.expected)
            << c.expected.message().toStdString();
    }
}

TEST(SignUpValidationTest, RegisterBody)
{
    const Parameters body = std::get<Parameters>(run(validForm()));
    // PhoneNumber is the national number, so 0551234599 is sent as 551234599, with the country
    // code apart in PhoneKey. The referral code keeps its spaces. IdentityNumber and DateOfBirth
    // are sent as empty texts although the form sets nothing for them.
    const Parameters expected {
        { "ReferralByCode", " TAVRO1 " },
        { "PhoneKey", "+966" },
        { "PhoneNumber", "551234599" },
        { "Name", "Noura" },
        { "Email", "noura@example.com" },
        { "CityId", qint64(2) },
        { "Password", "secret1" },
        { "Gender", false },
        { "IsSaudi", false },
        { "IdentityNumber", "" },
        { "DateOfBirth", "" },
    };
    EXPECT_EQ(body, expected);
    // Comparing variants converts between integer types, so the map comparison above would also
    // accept a plain int; this line fixes the 64-bit type.
    EXPECT_EQ(body.value("CityId").typeId(), QMetaType::LongLong);

    SignUpValidationModel blankCode = validForm();
    // A code of nothing but whitespace leaves the key out of the body, unlike the identity fields,
    // which are sent empty.
    blankCode.referralcode = " \n ";
    EXPECT_FALSE(std::get<Parameters>(run(blankCode)).contains("ReferralByCode"));
}
