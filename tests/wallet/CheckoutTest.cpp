// The gateway checkout against the local server and its payment stand-in.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "app/core/AppConstants.h"
#include "platform/AppConfig.h"
#include "platform/PaymentProvider.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/CardSheetVC.h"
#include "platform/uikit/CheckoutConfirmationVC.h"
#include "platform/uikit/PaymentAuthorizationViewController.h"
#include "ui/Localization.h"
#include "wallet/CheckoutVC.h"
#include "wallet/core/CheckoutVCDelegate.h"
#include "wallet/core/GatewayConfig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

namespace {

// Drives the gateway checkout from a chosen payment way to the delegate's call, by tapping the
// real sheets against a local server. A test opens the checkout through the fixture, waits for its
// sheet, pays, and then reads two records: the strings this delegate collected and the requests
// the server saw. Waits look for a non-empty list of calls, so a test that pays twice must clear
// it in between. Metadata, gateway brands and the payment provider are shared by the whole
// process; set-up and tear-down keep one test's brands and provider from reaching the next.
struct FakeCheckoutDelegate : QObject, CheckoutVCDelegate {
    QStringList calls;
    void paymentCancelled(const PaymentWay& way) override
    {
        // The way's id goes into the record, so the first way gives "cancelled:1"; a way without
        // an id gives "cancelled:0".
        calls.append(QStringLiteral("cancelled:%1").arg(way.id.value_or(0)));
    }
    void paymentFailed(const QString& message, const PaymentWay&) override
    {
        calls.append(QStringLiteral("failed:") + message);
    }
    void paymentSucceeded(bool status, const PaymentWay&) override
    {
        // The status is kept apart from the call itself: a shopper who declines the confirmation
        // also ends here, as "succeeded:false", and not in paymentFailed.
        calls.append(status ? QStringLiteral("succeeded:true") : QStringLiteral("succeeded:false"));
    }
};

// A payment service that refuses every pay-sheet token.
struct RefusingProvider : PaymentProvider {
    int tokens = 0;
    void submitToken(const QString&, const QString&, const QByteArray&, const QString&, QObject*,
        TransactionCompletion completion) override
    {
        ++tokens;
        // The completion runs before submitToken returns, so a test can check the outcome right
        // after the tap, without waiting.
        completion(std::nullopt, QStringLiteral("token refused"));
    }
};

struct CheckoutTest : WalletFixture {
    FakeCheckoutDelegate fake;
    // Turns null once the checkout is destroyed, which checkoutIdOf relies on after a dismissal.
    QPointer<CheckoutVC> checkout;

    void SetUp() override
    {
        WalletFixture::SetUp();
        // The return link reaches the app as an opened link does.
        delegate->attach(Application::shared());
        GatewayConfig::reset();
        AppConfig config = AppConfig::current();
        config.set(AppConfig::paymentUrl, server.origin() + "/__services/payments");
        AppConfig::setCurrent(config);
        // The payment ways come from this reply; without it way() would have no list to index.
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
    }
    void TearDown() override
    {
        // A test's own provider is a local that is gone by now, so its address must not stay
        // shared into the next test.
        PaymentProvider::setShared(nullptr);
        GatewayConfig::reset();
        WalletFixture::TearDown();
    }
    PaymentWay way(int index) const
    {
        // Index and id differ by one: way(0) has id 1 and the brand MADA, way(1) has id 2 and
        // "VISA MASTER". way(2) opens the Apple Pay sheet instead of the card sheet.
        return AppConstants::shared().appMetaData->paymentWays->at(index);
    }
    void open(const PaymentWay& paymentWay, double amount = 50)
    {
        checkout = new CheckoutVC(paymentWay, amount);
        // Set before the checkout is presented, so that nothing it reports from then on is lost.
        checkout->delegate = &fake;
        checkout->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        home->present(checkout, false);
    }
    CardSheetVC* sheet()
    {
        // ASSERT_TRUE works only in functions returning void, so a timeout is recorded here and
        // null comes back; callers assert the pointer before using it.
        EXPECT_TRUE(waitFor(
            [&] { return qobject_cast<CardSheetVC*>(checkout->presentedViewController()); }));
        return qobject_cast<CardSheetVC*>(checkout->presentedViewController());
    }
    void payWith(CardSheetVC* card, const QString& number)
    {
        card->cardNumber->setText(number);
        card->cardHolder->setText(QStringLiteral("Sara Alqahtani"));
        card->cardExpiry->setText(QStringLiteral("12/39"));
        // CardDataStaysOutOfLogsDefaultsAndTheApi searches for this code and for the number it
        // passes in, so a change here must be made there too.
        card->cardCvv->setText(QStringLiteral("737"));
        // A failed assertion leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(UserTaps::tap(card->payButton));
    }
    QString checkoutIdOf() const
    {
        // Empty both when the checkout is gone and when it has no id yet.
        return checkout ? checkout->checkoutId.value_or(QString()) : QString();
    }
    // Counts from the start of the test, so a test that pays more than once compares with an
    // earlier count.
    int statusRequests() const { return queries(QStringLiteral("CheckForPayementStatus")).size(); }
};

} // namespace

TEST_F(CheckoutTest, APaidCardAsksTheServerAndTellsTheDelegate)
{
    open(way(0));
    CardSheetVC* card = sheet();
    ASSERT_TRUE(card);
    // Opening the checkout is enough to send this. The amount 50 travels as "50.0" but is shown on
    // the sheet as "50.00 SAR".
    EXPECT_EQ(
        queries(QStringLiteral("PayForTavro")), QList<QByteArray> { "Amount=50.0&PaymentWayId=1" });
    EXPECT_EQ(card->brandsLabel->text(), QStringLiteral("MADA"));
    EXPECT_EQ(card->totalLabel->text(), QStringLiteral("50.00 SAR"));

    payWith(card, QStringLiteral("4111 1111 1111 1111"));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    EXPECT_EQ(fake.calls, QStringList { "succeeded:true" });
    // The status is asked once, with the id of the checkout that was paid and the id of its way.
    EXPECT_EQ(queries(QStringLiteral("CheckForPayementStatus")),
        QList<QByteArray> { "CheckoutID=" + checkoutIdOf().toLatin1() + "&PaymentWayId=1" });
    // The wallet starts at 120.5, and the paid 50 brings it to 170.5.
    EXPECT_DOUBLE_EQ(server.state().wallet.balance(1), 170.5);
}

TEST_F(CheckoutTest, ADeclinedOrMistypedCardAsksForNoStatus)
{
    open(way(0));
    CardSheetVC* card = sheet();
    ASSERT_TRUE(card);
    // The check digit sum of 4111 1111 1111 1111 is 30, a multiple of ten; ending in 2 it is 31,
    // so the sheet shows its error and submits nothing.
    payWith(card, QStringLiteral("4111 1111 1111 1112")); // bad check digit
    EXPECT_TRUE(card->errorLabel->isVisibleTo(card));
    EXPECT_TRUE(server
                    .requestsTo(QStringLiteral("/__services/payments/checkouts/") + checkoutIdOf()
                        + QStringLiteral("/payment"))
                    .isEmpty());

    // The same sheet takes a second try. This number's check sum is 60, so it passes the sheet and
    // is refused by the service.
    payWith(card, QStringLiteral("4000 1234 5678 9017"));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    EXPECT_EQ(fake.calls, QStringList { "failed:The card was declined." });
    // The service's refusal goes straight to the delegate; the app's server is not asked about it.
    EXPECT_EQ(statusRequests(), 0);
}

TEST_F(CheckoutTest, AConfirmationWaitsForTheShoppersAnswer)
{
    for (const bool approve : { true, false }) {
        fake.calls.clear();
        open(way(0));
        CardSheetVC* card = sheet();
        ASSERT_TRUE(card);
        // Both rounds share one server, so the second starts with the first round's status request
        // already counted.
        const int before = statusRequests();
        payWith(card, QStringLiteral("5200 1111 2222 3334"));
        ASSERT_TRUE(waitFor([&] {
            return qobject_cast<CheckoutConfirmationVC*>(card->presentedViewController());
        }));
        auto* confirmation = qobject_cast<CheckoutConfirmationVC*>(card->presentedViewController());
        // Lets a request sent too early arrive before the checks below; without the wait they
        // could pass just because nothing had come in yet.
        ASSERT_TRUE(server.waitIdle());
        EXPECT_TRUE(fake.calls.isEmpty());
        EXPECT_EQ(statusRequests(), before);

        ASSERT_TRUE(
            UserTaps::tap((approve ? confirmation->approveButton : confirmation->declineButton)));
        ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
        EXPECT_EQ(fake.calls,
            QStringList {
                approve ? QStringLiteral("succeeded:true") : QStringLiteral("succeeded:false") });
        // Approved or declined, the answer leads to one status request, and the delegate is told
        // the result through paymentSucceeded.
        EXPECT_EQ(statusRequests(), before + 1);
        EXPECT_EQ(checkout->presentedViewController(), nullptr); // the sheet and confirmation went
        // Takes the checkout down and waits until it has gone, so that home is free to present the
        // next one.
        home->dismiss(false);
        ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
    }
}

TEST_F(CheckoutTest, AKeptCardIsOfferedNextTimeAndPaysByItsToken)
{
    // Not kept: the next sheet offers no card.
    open(way(0));
    CardSheetVC* card = sheet();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->storedCardButtons.isEmpty());
    EXPECT_TRUE(card->storeCard->isVisibleTo(card));
    payWith(card, QStringLiteral("4111 1111 1111 1111"));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
    open(way(0));
    card = sheet();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->storedCardButtons.isEmpty());

    // Kept: the gateway holds a token and what the sheet shows, not the number.
    card->storeCard->setChecked(true);
    // The first payment's entry is still in the list and would end the next wait at once.
    fake.calls.clear();
    payWith(card, QStringLiteral("4111 1111 1111 1111"));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    EXPECT_EQ(fake.calls, QStringList { "succeeded:true" });
    // Cards are held under the shopper's user id, here 1. The size is asserted because first()
    // must not be called on an empty list.
    ASSERT_EQ(server.state().wallet.storedCards.value(1).size(), 1);
    const DevWallet::StoredCard kept = server.state().wallet.storedCards.value(1).first();
    EXPECT_EQ(kept.lastFour, QStringLiteral("1111"));
    EXPECT_EQ(kept.brand, QStringLiteral("MADA"));
    EXPECT_FALSE(kept.id.contains(QStringLiteral("4111")));
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));

    // Earlier payments in this test have moved the balance, so the check below compares with this
    // value and not with a fixed sum.
    const double before = server.state().wallet.balance(1);
    fake.calls.clear();
    open(way(0));
    card = sheet();
    ASSERT_TRUE(card);
    ASSERT_EQ(card->storedCardButtons.size(), 1);
    EXPECT_TRUE(card->storedCardButtons.first()->text().contains(QStringLiteral("1111")));
    // The kept card is chosen from the start, which is why the number field is hidden and the pay
    // button can be tapped with nothing typed.
    EXPECT_TRUE(card->storedCardButtons.first()->isChecked());
    EXPECT_FALSE(card->cardNumber->isVisibleTo(card)); // no card to type
    ASSERT_TRUE(UserTaps::tap(card->payButton));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    EXPECT_EQ(fake.calls, QStringList { "succeeded:true" });
    EXPECT_DOUBLE_EQ(server.state().wallet.balance(1), before + 50);
    EXPECT_EQ(server.state().wallet.storedCards.value(1).size(), 1); // paying with it keeps no copy
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));

    // Another shopper neither sees nor uses it.
    storeSession(2, UserType::passenger);
    open(way(0));
    card = sheet();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->storedCardButtons.isEmpty());
    const QString id = checkoutIdOf();
    // The second shopper's sheet has no button for this card, so the request is built by hand and
    // given directly to the service. It joins the second shopper's checkout with the first
    // shopper's token, the same token that paid a moment ago; here it must be declined.
    DevRequest steal;
    steal.method = "POST";
    steal.path = QStringLiteral("/__services/payments/checkouts/%1/payment").arg(id);
    steal.body
        = QJsonDocument(QJsonObject { { "brand", "MADA" }, { "registration", kept.id } }).toJson();
    const DevReply stolen = server.services().answer(steal);
    EXPECT_EQ(QJsonDocument::fromJson(stolen.body).object().value("status"), "declined");
}

TEST_F(CheckoutTest, TheSheetsCancelClosesTheCheckoutAndTheCloseButtonTellsTheDelegate)
{
    open(way(0));
    CardSheetVC* card = sheet();
    ASSERT_TRUE(card);
    // Read before the tap: once the checkout has closed, checkoutIdOf may return an empty string.
    const QString id = checkoutIdOf();
    ASSERT_TRUE(UserTaps::tap(card->cancelButton));
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
    const QList<DevRequest> cancels
        = server.requestsTo(QStringLiteral("/api/CancelPayementOperation"));
    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(cancels.first().body).object(),
        (QJsonObject { { "CheckoutID", id } }));
    // Cancelling on the sheet tells the server but not the delegate; the close button below does
    // it the other way round.
    EXPECT_TRUE(fake.calls.isEmpty());

    open(way(0));
    ASSERT_TRUE(sheet());
    // The sheet covers the checkout, which hides behind it: its close button is pressed
    // directly.
    checkout->closeButton->click();
    EXPECT_EQ(fake.calls, QStringList { "cancelled:1" });
    // Still the one request from the sheet's cancel: by now the close button has added none.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/CancelPayementOperation")).size(), 1);
}

TEST_F(CheckoutTest, AFailedCheckoutIdShowsTheFailureAlert)
{
    // Must be set before the checkout opens, as opening it sends the request that this error
    // answers.
    server.scriptNext(QStringLiteral("PayForTavro"), DevServer::errorReply(400, 48, "bad"));
    open(way(0));
    ASSERT_TRUE(waitFor(
        [&] { return qobject_cast<AlertController*>(checkout->presentedViewController()); }));
    auto* alert = qobject_cast<AlertController*>(checkout->presentedViewController());
    EXPECT_EQ(alert->title(), QStringLiteral("Failure"));
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->actions().first().title(), L(QStringLiteral("ok")));
}

TEST_F(CheckoutTest, ApplePayPaysWithTheSheetsTokenAndFailsOnARefusedOne)
{
    open(way(2));
    ASSERT_TRUE(waitFor([&] {
        return qobject_cast<PaymentAuthorizationViewController*>(
            checkout->presentedViewController());
    }));
    auto* pay
        = qobject_cast<PaymentAuthorizationViewController*>(checkout->presentedViewController());
    // A reference into the sheet, so it is read only while the sheet is up.
    const PaymentRequest& request = pay->request();
    EXPECT_EQ(request.merchantIdentifier, QStringLiteral("merchant.com.brelvik.tavro"));
    EXPECT_EQ(request.supportedNetworks, (QStringList { "Visa", "MasterCard", "AmEx" }));
    EXPECT_EQ(request.countryCode, QStringLiteral("SA"));
    EXPECT_EQ(request.currencyCode, QStringLiteral("SAR"));
    ASSERT_EQ(request.paymentSummaryItems.size(), 1);
    EXPECT_EQ(request.paymentSummaryItems.first().label, QStringLiteral("Tavro"));
    EXPECT_DOUBLE_EQ(request.paymentSummaryItems.first().amount, 50);
    ASSERT_TRUE(UserTaps::tap(pay->payButton));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    EXPECT_EQ(fake.calls, QStringList { "succeeded:true" });
    // A token payment is also confirmed with the server before the delegate hears of it.
    EXPECT_EQ(statusRequests(), 1);
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));

    // The sheet reports success only for a payment the service took.
    RefusingProvider refusing;
    // In place before the checkout opens, so the whole second payment runs against it.
    PaymentProvider::setShared(&refusing);
    fake.calls.clear();
    open(way(2));
    ASSERT_TRUE(waitFor([&] {
        return qobject_cast<PaymentAuthorizationViewController*>(
            checkout->presentedViewController());
    }));
    // The first sheet was dismissed, so the pointer must be taken again from the new checkout.
    pay = qobject_cast<PaymentAuthorizationViewController*>(checkout->presentedViewController());
    ASSERT_TRUE(UserTaps::tap(pay->payButton));
    EXPECT_EQ(refusing.tokens, 1);
    EXPECT_EQ(fake.calls, QStringList { "failed:token refused" });
    EXPECT_EQ(pay->statusLabel->text(), L(QStringLiteral("payment_not_completed")));
    // Still the one from the first payment: a refused token leads to no status request.
    EXPECT_EQ(statusRequests(), 1);
}

TEST_F(CheckoutTest, NoWayIdSendsNothingAndAWayChangeOpensANewCheckout)
{
    // way() returns a copy, so dropping the id here leaves the shared metadata as it was for
    // way(0) below.
    PaymentWay noId = way(0);
    noId.id.reset();
    open(noId);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(queries(QStringLiteral("PayForTavro")).isEmpty());
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));

    open(way(0));
    ASSERT_TRUE(sheet());
    checkout->changePaymentWay(way(1));
    // One request from opening with way(0) and one from the change; the way without an id added
    // none.
    ASSERT_TRUE(waitFor([&] { return queries(QStringLiteral("PayForTavro")).size() == 2; }));
    EXPECT_EQ(
        queries(QStringLiteral("PayForTavro")).last(), QByteArray("Amount=50.0&PaymentWayId=2"));
    EXPECT_EQ(GatewayConfig::paymentBrands(), QStringList { "VISA MASTER" });
    // For a while the checkout may present nothing, or still the old sheet, so each poll looks up
    // the sheet again and checks it before reading its label.
    ASSERT_TRUE(waitFor([&] {
        auto* card = qobject_cast<CardSheetVC*>(checkout->presentedViewController());
        return card && card->brandsLabel && card->brandsLabel->text() == u"VISA MASTER";
    }));
}

TEST_F(CheckoutTest, CardDataStaysOutOfLogsDefaultsAndTheApi)
{
    QStringList logs;
    server.setLogSink([&logs](const QByteArray& line) { logs.append(QString::fromUtf8(line)); });
    // Qt takes a plain function as message handler, and a lambda converts to one only without
    // captures. The static pointer is how it reaches the local list.
    static QStringList* appLogs = nullptr;
    QStringList captured;
    appLogs = &captured;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
              if (appLogs)
                  appLogs->append(message);
          });
    open(way(0));
    CardSheetVC* card = sheet();
    ASSERT_TRUE(card);
    payWith(card, QStringLiteral("4111 1111 1111 1111"));
    ASSERT_TRUE(waitFor([&] { return !fake.calls.isEmpty(); }));
    // The earlier handler goes back first and the pointer is cleared after it, so nothing can
    // write to the list once the test has left.
    qInstallMessageHandler(previous);
    appLogs = nullptr;

    const QStringList secrets { "4111111111111111", "4111 1111 1111 1111", "737" };
    // Writes pending settings to disk, since the check reads the file itself and not the values in
    // memory.
    defaults->synchronize();
    QFile stored(defaults->filePath());
    const QString storedText
        = stored.open(QIODevice::ReadOnly) ? QString::fromUtf8(stored.readAll()) : QString();
    for (const QString& secret : secrets) {
        // As a number of its own: a three-digit code also stands inside ids and ports.
        const QRegularExpression shown(
            QStringLiteral("(^|\\D)%1($|\\D)").arg(QRegularExpression::escape(secret)));
        // With "737", a text such as "cvv=737" matches, while "17370" does not, because digits
        // stand on both sides.
        EXPECT_FALSE(storedText.contains(shown)) << secret.toStdString();
        for (const QString& line : logs + captured)
            EXPECT_FALSE(line.contains(shown)) << line.toStdString();
        // Only calls to the app's own API are searched: the payment service has to receive the
        // card to charge it.
        for (const DevRequest& request : server.requests()) {
            if (!request.path.startsWith("/api/"))
                continue;
            EXPECT_FALSE(QString::fromUtf8(request.query + request.body).contains(shown))
                << request.path.toStdString();
        }
    }
    home->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
    EXPECT_TRUE(card->cardNumber->text().isEmpty()); // wiped when the sheet went
    EXPECT_TRUE(card->cardCvv->text().isEmpty());
}
