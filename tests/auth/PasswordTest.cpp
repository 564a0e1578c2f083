/*
 * Covers two ways to a new password: a reset from the login stack with a code sent to the phone,
 * and a change made with the old password inside a session. The fixture stacks the
 * forgotten-password screen on login; send submits a phone, reachReset goes on through the code
 * screen, and typeBoth submits the reset form. Refusals come from the form's checks, from the
 * server's own rules or from scripted replies, and the tests check that the screen and its input
 * survive them. The order of the change checks is tested on the presenter alone, with ChangeSink
 * collecting its messages.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "tests/auth/AuthFixture.h"
#include "tests/support/UserTaps.h"

#include "auth/ChangePasswordVC.h"
#include "auth/ForgetPasswordVC.h"
#include "auth/ResetPasswordVC.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVC.h"
#include "auth/core/ChangePasswordPresenter.h"
#include "net/CustomAPIError.h"
#include "net/ErrorType.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"

#include <QJsonDocument>
#include <QLineEdit>

namespace {

struct PasswordResetTest : AuthFixture {
    ForgetPasswordVC* forget = nullptr;

    void SetUp() override
    {
        AuthFixture::SetUp();
        // The login root has to exist first: navigation() is null without a navigation controller,
        // and a finished reset returns to the login screen at the bottom of this stack.
        openLogin();
        forget = new ForgetPasswordVC(AppColors::main());
        navigation()->pushViewController(forget, false);
        forget->view();
    }
    void send(const QString& phone)
    {
        forget->phoneView->phoneTextField->setText(phone);
        ASSERT_TRUE(UserTaps::tap(forget->sendButton));
    }
    // Gives null when the code screen or the reset screen does not open. The code is not judged on
    // the way: a wrong one also leads to the reset screen and is refused only when the new
    // password is sent.
    ResetPasswordVC* reachReset(const QString& code)
    {
        send(QStringLiteral("0501234567"));
        if (!waitFor([this] { return top<VerificationVC>() != nullptr; }))
            return nullptr;
        // Checking this banner also removes it, so the caller's next banner is its own.
        EXPECT_EQ(nextBanner(), L("sms_send_to_your_phone"));
        VerificationTextFieldsView* digits = top<VerificationVC>()->verficationView;
        // The whole code goes into the first field as a single change. The reset screen is looked
        // up right after, without a wait, so the move to it must happen within this call.
        digits->textFieldShouldChangeCharacters(digits->textField1, code);
        return top<ResetPasswordVC>();
    }
    static void typeBoth(ResetPasswordVC* reset, const QString& first, const QString& second)
    {
        reset->newPasswordView->textField->setText(first);
        reset->confirmPasswordView->textField->setText(second);
        ASSERT_TRUE(UserTaps::tap(reset->sendButton));
    }
};

} // namespace

TEST_F(PasswordResetTest, ResetsThePasswordAndSignsInWithIt)
{
    send(QStringLiteral("   "));
    EXPECT_EQ(nextBanner(), L("enter_field") + ' ' + L("phone_placeholder"));
    send(QStringLiteral("12"));
    EXPECT_EQ(nextBanner(), L("phone_placeholder") + ' ' + L("field_not_valid"));
    // Both refused phones must have been stopped by the form, before any request.
    EXPECT_EQ(requestCount(QStringLiteral("forgetPassword")), 0);

    ResetPasswordVC* reset = reachReset(DevAccounts::demoCode);
    ASSERT_TRUE(reset);
    EXPECT_EQ(lastRequest(QStringLiteral("forgetPassword")).query, "PhoneNumber=501234567");
    // login, forgotten password, reset: the code screen gave its place.
    EXPECT_EQ(navigation()->viewControllers().size(), 3);

    // The rows follow the order of the checks: new password filled, confirmation filled, length,
    // equality. " 12345 " has seven characters but is refused as too short, so the length is
    // counted without the outer blanks. "secret2" and "secret2 " are refused as different, so the
    // comparison keeps them.
    const struct {
        const char* first;
        const char* second;
        QString message;
    } refused[] = {
        { "", "", L("enter_field") + ' ' + L("new_password_placeholder") },
        { "secret2", " ", L("enter_field") + ' ' + L("confirm_password_placeholder") },
        { "12345", "12345", L("password_length_error") },
        { " 12345 ", " 12345 ", L("password_length_error") },
        { "secret2", "secret2 ", L("password_not_equal_error") },
    };
    for (const auto& c : refused) {
        typeBoth(reset, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        EXPECT_EQ(nextBanner(), c.message) << c.first;
    }
    EXPECT_EQ(requestCount(QStringLiteral("verifyOtpAndResetPassword")), 0);

    // The trailing blank is deliberate: both entries match, and the blank must survive into the
    // request and the stored password, as the checks below confirm.
    typeBoth(reset, QStringLiteral("secret2 "), QStringLiteral("secret2 "));
    // Success takes the stack from three screens back to the login screen alone.
    ASSERT_TRUE(waitFor([this] { return navigation()->viewControllers().size() == 1; }));
    EXPECT_TRUE(top<LoginVC>());
    const QJsonObject body
        = QJsonDocument::fromJson(lastRequest(QStringLiteral("verifyOtpAndResetPassword")).body)
              .object();
    // The code travels as Otp together with the new password, so this one request both proves the
    // phone and sets the password.
    EXPECT_EQ(body,
        (QJsonObject { { "NewPassword", "secret2 " }, { "Otp", DevAccounts::demoCode },
            { "PhoneNumber", "501234567" } }));
    EXPECT_TRUE(
        lastRequest(QStringLiteral("verifyOtpAndResetPassword")).header("Authorization").isEmpty());
    EXPECT_TRUE(server.state().accounts.authenticate("501234567", "secret2 "));
    // The old password must stop working, not merely be joined by the new one.
    EXPECT_FALSE(server.state().accounts.authenticate("501234567", "123456"));
}

TEST_F(PasswordResetTest, AWrongCodeKeepsTheResetScreenAndItsPasswords)
{
    ResetPasswordVC* reset = reachReset(QStringLiteral("0000"));
    ASSERT_TRUE(reset);
    typeBoth(reset, QStringLiteral("secret2"), QStringLiteral("secret2"));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::invalidVerificationCode).message());
    // Comparing pointers shows that the same screen stayed, not a new one of the same type.
    EXPECT_EQ(top<ResetPasswordVC>(), reset);
    EXPECT_EQ(reset->newPasswordView->textField->text(), QStringLiteral("secret2"));
}

// A reply whose value is exactly false is a refusal, shown with its reason; a
// failure without any message still says something.
TEST_F(PasswordResetTest, FalseRepliesAndSilentFailuresAreShownAsFailures)
{
    // The status is 200, so only the body tells that this failed. The same reply is used for both
    // routes of the reset.
    const QByteArray refusal
        = R"({"model": false, "metas": {"result": "error", "message": "Try again later"}})";
    server.scriptNext(
        QStringLiteral("forgetPassword"), DevReply { .status = 200, .body = refusal });
    send(QStringLiteral("501234567"));
    EXPECT_EQ(nextBanner(), QStringLiteral("Try again later"));
    EXPECT_EQ(top<ForgetPasswordVC>(), forget);

    // Without metas there is no reason to show, so the general server error stands in for it.
    server.scriptNext(QStringLiteral("forgetPassword"),
        DevReply { .status = 200, .body = R"({"model": false})" });
    send(QStringLiteral("501234567"));
    EXPECT_EQ(nextBanner(), ErrorType(ErrorType::internalServerError).message());

    // Dropped twice: the HTTP stack sends a request again once when its connection
    // closes unanswered.
    server.scriptNext(QStringLiteral("forgetPassword"), DevReply { .drop = true });
    server.scriptNext(QStringLiteral("forgetPassword"), DevReply { .drop = true });
    send(QStringLiteral("501234567"));
    EXPECT_EQ(nextBanner(), ErrorType(ErrorType::NoInternetConnection).message());
    EXPECT_EQ(top<ForgetPasswordVC>(), forget);

    // The body is not JSON, and its text must not reach the banner.
    server.scriptNext(
        QStringLiteral("forgetPassword"), DevReply { .status = 500, .body = "<html>busy</html>" });
    send(QStringLiteral("501234567"));
    EXPECT_EQ(nextBanner(), ErrorType(ErrorType::internalServerError).message());

    // A true or absent value is a success, as is the code record the route answers with.
    server.scriptNext(QStringLiteral("forgetPassword"), DevReply { .status = 200, .body = "{}" });
    send(QStringLiteral("501234567"));
    ASSERT_TRUE(waitFor([this] { return top<VerificationVC>() != nullptr; }));
    EXPECT_EQ(nextBanner(), L("sms_send_to_your_phone"));

    VerificationTextFieldsView* digits = top<VerificationVC>()->verficationView;
    digits->textFieldShouldChangeCharacters(digits->textField1, DevAccounts::demoCode);
    ResetPasswordVC* reset = top<ResetPasswordVC>();
    ASSERT_TRUE(reset);
    // The false reply must be caught on the second route as well, where taking it for success
    // would close the reset screen with the password unchanged.
    server.scriptNext(
        QStringLiteral("verifyOtpAndResetPassword"), DevReply { .status = 200, .body = refusal });
    typeBoth(reset, QStringLiteral("secret2"), QStringLiteral("secret2"));
    EXPECT_EQ(nextBanner(), QStringLiteral("Try again later"));
    EXPECT_EQ(top<ResetPasswordVC>(), reset);
    EXPECT_EQ(reset->confirmPasswordView->textField->text(), QStringLiteral("secret2"));
}

namespace {

// Stands in for the screen: it keeps the messages in the order they come and ignores the loader
// calls, so the presenter can be tested without any view.
struct ChangeSink : QObject, LoaderErrorDelegate, ChangePasswordPresenterDelegate {
    QStringList errors;
    int changed = 0;
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void showLoader() override { }
    void dismissLoader() override { }
    void passwordChanged() override { ++changed; }
};

} // namespace

TEST_F(PasswordResetTest, ChangeChecksInOrderBeforeSending)
{
    ChangeSink sink;
    auto* presenter = new ChangePasswordPresenter(&sink);
    // The first row leaves everything empty and gets the old password's message, so that field is
    // checked first; the new one, the confirmation, the length and the equality follow. In the
    // fifth row the entries also differ, 123456 against 12345, but the length is reported before
    // that.
    const struct {
        const char* next;
        const char* confirm;
        const char* old;
        QString message;
    } cases[] = {
        { "", "", "", L("enter_field") + ' ' + L("change_old_password_header") },
        { " ", "secret2", "x", L("enter_field") + ' ' + L("change_new_password_header") },
        { "secret2", "\n", "x", L("enter_field") + ' ' + L("change_confirm_new_password_header") },
        { "12345", "123456", "x", L("password_length_error") },
        { "123456", "12345", "x", L("password_length_error") },
        { "secret2", "secret2 ", "x", L("password_not_equal_error") },
    };
    for (const auto& c : cases) {
        presenter->changePassword(
            QString::fromUtf8(c.next), QString::fromUtf8(c.confirm), QString::fromUtf8(c.old));
        // One message per call: the presenter must stop at the first failing check. takeFirst then
        // empties the list for the next row.
        ASSERT_EQ(sink.errors.size(), 1) << c.next;
        EXPECT_EQ(sink.errors.takeFirst(), c.message) << c.next;
    }
    EXPECT_EQ(requestCount(QStringLiteral("changePassword")), 0);
}

TEST_F(PasswordResetTest, ChangeSendsBothPasswordsWithTheBearer)
{
    // The change needs a session, whose token becomes the bearer checked below.
    storeSession(1, UserType::passenger);
    // Taken before the change, to show at the end that the stored user is still the same.
    const std::optional<UserModel> before = AppUser::shared().userData();
    auto* change
        = new ChangePasswordVC(QStringLiteral("change_password_button"), AppColors::main());
    navigation()->pushViewController(change, false);
    change->view();
    change->oldPasswordView->textField->setText(QStringLiteral("wrong1"));
    change->newPasswordView->textField->setText(QStringLiteral("secret3"));
    change->confirmPasswordView->textField->setText(QStringLiteral("secret3"));
    ASSERT_TRUE(UserTaps::tap(change->sendButton));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::incorrectOldPassword).message());
    EXPECT_EQ(top<ChangePasswordVC>(), change);

    // Only the old password is typed again; the two new entries must still be in their fields
    // after the refusal.
    change->oldPasswordView->textField->setText(QStringLiteral("123456"));
    ASSERT_TRUE(UserTaps::tap(change->sendButton));
    // The screen may be destroyed once it leaves the stack, so from here its pointer is compared
    // but not dereferenced.
    ASSERT_TRUE(waitFor([this, change] { return top<ChangePasswordVC>() != change; }));
    EXPECT_EQ(nextBanner(), L("change_password_done"));
    const DevRequest sent = lastRequest(QStringLiteral("changePassword"));
    EXPECT_TRUE(sent.header("Authorization").startsWith("Bearer dev-"));
    // The whole object is compared, so the confirmation must not be sent along.
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(),
        (QJsonObject { { "NewPassword", "secret3" }, { "OldPassword", "123456" } }));
    EXPECT_TRUE(server.state().accounts.authenticate("501234567", "secret3"));
    EXPECT_EQ(AppUser::shared().userData(), before); // the reply's record is not taken
}
