// Top-up methods, the top-up screen and its outcomes, against the local server.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "app/Screens.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/AlertController.h"
#include "ui/BannerQueue.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/ChargeVC.h"
#include "wallet/ChargeWalletPresenter.h"
#include "wallet/ChargeWalletPresenterDelegate.h"
#include "wallet/CheckoutVC.h"
#include "wallet/PaymentTypesVC.h"
#include "wallet/ServiceCollectionViewCell.h"
#include "wallet/TransactionTableViewCell.h"
#include "wallet/WalletPresenter.h"
#include "wallet/WalletVC.h"
#include "wallet/core/ChargeTypesPresenter.h"
#include "wallet/core/ChargeTypesPresenterDelegate.h"
#include "wallet/core/GatewayConfig.h"
#include "wallet/core/PaymentTypesVCDelegate.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Plays the screen's part for the presenter and keeps what it was told, so a test can see whether
// an amount was refused or led to a checkout.
struct FakeChargeScreen : QObject, LoaderErrorDelegate, ChargeWalletPresenterDelegate {
    QStringList errors;
    // Guarded pointers turn null when a checkout is deleted, though the entry stays and still
    // counts in size().
    QList<QPointer<CheckoutVC>> opened;
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void showLoader() override { }
    void dismissLoader() override { }
    void showSuccess(const QString&) override { }
    void openCheckout(ViewController* checkout) override
    {
        // A controller of another type is stored as null, so the list size tells how many were
        // opened and the entry itself whether it was a checkout.
        opened.append(qobject_cast<CheckoutVC*>(checkout));
    }
};

struct FakeListScreen : QObject, ChargeTypesPresenterDelegate {
    QList<ChargeTypeEnum::Kind> opened;
    void openCharge(const ChargeTypeEnum& type) override { opened.append(type.kind()); }
};

struct FakeWayDelegate : QObject, PaymentTypesVCDelegate {
    QList<PaymentWay> ways;
    void changePaymentWay(const PaymentWay& way) override { ways.append(way); }
};

// Adds the state that top-ups read from process-wide singletons: gateway settings, banners,
// analytics, metadata and the signed-in user. These survive from one test to the next, so they are
// reset both before and after.
struct ChargeTest : WalletFixture {
    void SetUp() override
    {
        // Comes first because the lines below already read replies and accounts from the fixture's
        // server.
        WalletFixture::SetUp();
        GatewayConfig::reset();
        BannerQueue::shared().clear();
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        // Takes the metadata straight from the server's fixture instead of requesting it, so
        // payment ways are available as soon as a test begins.
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
        // Signs in user 1, the same user whose balance the coupon and card test reads on the
        // server.
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        ProductAnalytics::mainInstance().reset();
        GatewayConfig::reset();
        WalletFixture::TearDown();
    }
    // Needs the metadata from SetUp, and an index inside the list, as QList::at does not accept
    // one beyond it. Returns a copy, so changing it leaves the metadata alone.
    PaymentWay way(int index) const
    {
        return AppConstants::shared().appMetaData->paymentWays->at(index);
    }
    // The properties of the last event of that name.
    static std::optional<QVariantMap> lastEvent(const QString& name)
    {
        // Held in a local so that both ends of the reverse loop come from the same list.
        const QList<ProductAnalytics::Event> events
            = ProductAnalytics::mainInstance().queuedEvents();
        // Walks from the newest event back, so when a name was logged several times the latest one
        // wins; with no match the result is nullopt.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name)
                return it->properties;
        }
        return std::nullopt;
    }
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        // No banner and a banner with an empty body both give an empty string, so compare with a
        // text that is not empty.
        return banner ? banner->body() : QString();
    }
    // Wallet, method list and top-up screen of that row, pushed in turn.
    ChargeVC* openTopUp(int row, QPointer<WalletVC>* wallet = nullptr)
    {
        auto* walletScreen = new WalletVC(QStringLiteral("wallet"), Qt::white);
        nav->pushViewController(walletScreen, false);
        // Handed out as a guarded pointer, because the wallet screen can be destroyed while the
        // caller still holds it.
        if (wallet)
            *wallet = walletScreen;
        // Waits for the wallet's first load, so its list is filled before the top-up begins. It
        // uses EXPECT because the fatal ASSERT forms cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitFor([&] { return !walletScreen->presenter->listItems.isEmpty(); }));
        auto* list = new ChargeTypesVC(QStringLiteral("charge_button"), Qt::white);
        nav->pushViewController(list, false);
        list->selectRow(row);
        EXPECT_TRUE(UserTaps::tap(list->sendButton));
        // Gives null if the tap did not lead to a top-up screen, so callers assert the result
        // before using it.
        return qobject_cast<ChargeVC*>(nav->topViewController());
    }
};

} // namespace

TEST_F(ChargeTest, TheGatewayAmountIsCheckedBeforeTheCheckoutOpens)
{
    const QString hint = L(QStringLiteral("charge_wallet_using_credit_textfield_hint"));
    const QString wrong = L(QStringLiteral("amount_value_is_not_correct"));
    // Missing or blank text asks for an amount, while malformed text is called incorrect. Spaces
    // around a number are not trimmed, and a comma is refused both as decimal mark and as
    // thousands separator. The minimum is inclusive: "5" passes and "4.99" does not.
    const struct {
        std::optional<QString> text;
        QString error; // empty: accepted
    } cases[] = {
        { std::nullopt, hint },
        { QStringLiteral("  "), hint },
        { QStringLiteral("50"), {} },
        { QStringLiteral("50.5"), {} },
        { QStringLiteral("5"), {} },
        { QStringLiteral("50,5"), wrong },
        { QStringLiteral("1,000"), wrong },
        { QStringLiteral(" 50"), wrong },
        { QStringLiteral("50 "), wrong },
        { QStringLiteral("0"), wrong },
        { QStringLiteral("-3"), wrong },
        { QStringLiteral("4.99"), L(QStringLiteral("minimum_amount_5_sar")) },
    };
    for (const auto& c : cases) {
        // A new screen and presenter for each case, so errors and checkouts from an earlier amount
        // cannot satisfy a later check.
        FakeChargeScreen screen;
        ChargeWalletPresenter presenter(ChargeTypeEnum::credit(way(0)));
        presenter.setDelegate(&screen);
        presenter.startCharge(c.text, way(0));
        const std::string label = c.text.value_or(QStringLiteral("<none>")).toStdString();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(screen.errors.isEmpty()) << label;
            ASSERT_EQ(screen.opened.size(), 1) << label;
            // Parsed with the C locale, where the point is the decimal mark, so "50.5" is expected
            // as 50.5 whatever the machine's locale.
            EXPECT_DOUBLE_EQ(screen.opened.first()->amount, QLocale::c().toDouble(*c.text));
            // The fake screen records the checkout without presenting it, so nothing else here
            // takes it over and the test frees it.
            delete screen.opened.first();
        } else {
            EXPECT_EQ(screen.errors, QStringList { c.error }) << label;
            EXPECT_TRUE(screen.opened.isEmpty()) << label;
        }
    }
    const std::optional<QVariantMap> initiated = lastEvent(QStringLiteral("Payment_Initiated"));
    ASSERT_TRUE(initiated);
    // This event carries the Arabic name of the way and a numeric amount; the cancel event in a
    // later test carries the English name and the amount as text. Reports that join the two must
    // allow for that.
    EXPECT_EQ(initiated->value(QStringLiteral("PaymentMethod")), QVariant(QStringLiteral("مدى")));
    EXPECT_EQ(initiated->value(QStringLiteral("Amount")).typeId(), QMetaType::Double);
    // Opening the checkout must not yet send anything to this route, even for the accepted
    // amounts.
    EXPECT_TRUE(server.requests().isEmpty() || queries(QStringLiteral("PayForTavro")).isEmpty());
}

TEST_F(ChargeTest, TheMethodListOffersEveryWayThenCouponAndCard)
{
    auto* list = new ChargeTypesVC(QStringLiteral("charge_button"), Qt::white);
    nav->pushViewController(list, false);
    // Four ways from the metadata plus the two local methods, coupon and card, which come last at
    // rows 4 and 5.
    ASSERT_EQ(list->tableView->count(), 6);
    const QStringList names { "Mada", "Visa / Mastercard", "Apple Pay", "STC Pay",
        L(QStringLiteral("charge_copoun")), L(QStringLiteral("charge_card")) };
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(list->cellAt(row)->chargeNameLabel->text(), names.at(row));
    // The local methods have fixed ids, 200 for the coupon and 100 for the card, and the list
    // order does not follow them.
    EXPECT_EQ(list->presenter->paymentTypes.at(4).id, 200);
    EXPECT_EQ(list->presenter->paymentTypes.at(5).id, 100);
    EXPECT_TRUE(list->cellAt(5)->chargeImageView->isVisibleTo(list->cellAt(5)));
    // The list was pushed, so the navigation bar leads back; the close button appears when the
    // list is presented instead.
    EXPECT_FALSE(list->closeButton->isVisibleTo(list));

    ASSERT_TRUE(UserTaps::tap(list->sendButton)); // no row chosen
    EXPECT_EQ(nav->topViewController(), list);
    // Rows 0 and 3 are the first and last gateway ways and share one hint; coupon and card have
    // their own.
    const struct {
        int row;
        const char* hintKey;
    } rows[] = { { 0, "charge_wallet_using_credit_textfield_hint" },
        { 3, "charge_wallet_using_credit_textfield_hint" },
        { 4, "charge_wallet_using_copoun_textfield_hint" },
        { 5, "charge_wallet_using_card_textfield_hint" } };
    for (const auto& r : rows) {
        list->selectRow(r.row);
        EXPECT_TRUE(list->cellAt(r.row)->isSelected());
        ASSERT_TRUE(UserTaps::tap(list->sendButton));
        auto* charge = qobject_cast<ChargeVC*>(nav->topViewController());
        ASSERT_TRUE(charge) << r.row;
        EXPECT_EQ(
            charge->moneyAmountTextField->placeholderText(), L(QString::fromLatin1(r.hintKey)));
        // Puts the list back on top, since the next round taps its button and reads the top
        // controller again.
        nav->popViewController(false);
    }

    // A server way without an identifier is a local kind by its id.
    PaymentWay coupon;
    coupon.id = 200;
    PaymentWay other;
    other.id = 7;
    // The list becomes 200, 7, then the two local methods. Selecting them in turn opens coupon,
    // card, coupon, card: id 200 is taken as a coupon and id 7 falls to the card.
    AppConstants::shared().appMetaData->paymentWays = QList<PaymentWay> { coupon, other };
    FakeListScreen screen;
    ChargeTypesPresenter presenter(&screen);
    for (int row = 0; row < presenter.paymentTypes.size(); ++row)
        presenter.selectPaymentType(row);
    // Past the end of the four entries: it must be ignored, which is why the expected list still
    // has four kinds.
    presenter.selectPaymentType(9);
    EXPECT_EQ(screen.opened,
        (QList<ChargeTypeEnum::Kind> { ChargeTypeEnum::Kind::copoun,
            ChargeTypeEnum::Kind::chargingCard, ChargeTypeEnum::Kind::copoun,
            ChargeTypeEnum::Kind::chargingCard }));
}

TEST_F(ChargeTest, CouponsAndChargingCardsCreditTheWalletOnce)
{
    // One row per method. "query" is what the server should receive for the plain code, and "code"
    // is the same with a typed leading space, encoded as %20. "usedAgainCode" is the error number
    // whose message should appear on a second use.
    const struct {
        int row;
        const char* route;
        const char* typed;
        const char* query;
        const char* code;
        double credit;
        int usedAgainCode;
    } kinds[] = {
        { 4, "AddCoupon", "WALLET20", "Coupon=WALLET20", "Coupon=%20WALLET20", 20, 46 },
        { 5, "AddTransaction", "123456789012", "CardNumber=123456789012",
            "CardNumber=%20123456789012", 50, 24 },
    };
    // Carried across both rounds: the coupon adds 20 and the card 50, so the last check expects 70
    // more than the start.
    double balance = server.state().wallet.balance(1);
    for (const auto& kind : kinds) {
        QPointer<WalletVC> wallet;
        ChargeVC* charge = openTopUp(kind.row, &wallet);
        ASSERT_TRUE(charge);
        // Sent exactly as typed, leading space and all.
        charge->moneyAmountTextField->setText(QStringLiteral(" ") + kind.typed);
        ASSERT_TRUE(UserTaps::tap(charge->sendButton));
        // The spaced code is not accepted, so a banner comes up. It is cleared further down
        // because later waits only look for a current banner and would be met by this old one.
        ASSERT_TRUE(waitFor([&] { return BannerQueue::shared().current(); }));
        EXPECT_EQ(queries(kind.route).last(), QByteArray(kind.code));
        BannerQueue::shared().clear();

        // Counting starts after the refused attempt, so the single update expected below belongs
        // to the accepted one.
        int updates = 0;
        QObject watcher;
        NotificationCenter::shared().addObserver(
            &watcher, AppNotificationNames::updateWallet, [&](const Notification&) { ++updates; });
        charge->moneyAmountTextField->setText(QString::fromLatin1(kind.typed));
        ASSERT_TRUE(UserTaps::tap(charge->sendButton));
        // Success is told in an alert on the top-up screen rather than in a banner, so this wait
        // also tells the two outcomes apart.
        ASSERT_TRUE(waitFor(
            [&] { return qobject_cast<AlertController*>(charge->presentedViewController()); }));
        auto* alert = qobject_cast<AlertController*>(charge->presentedViewController());
        EXPECT_EQ(queries(kind.route).last(), QByteArray(kind.query));
        if (kind.row == 4) { // says what was credited
            EXPECT_EQ(alert->message(),
                QStringLiteral("20.00 SAR credited to your wallet by the coupon WALLET20"));
        }
        // Confirming the alert is what leads back to the wallet; until then the top-up screen
        // stays in place.
        alert->triggerAction(0);
        ASSERT_TRUE(waitFor([&] { return nav->topViewController() == wallet; }));
        EXPECT_EQ(updates, 1);
        balance += kind.credit;
        EXPECT_DOUBLE_EQ(server.state().wallet.balance(1), balance);
        // The wallet has to reload by itself and show the new credit first. The empty check
        // protects first() while the list is being refilled. Comparing doubles with == is fine
        // here, as 20 and 50 are represented exactly.
        ASSERT_TRUE(waitFor([&] {
            return !wallet->presenter->listItems.isEmpty()
                && wallet->presenter->listItems.first().amount == kind.credit;
        }));

        // Once only.
        auto* list = new ChargeTypesVC(QStringLiteral("charge_button"), Qt::white);
        nav->pushViewController(list, false);
        list->selectRow(kind.row);
        ASSERT_TRUE(UserTaps::tap(list->sendButton));
        charge = qobject_cast<ChargeVC*>(nav->topViewController());
        charge->moneyAmountTextField->setText(QString::fromLatin1(kind.typed));
        ASSERT_TRUE(UserTaps::tap(charge->sendButton));
        ASSERT_TRUE(waitFor([&] { return BannerQueue::shared().current(); }));
        EXPECT_EQ(bannerBody(), ReplyHandling::errorForCode(kind.usedAgainCode).message());
        BannerQueue::shared().clear();
        // Drops this round's wallet and top-up screens so the next kind starts from the same
        // stack.
        nav->popToRootViewController(false);
    }
}

TEST_F(ChargeTest, CheckoutOutcomesEndOrKeepTheTopUp)
{
    ChargeVC* charge = openTopUp(0);
    ASSERT_TRUE(charge);
    // Arabic-Indic digits are turned into Latin ones as the field is set, so the amount checks
    // that follow see "50".
    charge->moneyAmountTextField->setText(QStringLiteral("٥٠"));
    EXPECT_EQ(charge->moneyAmountTextField->text(), QStringLiteral("50"));
    int updates = 0;
    QObject watcher;
    NotificationCenter::shared().addObserver(
        &watcher, AppNotificationNames::updateWallet, [&](const Notification&) { ++updates; });
    // Takes the place of the checkout, so the outcome callbacks can be called directly without a
    // gateway. Each outcome below has to dismiss it, and a new one is presented before the next
    // call.
    const auto presentDummy = [&] {
        auto* dummy = new ScreenBase;
        dummy->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        charge->present(dummy, false);
    };

    presentDummy();
    charge->paymentCancelled(way(0));
    ASSERT_TRUE(waitFor([&] { return !charge->presentedViewController(); }));
    // Cancelling keeps the typed amount, so the user can try again without entering it anew.
    EXPECT_EQ(charge->moneyAmountTextField->text(), QStringLiteral("50"));
    const std::optional<QVariantMap> cancel = lastEvent(QStringLiteral("Payment_Cancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->value("PaymentMethod"), QVariant(QStringLiteral("Mada")));
    EXPECT_EQ(cancel->value("Amount"), QVariant(QStringLiteral("50")));

    presentDummy();
    charge->paymentFailed(QStringLiteral("The card was declined."), way(0));
    ASSERT_TRUE(waitFor([&] { return !charge->presentedViewController(); }));
    // The gateway's own reason is shown to the user unchanged and also goes into the failure
    // event.
    EXPECT_EQ(bannerBody(), QStringLiteral("The card was declined."));
    EXPECT_EQ(lastEvent(QStringLiteral("Payment_Failure"))->value("Reason"),
        QVariant(QStringLiteral("The card was declined.")));
    BannerQueue::shared().clear();

    // Not paid: the top-up stays, the user is told.
    presentDummy();
    charge->paymentSucceeded(false, way(0));
    ASSERT_TRUE(waitFor([&] { return !charge->presentedViewController(); }));
    EXPECT_EQ(bannerBody(), L(QStringLiteral("payment_not_completed")));
    EXPECT_EQ(nav->topViewController(), charge);
    // None of the three outcomes so far moved money, so the wallet has not been told to refresh.
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(lastEvent(QStringLiteral("Payment_Cancel"))->contains("Amount"));

    presentDummy();
    charge->paymentSucceeded(true, way(0));
    // The stack is wallet, method list, top-up. A paid top-up removes the upper two, so the wallet
    // is on top again rather than the list.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<WalletVC*>(nav->topViewController()); }));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(lastEvent(QStringLiteral("Payment_Success"))->value("PaymentMethod"),
        QVariant(QStringLiteral("مدى")));
}

TEST_F(ChargeTest, AFinishedTopUpReturnsToTheChooserOrTwoLevelsUp)
{
    // Pushed over a chooser with no wallet in the stack.
    auto* chooser
        = Screens::wallet.chooseTripPayment(TripPaymentTypes::wallet, std::nullopt, nullptr);
    // Here the stack has a chooser but no wallet, so the return target must be found another way
    // than in the test above.
    nav->pushViewController(chooser, false);
    auto* pushed = new ChargeVC(ChargeTypeEnum::credit(way(0)));
    nav->pushViewController(pushed, false);
    pushed->paymentSucceeded(true, way(0));
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == chooser; }));

    // Presented from a list presented over the chooser: both go.
    auto* list = new ChargeTypesVC(QStringLiteral("charge_button"), Qt::white);
    // Builds a chain of presented screens, chooser, list and top-up, with the navigation stack
    // unchanged beneath it.
    chooser->present(list, false);
    EXPECT_TRUE(list->closeButton->isVisibleTo(list));
    list->selectRow(0);
    ASSERT_TRUE(UserTaps::tap(list->sendButton));
    // A presented list presents the top-up in turn instead of pushing it, so it is found here and
    // not at the top of the navigation stack.
    auto* presented = qobject_cast<ChargeVC*>(list->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(presented->closeButton->isVisibleTo(presented));
    presented->paymentSucceeded(true, way(0));
    // Checked on the chooser because that is where the chain starts: once it presents nothing,
    // both the list and the top-up are gone.
    ASSERT_TRUE(waitFor([&] { return !chooser->presentedViewController(); }));
    EXPECT_EQ(nav->topViewController(), chooser);
}

TEST_F(ChargeTest, ThePaymentWayChooserHandsOnTheWayAlone)
{
    auto* screen = new PaymentTypesVC;
    FakeWayDelegate target;
    screen->delegate = &target;
    nav->pushViewController(screen, false);
    EXPECT_EQ(screen->itemSize(375), QSize(180, 150));
    ASSERT_TRUE(screen->cellAt(3));
    screen->amountTextField->setText(QStringLiteral("٥"));
    EXPECT_EQ(screen->amountTextField->text(), QStringLiteral("5"));
    // The amount 5 is valid, so the one thing lacking is the payment way, and the message names
    // that.
    screen->next();
    EXPECT_EQ(bannerBody(), L(QStringLiteral("choose_payment_type")));
    BannerQueue::shared().clear();
    screen->selectItem(1);
    EXPECT_TRUE(screen->cellAt(1)->isSelected());
    // With a way now selected, the same button gets as far as the amount and reports text that is
    // no number apart from one below the minimum.
    const struct {
        const char* amount;
        const char* error;
    } cases[] = { { "abc", "amount_value_is_not_correct" }, { "4.99", "minimum_amount_5_sar" } };
    for (const auto& c : cases) {
        screen->amountTextField->setText(QString::fromLatin1(c.amount));
        screen->next();
        EXPECT_EQ(bannerBody(), L(QString::fromLatin1(c.error)));
        BannerQueue::shared().clear();
    }
    // The three refused attempts must not have reached the delegate.
    EXPECT_TRUE(target.ways.isEmpty());
    PaymentWay noIdentifier;
    noIdentifier.id = 9;
    // Becomes index 4 after the four ways of the fixture, which is the item selected below. A new
    // chooser is created after the change so that it is built from the longer list.
    AppConstants::shared().appMetaData->paymentWays->append(noIdentifier);
    auto* another = new PaymentTypesVC;
    another->delegate = &target;
    nav->pushViewController(another, false);
    another->selectItem(4);
    another->amountTextField->setText(QStringLiteral("5"));
    another->next();
    // Stops the test if nothing was handed on, since first() on an empty list is not allowed. The
    // amount 5 is accepted as the minimum, and what arrives is the way without the amount.
    ASSERT_EQ(target.ways.size(), 1);
    EXPECT_EQ(target.ways.first().id, 9);
    EXPECT_EQ(GatewayConfig::paymentBrands(), QStringList { QString() });
}
