/*
 * Follows a verification code from the single digit box to the screens that come after it. The
 * first test calls the four-box view directly and collects what it submits; the others push a real
 * code screen over the login, with a development server to answer it and a clock that moves when
 * the test says so. They cover the countdown and resend, confirming a new account, going on to the
 * password reset, and the popup that picks the channel. Banners and recorded requests are the main
 * evidence, so steps that send something wait before checking it.
 */
#include "tests/auth/AuthFixture.h"
#include "tests/support/UserTaps.h"

#include "net/CustomAPIError.h"
#include "ui/AppColors.h"

#include "auth/ResetPasswordVC.h"
#include "auth/SelectVerificationMethodPopup.h"
#include "auth/SelectVerificationMethodPopupDelegate.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationTextFieldsViewDelegate.h"
#include "auth/VerificationVC.h"
#include "auth/VerificationVCPresenter.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Serves as both parent and delegate of the view under test. It keeps all submissions, so a test
// can tell none from one and catch a repeated one.
struct CodeSink : QWidget, VerificationTextFieldsViewDelegate {
    QList<QStringList> submitted;
    void submitCode(const QStringList& digits) override { submitted.append(digits); }
};

} // namespace

// Every proposed change is decided by the view: digits only (Arabic-Indic ones
// turned into ASCII), one digit moves on, four fill all, a deletion moves back.
TEST(VerificationTextFieldsTest, EntryRules)
{
    CodeSink host;
    auto* digits = new VerificationTextFieldsView(&host);
    digits->delegate = &host;
    host.show();
    // Focus is reported for widgets in the active window, so without showing and activating the
    // host the focus checks below would fail.
    QApplication::setActiveWindow(&host);
    QLineEdit* f[]
        = { digits->textField1, digits->textField2, digits->textField3, digits->textField4 };

    EXPECT_FALSE(digits->textFieldShouldChangeCharacters(f[0], QStringLiteral("a")));
    // Two or three digits are refused whole, not cut down to the first one; an entry is either one
    // digit or the full four.
    EXPECT_FALSE(digits->textFieldShouldChangeCharacters(f[0], QStringLiteral("12")));
    EXPECT_FALSE(digits->textFieldShouldChangeCharacters(f[0], QStringLiteral("123")));
    EXPECT_TRUE(digits->filledCodeFieldTexts().isEmpty());

    digits->textFieldShouldChangeCharacters(f[0], QStringLiteral("٣"));
    EXPECT_EQ(f[0]->text(), "3");
    EXPECT_TRUE(f[1]->hasFocus() || QApplication::focusWidget() == f[1]);
    digits->textFieldShouldChangeCharacters(f[0], QStringLiteral("7")); // replaces
    EXPECT_EQ(f[0]->text(), "7");
    digits->textFieldShouldChangeCharacters(f[3], QStringLiteral("9")); // an earlier one is empty
    EXPECT_TRUE(host.submitted.isEmpty());
    // Empty boxes are left out of the list, so its length tells how many boxes are filled but not
    // which ones.
    EXPECT_EQ(digits->filledCodeFieldTexts(), (QStringList { "7", "9" }));

    // An empty replacement is a deletion. The third box is already empty here, and focus still
    // steps back to the second.
    digits->textFieldShouldChangeCharacters(f[2], QString());
    EXPECT_EQ(QApplication::focusWidget(), f[1]);
    digits->textFieldShouldChangeCharacters(f[1], QStringLiteral("1"));
    // All four boxes now hold a digit (7, 1, 2, 9), yet nothing is submitted, since the entry was
    // not made in the last box. Typing 4 there replaces the 9 and submits 7124.
    digits->textFieldShouldChangeCharacters(f[2], QStringLiteral("2")); // completes, moves on
    EXPECT_TRUE(host.submitted.isEmpty());
    digits->textFieldShouldChangeCharacters(f[3], QStringLiteral("4"));
    ASSERT_EQ(host.submitted.size(), 1);
    EXPECT_EQ(host.submitted.constFirst(), (QStringList { "7", "1", "2", "4" }));

    // Four digits fill the row from its first box even when they land in the second, and they
    // submit at once, without a further entry.
    digits->textFieldShouldChangeCharacters(f[1], QStringLiteral("١٢٣٤")); // a paste
    EXPECT_EQ(host.submitted.size(), 2);
    EXPECT_EQ(host.submitted.constLast(), (QStringList { "1", "2", "3", "4" }));

    // There is no box before the first, so a deletion here gives up focus instead of moving it
    // back.
    f[0]->setFocus();
    digits->textFieldShouldChangeCharacters(f[0], QString());
    EXPECT_TRUE(f[0]->text().isEmpty());
    EXPECT_FALSE(f[0]->hasFocus());
}

namespace {

// The pointer refers to the screen that open() pushed. Once that screen has been replaced in the
// navigation stack it must not be used.
struct VerificationTest : AuthFixture {
    VerificationVC* code = nullptr;

    void open(const VerificationType& type, bool fromSignup = false)
    {
        openLogin();
        code = new VerificationVC(type, fromSignup, AppColors::background());
        navigation()->pushViewController(code, false);
        // Lets requests caused by opening the screens finish first, so that they do not mix with
        // those the test makes. Replies that are delayed on purpose are not waited for.
        ASSERT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
    static VerificationType verifyType(const QString& phone)
    {
        // The bare number and its country code are kept apart from the joined text, because
        // requests carry the bare number, as in phone=501234567.
        return { VerificationType::verify { { phone, "+966" }, "+966 " + phone } };
    }
    void paste(const QString& digits)
    {
        // Four digits put into the first box submit by themselves, so callers do not tap the
        // submit button.
        code->verficationView->textFieldShouldChangeCharacters(
            code->verficationView->textField1, digits);
    }
};

} // namespace

TEST_F(VerificationTest, CountdownExpiresAndResendRestartsIt)
{
    open(verifyType(QStringLiteral("501234567")));
    EXPECT_TRUE(code->timerLabel->isHidden()); // nothing before the first tick
    EXPECT_FALSE(code->skipContainer->isVisible());
    clock.advance(1000);
    EXPECT_FALSE(code->timerLabel->isHidden());
    drainEvents();
    // The countdown starts from 60 seconds, so the first tick leaves 59.
    EXPECT_TRUE(code->timerLabel->text().contains(QStringLiteral("00:59")));

    // Away and back: the countdown goes on from where it was.
    code->beginAppearanceTransition(false, false);
    code->endAppearanceTransition();
    // These five seconds pass while the screen is away and do not count: 59 stay, and the 58
    // seconds after the return leave 1.
    clock.advance(5000);
    EXPECT_EQ(code->presenter()->secondsLeft(), 59);
    code->beginAppearanceTransition(true, false);
    code->endAppearanceTransition();
    clock.advance(58000);
    EXPECT_EQ(code->presenter()->secondsLeft(), 1);
    clock.advance(1000);
    drainEvents();
    EXPECT_TRUE(code->timerLabel->isHidden());
    EXPECT_FALSE(code->didNotGetCodeLabel->isHidden());
    EXPECT_FALSE(code->presenter()->isTimerRunning());

    // A failed resend keeps the send-again text and runs no countdown.
    server.scriptNext(QStringLiteral("ResendPhoneVerification"),
        DevServer::errorReply(400, 10, QStringLiteral("User not found")));
    ASSERT_TRUE(UserTaps::tap(code->didNotGetCodeLabel));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::userNotFound).message());
    EXPECT_FALSE(code->didNotGetCodeLabel->isHidden());
    EXPECT_FALSE(code->presenter()->isTimerRunning());

    // The scripted refusal was used up by the first tap, so this one gets the server's ordinary
    // answer.
    ASSERT_TRUE(UserTaps::tap(code->didNotGetCodeLabel));
    ASSERT_TRUE(waitFor([this] { return code->presenter()->isTimerRunning(); }));
    EXPECT_EQ(lastRequest(QStringLiteral("ResendPhoneVerification")).query,
        "SendVcodeByWhatsapp=false&phone=501234567");
    // After a resend the timer label shows at once, whereas on opening it stays hidden until the
    // first tick.
    EXPECT_FALSE(code->timerLabel->isHidden());
    EXPECT_TRUE(code->didNotGetCodeLabel->isHidden());
    clock.advance(1000);
    drainEvents();
    EXPECT_TRUE(code->timerLabel->text().contains(QStringLiteral("00:59")));
}

TEST_F(VerificationTest, TheDemoCodeSignsTheNewUserIn)
{
    server.state().accounts.registerUser(
        QStringLiteral("551234599"), QStringLiteral("secret1"), { { "Verified", false } });
    open(verifyType(QStringLiteral("551234599")), true);
    // Skipping is offered because the screen was opened from sign-up; the countdown test checks
    // that it is hidden otherwise.
    EXPECT_TRUE(code->skipContainer->isVisible());

    // An empty code is stopped on the screen and causes no request, while the incomplete one
    // further down is sent and refused by the server.
    ASSERT_TRUE(UserTaps::tap(code->submitButton));
    EXPECT_EQ(nextBanner(), L("verfication_code_empty"));
    EXPECT_EQ(requestCount(QStringLiteral("Users/Verify")), 0);

    code->verficationView->textFieldShouldChangeCharacters(
        code->verficationView->textField1, QStringLiteral("9"));
    code->verficationView->textFieldShouldChangeCharacters(
        code->verficationView->textField2, QStringLiteral("9"));
    ASSERT_TRUE(UserTaps::tap(code->submitButton)); // a partial code goes as it is
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::invalidVerificationCode).message());
    EXPECT_EQ(lastRequest(QStringLiteral("Users/Verify")).query, "PhoneNumber=551234599&Vcode=99");

    paste(DevAccounts::demoCode);
    ASSERT_TRUE(waitFor([this] { return onHome(); }));
    const DevRequest sent = lastRequest(QStringLiteral("Users/Verify"));
    // The user is not signed in while the code is being checked, so the request must go out
    // without an Authorization header.
    EXPECT_TRUE(sent.header("Authorization").isEmpty());
    EXPECT_TRUE(AppUser::shared().isLogin());
    EXPECT_EQ(AppUser::shared().userData()->phoneNumber, QStringLiteral("551234599"));
    // The verified account now signs in with its password.
    EXPECT_TRUE(
        server.state().accounts.userByPhone("551234599")->profile.value("Verified").toBool());
}

TEST_F(VerificationTest, ForgottenPasswordCodeGoesOnToTheResetScreen)
{
    open(VerificationType { VerificationType::forgetPassword { "501234567", "+966501234567" } });
    // These digits are not checked at this point. Entering them replaces the code screen and hands
    // the number, without its country code, and the code to the reset screen's model, with no
    // Users/Verify request.
    paste(QStringLiteral("4321"));
    ResetPasswordVC* reset = top<ResetPasswordVC>();
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->model.phoneNumber, "501234567");
    EXPECT_EQ(reset->model.vCode, "4321");
    EXPECT_TRUE(reset->model.newPassword.isEmpty());
    EXPECT_EQ(requestCount(QStringLiteral("Users/Verify")), 0);
    EXPECT_EQ(navigation()->viewControllers().size(), 2); // the code screen was replaced

    // Its resend asks for a reset code again.
    code = nullptr;
}

namespace {
// Takes the code screen's place as the popup's delegate, so the choice can be read without
// triggering a resend.
struct MethodSink : QObject, SelectVerificationMethodPopupDelegate {
    QList<VerificationMethodType> chosen;
    void didSelectVerificationMethod(VerificationMethodType method) override
    {
        chosen.append(method);
    }
};
} // namespace

TEST_F(VerificationTest, ChannelPopupDeliversTheConfirmedChoiceOnce)
{
    open(verifyType(QStringLiteral("501234567")));
    MethodSink sink;
    auto* popup = new SelectVerificationMethodPopup;
    popup->delegate = &sink;
    code->present(popup, false);
    popup->view();
    // Confirming before a row is chosen does nothing: the delegate hears nothing and the popup
    // stays open.
    popup->confirmTapped();
    EXPECT_TRUE(sink.chosen.isEmpty());
    EXPECT_EQ(code->presentedViewController(), popup);
    // Row 1 is the SMS channel. Confirming it now delivers the choice and closes the popup.
    popup->selectRow(1);
    popup->confirmTapped();
    EXPECT_EQ(sink.chosen, (QList<VerificationMethodType> { VerificationMethodType::sms }));
    EXPECT_EQ(code->presentedViewController(), nullptr);

    // The code screen, as the popup's delegate, asks for the chosen channel.
    code->didSelectVerificationMethod(VerificationMethodType::whatsApp);
    ASSERT_TRUE(waitForRequest(QStringLiteral("ResendPhoneVerification")));
    // The chosen channel travels as a flag: WhatsApp gives true, while the send-again label in the
    // countdown test gave false.
    EXPECT_EQ(lastRequest(QStringLiteral("ResendPhoneVerification")).query,
        "SendVcodeByWhatsapp=true&phone=501234567");
}
