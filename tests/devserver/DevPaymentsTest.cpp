// The gateway checkout on the local server: checkout ids, the card stand-in, statuses.
#include "devserver/DevServer.h"
#include "tests/devserver/DevTestClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Follows a checkout through its stages: checkout() opens one for Sara, pay() acts as the shopper
// on the payment page, and status() asks as the app does. Two users are signed in, so that the
// tests can tell what belongs to one user from what counts for all.
class DevPaymentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        // Tokens are issued straight from the server's state, so no login request ends up in the
        // request record.
        sara = { { "Authorization", "Bearer " + server.state().accounts.issueToken(1).toUtf8() } };
        fahad = { { "Authorization", "Bearer " + server.state().accounts.issueToken(2).toUtf8() } };
    }
    HttpResult get(const QString& route, const HeaderList& who)
    {
        return httpRequest("GET", server.origin() + "/api/" + route, who);
    }
    QString checkout(const QString& query = "Amount=50.0&PaymentWayId=1")
    {
        return get("PayForTavro?" + query, sara).at("model").toString();
    }
    // Sends no Authorization header: the checkout id in the path is all that links the payment to
    // its user. The step is "payment" or, to answer a confirmation, "challenge".
    HttpResult pay(const QString& id, const QJsonObject& body, const QString& step = "payment")
    {
        return httpRequest("POST",
            server.origin() + "/__services/payments/checkouts/" + id + "/" + step,
            { { "Content-Type", "application/json" } }, QJsonDocument(body).toJson());
    }
    static QJsonObject card(const QString& number)
    {
        return { { "brand", "MADA" },
            { "card",
                QJsonObject { { "number", number }, { "holder", "SARA" }, { "expiry", "12/30" },
                    { "cvv", "123" } } },
            { "shopperResultUrl", "com.kestrun.Tavro.payments://result" } };
    }
    HttpResult status(const QString& id, const HeaderList& who)
    {
        return get("CheckForPayementStatus?CheckoutID=" + id + "&PaymentWayId=1", who);
    }
    DevServer server;
    HeaderList sara;
    HeaderList fahad;
};

} // namespace

TEST_F(DevPaymentsTest, CheckoutsNeedAGatewayWayAndFiveRiyals)
{
    const QString id = checkout();
    EXPECT_EQ(id.size(), 32);
    // The same user asking with the same query still gets a new checkout.
    EXPECT_NE(checkout(), id);
    // One fault per row: an amount just under five, a payment way that is not accepted, and an
    // amount that is not a number. All three give the same code.
    for (const char* query :
        { "Amount=4.99&PaymentWayId=1", "Amount=50.0&PaymentWayId=9", "Amount=x&PaymentWayId=1" }) {
        SCOPED_TRACE(query);
        const HttpResult refused = get(QStringLiteral("PayForTavro?") + query, sara);
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(refused.at("errors.Code").toInt(), 48);
    }
    // Open: still waiting; someone else's or unknown: refused.
    EXPECT_EQ(status(id, sara).at("errors.Code").toInt(), 72);
    EXPECT_EQ(status(id, fahad).at("errors.Code").toInt(), 48);
    EXPECT_EQ(status(QString(32, u'0'), sara).at("errors.Code").toInt(), 48);
}

TEST_F(DevPaymentsTest, TestCardsPayDeclineOrAskForConfirmation)
{
    const QString paid = checkout();
    const HttpResult answer = pay(paid, card("4111 1111 1111 1111"));
    EXPECT_EQ(answer.at("status").toString(), "paid");
    EXPECT_FALSE(answer.at("resourcePath").toString().isEmpty());
    EXPECT_EQ(status(paid, sara).at("model").toBool(), true);
    EXPECT_EQ(status(paid, sara).at("model").toBool(), true);
    // The balance starts at 120.5, and 50 makes 170.5. The status was asked twice before this
    // line, so a credit on each question would show as 220.5.
    EXPECT_EQ(server.state().wallet.balance(1), 170.5); // credited once
    EXPECT_EQ(server.state().wallet.checkouts.value(paid).lastFour, "1111");
    // The card's data is not kept in the request record.
    const QList<DevRequest> sent
        = server.requestsTo("/__services/payments/checkouts/" + paid + "/payment");
    // The request itself is still recorded; only its body is blanked.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().body.isEmpty());

    const QString declined = checkout();
    EXPECT_EQ(pay(declined, card("4000123456789017")).at("status").toString(), "declined");
    // The default of true makes a missing or non-boolean model fail here, so a real false is
    // needed. With the usual default an error reply would pass as a decline.
    EXPECT_EQ(status(declined, sara).at("model").toBool(true), false);

    const QString asked = checkout();
    EXPECT_EQ(pay(asked, card("5200111122223334")).at("status").toString(), "challenge");
    // While the confirmation is pending, the checkout counts as open and gives the same code 72 as
    // one nobody has paid.
    EXPECT_EQ(status(asked, sara).at("errors.Code").toInt(), 72);
    const HttpResult approved = pay(asked, { { "approve", true } }, "challenge");
    EXPECT_EQ(approved.at("status").toString(), "paid");
    // The address is the shopperResultUrl sent with the card in the earlier step, so the checkout
    // has to remember it until the approval.
    EXPECT_EQ(approved.at("redirect").toString(), "com.kestrun.Tavro.payments://result");
    EXPECT_EQ(status(asked, sara).at("model").toBool(), true);
    // 170.5 plus 50 for the approved checkout; the declined one in between added nothing.
    EXPECT_EQ(server.state().wallet.balance(1), 220.5);

    const QString token = checkout("Amount=50.0&PaymentWayId=3");
    EXPECT_EQ(pay(token, { { "token", "desktop-token" } }).at("status").toString(), "paid");
}

TEST_F(DevPaymentsTest, AnOpenCheckoutCancelsAndAPaidOneDoesNot)
{
    auto cancel = [&](const QString& id) {
        return httpRequest("POST", server.origin() + "/api/CancelPayementOperation",
            sara + HeaderList { { "Content-Type", "application/json" } },
            QJsonDocument(QJsonObject { { "CheckoutID", id } }).toJson());
    };
    const QString open = checkout();
    EXPECT_EQ(cancel(open).at("model").toBool(), true);
    // A cancelled checkout is settled: the answer is a plain false, no longer the "still waiting"
    // code 72.
    EXPECT_EQ(status(open, sara).at("model").toBool(true), false);
    const QString paid = checkout();
    // The status is not asked between paying and cancelling, so it is the payment itself that
    // blocks the cancel.
    pay(paid, card("4111111111111111"));
    EXPECT_EQ(cancel(paid).at("model").toBool(true), false);
}

TEST_F(DevPaymentsTest, TopUpCouponsAndChargingCardsCreditOnce)
{
    // The rows run in order against one server, and later rows depend on earlier ones. A coupon is
    // spent per user: Sara's second try gives 46 while Fahad's first succeeds. A charging card is
    // spent for everybody: once Sara has used it, Fahad gets 24.
    const struct {
        QString route;
        const HeaderList* who;
        int code; // 0: credited
    } rows[] = {
        { "AddCoupon?Coupon=%20WALLET20", &sara, 47 },
        { "AddCoupon?Coupon=WALLET20", &sara, 0 },
        { "AddCoupon?Coupon=WALLET20", &sara, 46 },
        { "AddCoupon?Coupon=WALLET20", &fahad, 0 },
        { "AddTransaction?CardNumber=123456789012", &sara, 0 },
        { "AddTransaction?CardNumber=123456789012", &fahad, 24 },
        { "AddTransaction?CardNumber=999", &sara, 24 },
        { "AddTransaction?CardNumber=210987654321", &fahad, 0 },
    };
    // The first row's %20 is a leading space, which is not trimmed away. Its refusal must not use
    // up the coupon, since the next row redeems it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.route.toStdString());
        const HttpResult result = get(row.route, *row.who);
        if (row.code) {
            EXPECT_EQ(result.at("errors.Code").toInt(), row.code);
        } else {
            EXPECT_EQ(result.status, 200);
            EXPECT_GT(result.at("model.Amount").toDouble(), 0);
        }
    }
    // 190.5 in all: 20 from the coupon and 50 from the card, each once, with nothing from the
    // refused rows or from Fahad's. These values are exact in binary, so comparing doubles for
    // equality is fine.
    EXPECT_EQ(server.state().wallet.balance(1), 120.5 + 20 + 50);
}
