/*
 * Drives the login screen through its fields, links and biometric entry, and checks the requests
 * sent, the banner shown, the stored session and the screen reached. The form helpers type and tap
 * as a user would, while scriptUser swaps the next login reply for an altered record, to reach
 * account states the sample user is not in. Replies arrive through the event loop, so results are
 * read after a wait. Where several cases share one screen, reading the banner also clears it for
 * the next case.
 */
#include "tests/auth/AuthFixture.h"
#include "tests/support/UserTaps.h"

#include "auth/ForgetPasswordVC.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationVC.h"
#include "auth/core/BiometricAuthManager.h"
#include "net/CustomAPIError.h"
#include "net/KeychainService.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

namespace {

struct LoginTest : AuthFixture {
    LoginVC* login = nullptr;

    void SetUp() override
    {
        AuthFixture::SetUp();
        login = openLogin();
        // A fatal failure in SetUp keeps the test body from running, so the tests use login
        // without a null check.
        ASSERT_TRUE(login);
    }
    void type(const QString& phone, const QString& password)
    {
        login->phoneView->phoneTextField->setText(phone);
        login->passwordView->textField->setText(password);
    }
    void submit(const QString& phone, const QString& password)
    {
        type(phone, password);
        // A failed assertion here returns from this helper only; the calling test goes on to its
        // own checks.
        ASSERT_TRUE(UserTaps::tap(login->signInButton));
    }
    std::optional<QString> storedToken() const
    {
        // An absent item gives nullopt, which stays distinct from a stored token that is empty.
        const auto item = keychain->read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
        return item ? std::optional(QString::fromUtf8(item->data)) : std::nullopt;
    }
    // A sample user whose record the server answers with these changes.
    void scriptUser(const QJsonObject& changes, const QStringList& removed = {})
    {
        // Starting from the full record means that only the listed differences can cause the
        // outcome. Removals come after the changes, so a key named in both ends up absent.
        QJsonObject user = server.state().accounts.userJson(1, QStringLiteral("scripted-token"));
        for (auto it = changes.begin(); it != changes.end(); ++it)
            user.insert(it.key(), it.value());
        for (const QString& key : removed)
            user.remove(key);
        server.scriptNext(QStringLiteral("Users/Login"), DevServer::modelReply(user));
    }
};

} // namespace

TEST_F(LoginTest, SignsInWithTheSortedQueryAndNoBearer)
{
    defaults->set(QStringLiteral("AppDeviceToken"), QStringLiteral("push-token-1"));
    submit(QStringLiteral("0501234567"), QStringLiteral("p&ss word+1"));
    // This wait is meant to run out: it passes when home has not appeared within 300 ms, so a
    // passing run spends that whole time here.
    ASSERT_FALSE(waitFor([this] { return onHome(); }, 300)); // wrong password first
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::incorrectCredentials).message());

    submit(QStringLiteral("0501234567"), QStringLiteral("123456"));
    ASSERT_TRUE(waitFor([this] { return onHome(); }));
    const DevRequest sent = lastRequest(QStringLiteral("Users/Login"));
    EXPECT_EQ(sent.method, "GET");
    // The typed 0501234567 goes out as 501234567, without its leading zero, and Password sorts
    // before PhoneNumber.
    EXPECT_EQ(sent.query, "Password=123456&PhoneNumber=501234567");
    EXPECT_TRUE(sent.header("Authorization").isEmpty());
    EXPECT_EQ(sent.header("tavro-key").size(), 32);
    // The first request is the refused attempt. Its password "p&ss word+1" must be escaped: a bare
    // & would start a new parameter, and a bare + may be read as a space.
    const DevRequest wrong = server.requestsTo(QStringLiteral("/api/Users/Login")).constFirst();
    EXPECT_EQ(wrong.query, "Password=p%26ss%20word%2B1&PhoneNumber=501234567");

    EXPECT_TRUE(AppUser::shared().isLogin());
    EXPECT_EQ(AppUser::shared().userData()->id, 1);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(storedToken());
    EXPECT_EQ(server.state().accounts.userForToken(*storedToken()), 1);
    EXPECT_EQ(defaults->integer(QStringLiteral("UserTypeID")), 2);
    ASSERT_TRUE(waitForRequest(QStringLiteral("users/AddToken")));
    EXPECT_EQ(lastRequest(QStringLiteral("users/AddToken")).header("Authorization"),
        "Bearer " + storedToken()->toUtf8());
    // The password never reaches the defaults.
    EXPECT_FALSE(
        QJsonDocument(defaults->object(AppUser::userKey).toObject()).toJson().contains("123456"));
}

TEST_F(LoginTest, FormFailuresSendNothing)
{
    // Blanks and line breaks alone count as an empty field, while "12" is filled in but not a
    // valid phone. The last row has a valid phone, so its message can only come from the password.
    const struct {
        const char* phone;
        const char* password;
        QString message;
    } cases[] = {
        { "  ", "123456", L("enter_field") + ' ' + L("phone_placeholder") },
        { "12", "123456", L("phone_placeholder") + ' ' + L("field_not_valid") },
        { "501234567", " \n", L("enter_field") + ' ' + L("password_title") },
    };
    for (const auto& c : cases) {
        submit(QString::fromUtf8(c.phone), QString::fromUtf8(c.password));
        EXPECT_EQ(nextBanner(), c.message) << c.phone;
    }
    EXPECT_EQ(requestCount(QStringLiteral("Users/Login")), 0);
}

TEST_F(LoginTest, RefusedAccountsStayOnTheLoginScreen)
{
    const struct {
        QJsonObject changes;
        QStringList removed;
        QString message;
    } cases[] = {
        { { { "IsDeleted", true }, { "Enabled", true } }, {}, L("Account_Is_Deleted") },
        { {}, { "Enabled" }, L("Your account is disabled from the admin") },
        { { { "Enabled", false } }, {}, L("Your account is disabled from the admin") },
    };
    for (const auto& c : cases) {
        // A scripted reply serves one request, so it is set again for each case.
        scriptUser(c.changes, c.removed);
        submit(QStringLiteral("501234567"), QStringLiteral("123456"));
        EXPECT_EQ(nextBanner(), c.message);
        EXPECT_FALSE(AppUser::shared().isLogin());
        EXPECT_FALSE(onHome());
    }
}

TEST_F(LoginTest, UnverifiedPhoneOpensTheCodeScreen)
{
    server.state().accounts.registerUser(
        QStringLiteral("551234599"), QStringLiteral("secret1"), { { "Verified", false } });
    submit(QStringLiteral("0551234599"), QStringLiteral("secret1"));
    ASSERT_TRUE(waitFor([this] { return top<VerificationVC>() != nullptr; }));
    VerificationVC* code = top<VerificationVC>();
    // get_if gives null for any other alternative, so this also checks that the screen was opened
    // to verify a phone.
    const auto* check = std::get_if<VerificationType::verify>(&code->type->value);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->params, (SendVCodeModel { "551234599", "+966" }));
    EXPECT_EQ(check->fullPhone, "+966 551234599");
    EXPECT_FALSE(code->isComeFromSignup);
    EXPECT_FALSE(AppUser::shared().isLogin());
}

TEST_F(LoginTest, LinksOpenSignUpAndTheForgottenPasswordScreen)
{
    EXPECT_TRUE(login->biometricBtnImage->isHidden());
    ASSERT_TRUE(UserTaps::tap(login->signupLabel));
    ASSERT_TRUE(top<SignUpViewController>());
    // The second link belongs to the login screen, which has to be on top again before it is
    // tapped.
    navigation()->popViewController(false);
    ASSERT_TRUE(UserTaps::tap(login->forgetPasswordLabel));
    ASSERT_TRUE(top<ForgetPasswordVC>());
}

TEST_F(LoginTest, ReplyAfterTheScreenIsGoneChangesNothing)
{
    // The reply is held back for 200 ms, which leaves time to replace the screen while its request
    // is still pending.
    server.scriptNext(QStringLiteral("Users/Login"),
        DevReply { .status = 200,
            .body
            = QJsonDocument(QJsonObject { { "model", server.state().accounts.userJson(1, "t") } })
                  .toJson(),
            .delayMs = 200 });
    submit(QStringLiteral("501234567"), QStringLiteral("123456"));
    // The root may change only once the request has arrived; otherwise the test would not cover a
    // reply that comes too late.
    ASSERT_TRUE(waitForRequest(QStringLiteral("Users/Login")));
    Coordinator::setRoot(new LoginVC(Qt::white), Coordinator::TransitionType::fade,
        Coordinator::TransitionSubtype::fromTop);
    // Objects released with deleteLater are destroyed here, before the reply comes, and not at
    // some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Waits with the default scope, not exceptDelayedReplies as the fixture's helpers do, because
    // the delayed reply is the one under test.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(AppUser::shared().isLogin());
    EXPECT_FALSE(onHome());
}

// The stored credentials sign in after the device check; without the switch the
// device is not asked.
TEST_F(LoginTest, BiometricLogin)
{
    // The device would accept, so the message that follows is due to the switch being off.
    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::succeed);
    login->loginUsingBiometric();
    EXPECT_EQ(nextBanner(), L("biometric_auth_enable_message"));

    defaults->set(BiometricAuthManager::biometricSwitchKey, true);
    login->loginUsingBiometric(); // nothing stored yet: no request, no message
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("Users/Login")), 0);
    EXPECT_EQ(BannerQueue::shared().current(), nullptr);

    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::fail);
    KeychainService::saveBiometricCredentials(
        QStringLiteral("501234567"), QStringLiteral("123456"));
    // The saved item is polled for, so that the next biometric login finds credentials and gets as
    // far as the device check.
    ASSERT_TRUE(waitFor([this] {
        return keychain->read(KeychainService::biometricService, KeychainService::biometricAccount)
            .has_value();
    }));
    login->loginUsingBiometric();
    // The sensor answers from another thread: its banner is awaited, not the network.
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(nextBanner(), QStringLiteral("Authentication failed."));

    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::succeed);
    // With the device accepting, the stored pair produces the same query as a typed sign-in.
    login->loginUsingBiometric();
    ASSERT_TRUE(waitFor([this] { return onHome(); }));
    EXPECT_EQ(
        lastRequest(QStringLiteral("Users/Login")).query, "Password=123456&PhoneNumber=501234567");
}

TEST_F(LoginTest, SuccessfulSignInStoresTheBiometricCredentialsWhenSwitchedOn)
{
    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::succeed);
    defaults->set(BiometricAuthManager::biometricSwitchKey, true);
    scriptUser({ { "IsDeleted", true } }); // stored before the account checks
    submit(QStringLiteral("0501234567"), QStringLiteral("123456"));
    EXPECT_EQ(nextBanner(), L("Account_Is_Deleted"));
    // The account was refused, yet its credentials must still turn up in the keychain, so the item
    // is awaited after the banner.
    ASSERT_TRUE(waitFor([this] {
        return keychain->read(KeychainService::biometricService, KeychainService::biometricAccount)
            .has_value();
    }));
    const auto item
        = keychain->read(KeychainService::biometricService, KeychainService::biometricAccount);
    EXPECT_EQ(item->data, "123456");
    // The phone is kept in the item's generic field, already without the zero that was typed, and
    // the password is its data.
    EXPECT_EQ(item->generic, "501234567");
}
