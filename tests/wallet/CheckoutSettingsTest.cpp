// Checkout settings, the gateway's brands, and the payment service stand-in.
#include "tests/wallet/WalletTestSupport.h"

#include "app/core/AppConstants.h"
#include "platform/AppConfig.h"
#include "platform/ApplePayParams.h"
#include "platform/PaymentProvider.h"
#include "wallet/PaymentUtils.h"
#include "wallet/core/GatewayConfig.h"

#include <QJsonDocument>

namespace {

// Checks how checkout settings pick their brands, how the payment service answers three test
// cards, and which service addresses are accepted. Set-up clears the shared GatewayConfig and
// points the payment address at the local server, so no test starts with another's brands.
// loadMetadata lets the brand list come from the fixture's payment ways, and openCheckout writes a
// checkout into the server's state, so cards can be submitted without the app opening one.
struct CheckoutSettingsTest : WalletFixture {
    void SetUp() override
    {
        WalletFixture::SetUp();
        GatewayConfig::reset();
        AppConfig config = AppConfig::current();
        config.set(AppConfig::paymentUrl, server.origin() + "/__services/payments");
        AppConfig::setCurrent(config);
    }
    void TearDown() override
    {
        GatewayConfig::reset();
        WalletFixture::TearDown();
    }
    void loadMetadata()
    {
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
    }
    // A checkout of Sara's, as "PayForTavro" opens one.
    QString openCheckout()
    {
        // The id is the letter a 32 times, the same on each call, so a second call replaces the
        // checkout instead of adding one.
        const QString id(32, u'a');
        DevWallet::Checkout checkout;
        checkout.userId = 1;
        checkout.amount = 50;
        checkout.paymentWayId = 1;
        server.state().wallet.checkouts.insert(id, checkout);
        return id;
    }
};

} // namespace

TEST_F(CheckoutSettingsTest, BrandsComeFromTheWayTheMetadataOrTheFallbacks)
{
    // A named brand is returned alone and isn't kept: the next call, without a name, still gets
    // the five fallbacks.
    EXPECT_EQ(PaymentUtils::checkoutSettings(QStringLiteral("MADA")).paymentBrands,
        QStringList { "MADA" });
    // Without metadata: the five fallbacks, worked out once.
    EXPECT_EQ(PaymentUtils::checkoutSettings(std::nullopt).paymentBrands,
        (QStringList { "VISA", "MASTER", "MADA", "STC_PAY", "APPLEPAY" }));
    // The fallbacks stay in GatewayConfig once worked out; without this reset the metadata loaded
    // next would not change the list.
    GatewayConfig::reset();
    loadMetadata();
    // "VISA MASTER" is one entry, not split at its space, so the list has four entries where the
    // fallbacks had five.
    EXPECT_EQ(PaymentUtils::checkoutSettings(std::nullopt).paymentBrands,
        (QStringList { "MADA", "VISA MASTER", "APPLEPAY", "STC_PAY" }));
    // paymentBrands() hands out the stored list itself. A list with one blank entry counts as set,
    // so neither the metadata nor the fallbacks replace it.
    GatewayConfig::paymentBrands() = QStringList { QString() }; // a way without identifier
    EXPECT_EQ(PaymentUtils::checkoutSettings(std::nullopt).paymentBrands, QStringList { "" });

    const CheckoutSettings settings = PaymentUtils::checkoutSettings(std::nullopt);
    EXPECT_EQ(settings.storePaymentDetails, CheckoutSettings::StorePaymentDetails::prompt);
    EXPECT_TRUE(settings.displayTotalAmount);
    EXPECT_EQ(settings.shopperResultURL, "com.kestrun.Tavro.payments://result");
    ASSERT_TRUE(settings.threeDSConfig);
    EXPECT_EQ(settings.threeDSConfig->appBundleIdentifier, "com.kestrun.Tavro");
    EXPECT_EQ(settings.threeDSConfig->requestorAppURL, "com.kestrun.Tavro.payments");
    EXPECT_TRUE(settings.brandWidgetOptions.contains("AFTERPAY_PACIFIC"));
    EXPECT_FALSE(BrandWidgetOptions::create({}, {}));
    EXPECT_FALSE(ApplePayParams::create(QStringLiteral("id"), QByteArray()));
}

TEST_F(CheckoutSettingsTest, TheServiceTakesTestCardsOverLoopbackOrHttpsOnly)
{
    const QString id = openCheckout();
    const struct {
        const char* number;
        std::optional<CheckoutTransaction::Type> type; // nothing: refused
    } cards[] = {
        { "4111111111111111", CheckoutTransaction::Type::synchronous },
        { "4000123456789017", std::nullopt },
        { "5200111122223334", CheckoutTransaction::Type::asynchronous },
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.number);
        // One checkout serves all three cards, so it is set back to open before each, whatever the
        // card before did to its status.
        server.state().wallet.checkouts[id].status = QStringLiteral("open");
        // A refusal leaves got empty, so the wait needs a flag of its own.
        bool done = false;
        std::optional<CheckoutTransaction> got;
        QString error;
        PaymentProvider::shared().submitCard(id, "MADA",
            CardDetails { card.number, "SARA", "12/30", "123" }, PaymentUtils::shopperResultURL,
            &server, [&](const std::optional<CheckoutTransaction>& t, const QString& e) {
                got = t;
                error = e;
                done = true;
            });
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(got ? std::optional(got->type) : std::nullopt, card.type);
        if (!card.type) {
            EXPECT_FALSE(error.isEmpty());
        }
    }

    AppConfig config = AppConfig::current();
    config.set(AppConfig::paymentUrl, QStringLiteral("http://pay.example/__services/payments"));
    AppConfig::setCurrent(config);
    EXPECT_FALSE(PaymentProvider::serviceUrl());
    // The address is read from the current configuration at each call. Plain http to another host
    // gave nothing above; https is taken, and its final slash is dropped.
    config.set(AppConfig::paymentUrl, QStringLiteral("https://pay.example/"));
    AppConfig::setCurrent(config);
    EXPECT_EQ(PaymentProvider::serviceUrl(), QStringLiteral("https://pay.example"));
}
