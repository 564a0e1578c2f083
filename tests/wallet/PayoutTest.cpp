// The phone-wallet payout and its code popup against the local server.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "auth/core/AppUser.h"
#include "net/CustomAPIError.h"
#include "ui/BannerQueue.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"
#include "ui/PhoneView.h"
#include "wallet/PayoutConfirmationCodePopupVC.h"
#include "wallet/PayoutVC.h"
#include "wallet/core/PayoutPresenter.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>

namespace {

// Drives the phone payout from the form through the code popup to the new balance, against the
// local server's ledger. SetUp leaves user 1 with 100.50, open() waits until the presenter holds
// that sum, and send() fills the form and taps the button; a test then reads the banner, the error
// label or the recorded request bodies. The banner queue is shared state, so it is emptied before
// and after a test and again before a send.
struct PayoutTest : WalletFixture {
    void SetUp() override
    {
        WalletFixture::SetUp();
        BannerQueue::shared().clear();
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
        // The 0.50 matters: a payout of 100 fits and leaves 0.50, while 100.5 equals the balance
        // and so can be refused just for not being whole.
        server.state().wallet.appendTransaction(
            1, -20, QStringLiteral("Trip payment"), 2); // 100.50
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        WalletFixture::TearDown();
    }
    PayoutVC* open()
    {
        auto* screen = new PayoutVC(QStringLiteral("withdraw_button"), Qt::white);
        nav->pushViewController(screen, false);
        // EXPECT, because a gtest ASSERT cannot stand in a function that returns a value. 100.5 is
        // exact in binary, so comparing doubles with == holds.
        EXPECT_TRUE(waitFor([&] { return screen->presenter->balance == 100.5; }));
        return screen;
    }
    static QString banner()
    {
        MessageBannerView* shown = BannerQueue::shared().current();
        return shown ? shown->body() : QString();
    }
    void send(PayoutVC* screen, const QString& phone, const QString& amount)
    {
        // Old messages go first, so what the caller reads afterwards comes from this tap.
        BannerQueue::shared().clear();
        screen->errorLabel->clear();
        screen->phoneView->phoneTextField->setText(phone);
        screen->amountTextField->setText(amount);
        ASSERT_TRUE(UserTaps::tap(screen->nextButton));
    }
    QList<QJsonObject> payoutBodies() const
    {
        QList<QJsonObject> out;
        // A body that is not a JSON object still counts, as an empty object, so the list size
        // equals the number of requests.
        for (const DevRequest& r :
            server.requestsTo(QStringLiteral("/api/WithdrawalRequestToSTCWallet")))
            out.append(QJsonDocument::fromJson(r.body).object());
        return out;
    }
};

} // namespace

TEST_F(PayoutTest, TheFormChecksThePhoneFirstThenAWholeAmountWithinTheBalance)
{
    PayoutVC* screen = open();
    ASSERT_TRUE(waitFor([&] { return screen->balanceLabel->text().contains("100.50 SAR"); }));
    EXPECT_EQ(screen->countryPicker->selectedCountry().phoneCode, QStringLiteral("+966"));

    // With both fields empty the phone is reported in a banner and the error label stays empty,
    // which shows that the amount check was not reached.
    send(screen, QString(), QString());
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(banner(), L("enter_field") + " " + L("phone_placeholder"));
    EXPECT_TRUE(screen->errorLabel->text().isEmpty());

    const QString invalid = L(QStringLiteral("invalid_amount"));
    // The leading space in " 100" is refused, although the plus sign in "+100" is accepted further
    // down.
    for (const QString& amount : { QStringLiteral("100.5"), QStringLiteral("0"),
             QStringLiteral("-5"), QStringLiteral(" 100") }) {
        SCOPED_TRACE(amount.toStdString());
        send(screen, QStringLiteral("0501234567"), amount);
        EXPECT_EQ(screen->errorLabel->text(), invalid);
    }
    send(screen, QStringLiteral("0501234567"), QString());
    EXPECT_EQ(screen->errorLabel->text(), L(QStringLiteral("enter_amount")));
    // Set on the presenter alone; the ledger still holds 100.50. The refusal of 100 against 99.99
    // is therefore made before the server is asked.
    screen->presenter->balance = 99.99;
    send(screen, QStringLiteral("0501234567"), QStringLiteral("100"));
    EXPECT_EQ(
        screen->errorLabel->text(), L(QStringLiteral("Your_balance_lessthan_The_RequestedAmount")));
    EXPECT_TRUE(payoutBodies().isEmpty());

    screen->presenter->balance = 100.5;
    // The spaces and the leading 0 of the phone go and the country code is put in front: "050 123
    // 4567" becomes "+966501234567".
    send(screen, QStringLiteral("050 123 4567"), QStringLiteral("+100"));
    ASSERT_TRUE(waitFor([&] { return payoutBodies().size() == 1; }));
    EXPECT_EQ(payoutBodies().first(),
        (QJsonObject { { "Amount", 100 }, { "PhoneNumber", "+966501234567" } }));
    // toVariant() gives a 64-bit integer for a number held as an integer, so a fractional amount
    // would show up here as a double.
    EXPECT_TRUE(
        QJsonDocument::fromJson(server.requestsTo("/api/WithdrawalRequestToSTCWallet").first().body)
            .object()
            .value("Amount")
            .toVariant()
            .typeId()
        != QMetaType::Double);
}

TEST_F(PayoutTest, TheCodeConfirmsThePayoutAndTheBalanceFalls)
{
    PayoutVC* screen = open();
    send(screen, QStringLiteral("0501234567"), QStringLiteral("100"));
    ASSERT_TRUE(waitFor([&] {
        return qobject_cast<PayoutConfirmationCodePopupVC*>(screen->presentedViewController());
    }));
    auto* popup = qobject_cast<PayoutConfirmationCodePopupVC*>(screen->presentedViewController());
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(banner(), L(QStringLiteral("sms_send_to_your_phone")));

    popup->confirm(); // an empty code sends nothing
    EXPECT_TRUE(server.requestsTo("/api/VerifyPaymentPhoneNumber").isEmpty());
    // The SMS notice has to go, or the next wait would end on it instead of on the refusal.
    BannerQueue::shared().clear();
    popup->codeTextField->setText(QStringLiteral("9999"));
    popup->confirm();
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(banner(), CustomAPIError::fromRawValue(101)->message());
    EXPECT_EQ(server.requestsTo("/api/VerifyPaymentPhoneNumber").last().query, "vcode=9999");
    // A refused code leaves the same popup open, and the next attempt is typed into it.
    EXPECT_EQ(screen->presentedViewController(), popup);

    popup->codeTextField->setText(QStringLiteral("1234"));
    popup->confirm();
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    // The popup closes first and the balance follows, so they are waited for separately: 100.50 -
    // 100 = 0.50.
    ASSERT_TRUE(waitFor([&] { return screen->presenter->balance == 0.5; }));
    EXPECT_TRUE(screen->balanceLabel->text().contains("0.50 SAR"));
}

TEST_F(PayoutTest, AFalseAnswerIsAFailureAndAnAbsentOneASuccess)
{
    PayoutVC* screen = open();
    const QString notCompleted = CustomAPIError(CustomAPIError::operationNotCompleted).message();
    // The status is a success and just the model is false, so the failure has to be read from the
    // model itself.
    server.scriptNext("WithdrawalRequestToSTCWallet", DevServer::modelReply(false));
    send(screen, QStringLiteral("0501234567"), QStringLiteral("10"));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(banner(), notCompleted);
    EXPECT_FALSE(screen->presentedViewController());

    server.scriptNext("WithdrawalRequestToSTCWallet", DevServer::modelReply(QJsonValue::Null));
    send(screen, QStringLiteral("0501234567"), QStringLiteral("10"));
    ASSERT_TRUE(waitFor([&] {
        return qobject_cast<PayoutConfirmationCodePopupVC*>(screen->presentedViewController());
    }));
    auto* popup = qobject_cast<PayoutConfirmationCodePopupVC*>(screen->presentedViewController());
    // The notice must have arrived before the queue is cleared; coming later, it would satisfy the
    // wait for the failure banner.
    ASSERT_TRUE(waitFor([] { return banner() == L(QStringLiteral("sms_send_to_your_phone")); }));
    BannerQueue::shared().clear();
    server.scriptNext("VerifyPaymentPhoneNumber", DevServer::modelReply(false));
    popup->codeTextField->setText(QStringLiteral("1234"));
    popup->confirm();
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(banner(), notCompleted);
    // A false answer to the code keeps the popup open and takes nothing from the balance.
    EXPECT_EQ(screen->presentedViewController(), popup);
    EXPECT_EQ(screen->presenter->balance, 100.5);
}
