// The trip payment chooser with a recording opener, against the local server.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "net/CustomAPIError.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/PromoCodePopupVC.h"
#include "wallet/TourPaymentPromoPresenter.h"
#include "wallet/TripPaymentCell.h"
#include "wallet/WalletText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A booking screen that opens the chooser and records what it hands back.
class FakeBookingScreen : public ViewController, public ChooseTripPaymentVCDelegate {
public:
    void didChoosePaymentType(
        TripPaymentTypes type, const std::optional<CouponModel>& coupon) override
    {
        // Each confirmation adds an entry, so the list shows how often the chooser answered as
        // well as what it answered.
        chosen.append({ type, coupon });
    }
    QList<QPair<TripPaymentTypes, std::optional<CouponModel>>> chosen;
};

struct ChooseTripPaymentTest : WalletFixture {
    QPointer<FakeBookingScreen> booking;

    void SetUp() override
    {
        WalletFixture::SetUp();
        booking = new FakeBookingScreen;
        // open() hands over the navigation stack but not this screen, so the screen must be on the
        // stack before the chooser opens to be told of the choice.
        nav->pushViewController(booking, false);
        // Started so that the coupon test can read the events waiting in the queue; tear-down
        // resets it, as the instance is shared.
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    }
    void TearDown() override
    {
        ProductAnalytics::mainInstance().reset();
        WalletFixture::TearDown();
    }
    ChooseTripPaymentVC* open(TripPaymentTypes type, const std::optional<CouponModel>& coupon = {})
    {
        Coordinator::openChooseTripPayment(type, coupon, nav, nullptr);
        auto* chooser = qobject_cast<ChooseTripPaymentVC*>(nav->topViewController());
        EXPECT_TRUE(chooser);
        // Builds the view at once, so that the rows and fields exist as soon as open() returns.
        if (chooser)
            chooser->loadViewIfNeeded();
        return chooser;
    }
    QString walletRow(ChooseTripPaymentVC* chooser) const
    {
        // Row 1 is the wallet and row 0 is cash.
        return chooser->cellAt(1)->chargeNameLabel->text();
    }
    QString rowFor(double balance) const
    {
        // Builds the expected text from the same localized pieces as the app, so the comparison
        // holds in any language. The balance has one decimal, as in "120.5" or "0.0".
        return WalletText::filled(QStringLiteral("trip_wallet_payment_%@"),
            { WalletText::amount(QStringLiteral("%0.1f_SAR"), balance) });
    }
    void verify(ChooseTripPaymentVC* chooser, const QString& code)
    {
        // Codes are checked several times in one test, so the wait below looks for one request
        // more than this.
        const qsizetype before = queries("CheckTavroCoupon").size();
        chooser->copounTextField->clear();
        // Sent as key presses, so the field reacts as it does to a shopper typing.
        QTest::keyClicks(chooser->copounTextField, code);
        ASSERT_TRUE(chooser->copounValueLabel->text().isEmpty()); // typing clears it
        ASSERT_TRUE(UserTaps::tap(chooser->verifyButton));
        // The server sees the request before the app shows its answer, so the count alone would
        // end the wait while the label is still empty.
        ASSERT_TRUE(waitFor([&] {
            return queries("CheckTavroCoupon").size() == before + 1
                && !chooser->copounValueLabel->text().isEmpty();
        }));
    }
    static CouponModel coupon(const QString& code, double value, bool percentage)
    {
        CouponModel c;
        c.coupon = code;
        c.couponValue = value;
        c.isPercentage = percentage;
        return c;
    }
};

} // namespace

TEST_F(ChooseTripPaymentTest, WalletRowShowsTheBalanceAndFollowsUpdateWallet)
{
    ChooseTripPaymentVC* chooser = open(TripPaymentTypes::cash);
    ASSERT_TRUE(chooser);
    // Until the server answers, the row shows a balance of zero; the wait below sees it turn into
    // 120.5.
    EXPECT_EQ(walletRow(chooser), rowFor(0));
    EXPECT_EQ(chooser->cellAt(0)->chargeNameLabel->text(), L(QStringLiteral("trip_cash_payment")));
    EXPECT_TRUE(chooser->cellAt(0)->isSelected());
    EXPECT_TRUE(chooser->cellAt(1)->chargeWalletButton->isVisibleTo(chooser->cellAt(1)));
    EXPECT_FALSE(chooser->cellAt(0)->chargeWalletButton->isVisibleTo(chooser->cellAt(0)));
    ASSERT_TRUE(waitFor([&] { return walletRow(chooser) == rowFor(120.5); }));
    EXPECT_EQ(queries("GetAllTransactions"), QList<QByteArray> { "Page=0" });
    EXPECT_TRUE(chooser->copounTextField->text().isEmpty());

    // Changed behind the app's back: the row learns of it only through the notification, which
    // makes it 120.5 + 50 = 170.5.
    server.state().wallet.appendTransaction(1, 50, QStringLiteral("Wallet top-up"), 1);
    NotificationCenter::shared().post(AppNotificationNames::updateWallet);
    ASSERT_TRUE(waitFor([&] { return walletRow(chooser) == rowFor(170.5); }));

    // The wallet row's button opens the top-up methods on the chooser's stack.
    ASSERT_TRUE(UserTaps::tap(chooser->cellAt(1)->chargeWalletButton));
    EXPECT_EQ(nav->topViewController()->metaObject()->className(), QByteArray("ChargeTypesVC"));
}

TEST_F(ChooseTripPaymentTest, CouponsAreCheckedAsTypedAndTheLastVerifiedOneIsHandedBack)
{
    ChooseTripPaymentVC* chooser = open(TripPaymentTypes::cash);
    ASSERT_TRUE(chooser);
    const QString refused = CustomAPIError(CustomAPIError::invalidCoupon).message();

    verify(chooser, QStringLiteral(" TAVRO10"));
    // The leading space is sent as %20 and not trimmed, so the code is refused although TAVRO10
    // without it is accepted.
    EXPECT_EQ(queries("CheckTavroCoupon").last(), QByteArray("Coupon=%20TAVRO10"));
    EXPECT_EQ(chooser->copounValueLabel->text(), refused);
    EXPECT_FALSE(chooser->presenter()->coupon());

    verify(chooser, QStringLiteral("TAVRO10"));
    EXPECT_TRUE(chooser->copounValueLabel->text().contains(QStringLiteral("10.0")));
    EXPECT_TRUE(chooser->copounValueLabel->text().contains(u'%'));
    // The event is queued when the code is accepted, before the shopper confirms anything.
    const auto events = ProductAnalytics::mainInstance().queuedEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last().name, QStringLiteral("PromoCode_Applied"));
    EXPECT_EQ(events.last().properties.value("Coupon"), QStringLiteral("TAVRO10"));
    EXPECT_EQ(events.last().properties.value("CopounValue").toDouble(), 10.0);

    chooser->didSelectRow(1);
    EXPECT_TRUE(chooser->cellAt(1)->isSelected());
    EXPECT_FALSE(chooser->cellAt(0)->isSelected());
    // A refused code changes the label but does not displace the accepted one: TAVRO10 is still
    // what the confirmation hands back below.
    verify(chooser, QStringLiteral("OLD5"));
    EXPECT_EQ(chooser->copounValueLabel->text(), refused);
    // Spaces only: nothing is sent.
    chooser->copounTextField->setText(QStringLiteral("   "));
    ASSERT_TRUE(UserTaps::tap(chooser->verifyButton));
    // The three are " TAVRO10", "TAVRO10" and "OLD5"; the blank entry added none.
    EXPECT_EQ(queries("CheckTavroCoupon").size(), 3);

    ASSERT_TRUE(UserTaps::tap(chooser->editButton));
    ASSERT_EQ(booking->chosen.size(), 1);
    EXPECT_EQ(booking->chosen.first().first, TripPaymentTypes::wallet);
    // The coupon is optional, so it is asserted before it is read.
    ASSERT_TRUE(booking->chosen.first().second);
    EXPECT_EQ(booking->chosen.first().second->coupon, QStringLiteral("TAVRO10"));

    verify(chooser, QStringLiteral("SAVE15"));
    // An amount is shown with two decimals and the currency, where the percentage above had one
    // decimal and a percent sign.
    EXPECT_TRUE(chooser->copounValueLabel->text().contains(QStringLiteral("15.00")));
    EXPECT_TRUE(chooser->copounValueLabel->text().contains(L(QStringLiteral("SAR"))));
}

TEST_F(ChooseTripPaymentTest, UntouchedConfirmHandsBackTheInputs)
{
    const CouponModel given = coupon(QStringLiteral("SAVE15"), 15, false);
    ChooseTripPaymentVC* chooser = open(TripPaymentTypes::wallet, given);
    ASSERT_TRUE(chooser);
    // The caller's coupon shows at once, without a new check.
    EXPECT_EQ(chooser->copounTextField->text(), QStringLiteral("SAVE15"));
    EXPECT_EQ(chooser->copounValueLabel->text(), TourPaymentPromoPresenter::couponValueText(given));
    ASSERT_TRUE(UserTaps::tap(chooser->editButton));
    ASSERT_EQ(booking->chosen.size(), 1);
    EXPECT_EQ(booking->chosen.first().first, TripPaymentTypes::wallet);
    // Compares the whole coupon, so a chooser that kept just the code or the value would fail
    // here.
    EXPECT_EQ(booking->chosen.first().second, given);
    EXPECT_TRUE(queries("CheckTavroCoupon").isEmpty());
}

TEST(CouponValueText, PercentagesFloorToWholeHundredthsInShortestForm)
{
    // The values sit where floating point goes wrong: 0.29 * 100 is slightly below 29 and 1.15 *
    // 100 slightly below 115, so a bare floor would give 0.28 and 1.14. 12.345 shows that the
    // third decimal is cut and not rounded up, and 15 and 0 show that one decimal always stays.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 0.29, "0.29" },
        { 1.15, "1.15" },
        { 12.345, "12.34" },
        { 15, "15.0" },
        { 10.5, "10.5" },
        { 0, "0.0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WalletText::percentage(c.value), QString::fromLatin1(c.text)) << c.value;

    // isPercentage is left at its default, and the two decimals show that such a coupon counts as
    // an amount.
    CouponModel amount;
    amount.couponValue = 10;
    EXPECT_TRUE(TourPaymentPromoPresenter::couponValueText(amount).contains("10.00"));
}

TEST(PromoCodePopup, TheButtonFollowsWhetherTheCodeIsBlank)
{
    PromoCodePopupVC empty;
    empty.loadViewIfNeeded();
    EXPECT_FALSE(empty.activiateButton->isEnabled());
    EXPECT_FALSE(empty.promoCodeStatusLabel->isVisibleTo(&empty));
    // Two spaces make the field non-empty but still blank, so the button stays off until the
    // letter follows.
    QTest::keyClicks(empty.promoCodeTextField, QStringLiteral("  "));
    EXPECT_FALSE(empty.activiateButton->isEnabled());
    QTest::keyClicks(empty.promoCodeTextField, QStringLiteral("A"));
    EXPECT_TRUE(empty.activiateButton->isEnabled());

    PromoCodePopupVC prefilled;
    // Set before the view loads, which fills the field from it; the button is then on without a
    // key being pressed.
    prefilled.couponValue = QStringLiteral("SAVE15");
    prefilled.loadViewIfNeeded();
    EXPECT_TRUE(prefilled.activiateButton->isEnabled());
    EXPECT_EQ(prefilled.promoCodeTextField->text(), QStringLiteral("SAVE15"));
}
