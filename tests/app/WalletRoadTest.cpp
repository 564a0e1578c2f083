// The wallet's road: from launch, two gateway top-ups with the paying test card, the first
// keeping the card, the second paying with the kept card, in the same run and after the
// app was started again.
#include "tests/app/AccountRoadFixture.h"

#include "platform/uikit/CardSheetVC.h"
#include "platform/uikit/NavigationBar.h"
#include "tests/support/AccessibleTree.h"
#include "ui/CustomButton.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/ChargeVC.h"
#include "wallet/WalletVC.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct WalletRoadTest : AccountRoadFixture {
    // From the profile tab to the card sheet of a 50 SAR Mada top-up.
    CardSheetVC* openMadaSheet()
    {
        if (!qobject_cast<WalletVC*>(top())) {
            EXPECT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
            auto* profile = top();
            EXPECT_TRUE(profile);
            if (!profile)
                return nullptr;
            auto* list = profile->view()->findChild<QAbstractItemView*>();
            EXPECT_TRUE(tapRow(list, L(QStringLiteral("wallet"))));
        }
        WalletVC* wallet = waitForTop<WalletVC>();
        EXPECT_TRUE(wallet);
        if (!wallet)
            return nullptr;
        EXPECT_TRUE(tapText(L(QStringLiteral("charge_button"))));
        ChargeTypesVC* methods = waitForTop<ChargeTypesVC>();
        EXPECT_TRUE(methods);
        if (!methods)
            return nullptr;
        EXPECT_TRUE(tapRow(methods->tableView, QStringLiteral("Mada")));
        // The screen's title reads as its button does: the button is the one tapped.
        EXPECT_TRUE(UserTaps::tap(methods->sendButton));
        ChargeVC* charge = waitForTop<ChargeVC>();
        EXPECT_TRUE(charge);
        if (!charge)
            return nullptr;
        EXPECT_TRUE(type(charge->moneyAmountTextField, QStringLiteral("50")));
        EXPECT_TRUE(UserTaps::tap(charge->sendButton));
        return waitForTop<CardSheetVC>();
    }
    // Waits for the top-up to end back on the wallet with the new balance.
    bool toppedUpTo(double balance)
    {
        return waitFor([&] {
            auto* wallet = qobject_cast<WalletVC*>(top());
            return wallet && server.state().wallet.balance(1) == balance
                && wallet->totalBalanceLabel->text().contains(QString::number(balance, 'f', 2));
        });
    }
};

} // namespace

// A screen reader's press on the profile's "Wallet" row opens the wallet, as a tap does.
TEST_F(WalletRoadTest, AReaderOpensTheWalletFromTheProfile)
{
    AccessibleTree::startReader();
    storeRealSession(1, UserType::passenger);
    launchApp();
    ASSERT_TRUE(qobject_cast<TabBarController*>(root()));
    ASSERT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
    ASSERT_TRUE(
        waitFor([&] { return AccessibleTree::findByName(window(), L(QStringLiteral("wallet"))); }));
    ASSERT_TRUE(AccessibleTree::pressName(window(), L(QStringLiteral("wallet"))));
    EXPECT_TRUE(waitForTop<WalletVC>());
}

TEST_F(WalletRoadTest, AKeptCardPaysTheNextTopUpsAlsoAfterARelaunch)
{
    storeRealSession(1, UserType::passenger);
    launchApp();
    ASSERT_TRUE(qobject_cast<TabBarController*>(root()));
    // The push service knows this phone.
    EXPECT_TRUE(waitFor([&] { return !server.services().pushTokens().isEmpty(); }));
    double balance = server.state().wallet.balance(1);

    // The top-up methods each show an icon of their own from the server.
    ASSERT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
    ASSERT_TRUE(
        tapRow(top()->view()->findChild<QAbstractItemView*>(), L(QStringLiteral("wallet"))));
    ASSERT_TRUE(waitForTop<WalletVC>());
    ASSERT_TRUE(tapText(L(QStringLiteral("charge_button"))));
    ChargeTypesVC* methods = waitForTop<ChargeTypesVC>();
    ASSERT_TRUE(methods);
    const QStringList logos { "payment-mada.svg", "payment-visa-master.svg", "payment-applepay.svg",
        "payment-stcpay.svg" };
    for (const QString& logo : logos)
        EXPECT_TRUE(waitFor([&] { return !server.requestsTo("/files/" + logo).isEmpty(); }))
            << logo.toStdString();
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(
            methods->cellAt(row)->remoteImageView->requestedAddress().endsWith(logos.at(row)))
            << row;
    // Four different pictures: none is the shared placeholder.
    const auto distinct = [&] {
        QList<QImage> icons;
        for (int row = 0; row < 4; ++row)
            icons.append(methods->cellAt(row)->remoteImageView->image());
        for (int a = 0; a < icons.size(); ++a) {
            for (int b = a + 1; b < icons.size(); ++b) {
                if (icons.at(a).isNull() || icons.at(a) == icons.at(b))
                    return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(waitFor(distinct));
    auto* stack = qobject_cast<NavigationController*>(methods->navigationController());
    ASSERT_TRUE(UserTaps::tap(stack->navigationBar()->backButton()));
    ASSERT_TRUE(waitFor([&] { return stack->topViewController() != methods; }));
    nothingInFlight();

    // First top-up: a new card, kept.
    CardSheetVC* sheet = openMadaSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->storedCardButtons.isEmpty());
    ASSERT_TRUE(type(sheet->cardNumber, QStringLiteral("4111111111111111")));
    ASSERT_TRUE(type(sheet->cardHolder, QStringLiteral("Sara Al-Harbi")));
    ASSERT_TRUE(type(sheet->cardExpiry, QStringLiteral("12/39")));
    ASSERT_TRUE(type(sheet->cardCvv, QStringLiteral("737")));
    ASSERT_TRUE(tapText(L(QStringLiteral("card_store_prompt"))));
    EXPECT_TRUE(sheet->storeCard->isChecked());
    ASSERT_TRUE(tapText(L(QStringLiteral("card_pay"))));
    balance += 50;
    ASSERT_TRUE(toppedUpTo(balance));
    ASSERT_EQ(server.state().wallet.storedCards.value(1).size(), 1);

    // Second top-up in the same run: the kept card is offered and chosen; nothing typed.
    sheet = openMadaSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->storedCardButtons.size(), 1);
    EXPECT_TRUE(sheet->storedCardButtons.first()->isChecked());
    EXPECT_TRUE(sheet->storedCardButtons.first()->text().contains(QStringLiteral("1111")));
    ASSERT_TRUE(tapText(L(QStringLiteral("card_pay"))));
    balance += 50;
    ASSERT_TRUE(toppedUpTo(balance));

    // After a relaunch the gateway still offers it.
    relaunch();
    ASSERT_TRUE(qobject_cast<TabBarController*>(root()));
    sheet = openMadaSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->storedCardButtons.size(), 1);
    ASSERT_TRUE(tapText(sheet->storedCardButtons.first()->text()));
    ASSERT_TRUE(tapText(L(QStringLiteral("card_pay"))));
    balance += 50;
    ASSERT_TRUE(toppedUpTo(balance));
    EXPECT_EQ(server.state().wallet.storedCards.value(1).size(), 1);
    // Nothing of the card is kept on the phone.
    EXPECT_FALSE(KeychainStore::shared().read(QStringLiteral("Device_Id"), QStringLiteral("card")));
}
