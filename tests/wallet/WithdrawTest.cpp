// Withdrawal methods and the bank withdrawal against the local server.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "net/CustomAPIError.h"
#include "platform/uikit/AlertController.h"
#include "ui/CustomButton.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/PayoutVC.h"
#include "wallet/WalletPresenter.h"
#include "wallet/WalletVC.h"
#include "wallet/WithdrawMoneyVC.h"
#include "wallet/WithdrawTypesVC.h"
#include "wallet/core/WithdrawMoneyPresenter.h"
#include "wallet/core/WithdrawTypesPresenter.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Covers the choice of a withdrawal method and the bank form, from its prefilled fields to the
// request and the return to the wallet. SetUp supplies the metadata, from which the list of
// methods is built, and the stored user, whose saved IBAN and bank fill the form. Both have to be
// in place before a screen opens. openBank() also waits for the banks, so tests can read the bank
// field at once, and setSaved() changes the saved account between two openings.
struct WithdrawTest : WalletFixture {
    void SetUp() override
    {
        WalletFixture::SetUp();
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
    }
    WithdrawTypesVC* openList()
    {
        auto* list = new WithdrawTypesVC(QStringLiteral("withdraw_button"), Qt::white);
        nav->pushViewController(list, false);
        return list;
    }
    WithdrawMoneyVC* openBank()
    {
        auto* screen = new WithdrawMoneyVC(QStringLiteral("withdraw_button"), Qt::white);
        nav->pushViewController(screen, false);
        EXPECT_TRUE(waitFor([&] { return !screen->presenter->banks.isEmpty(); }));
        return screen;
    }
    // Changes a copy of the stored user and puts it back, so the other fields are kept.
    // std::nullopt clears a value, and a user must already be stored.
    void setSaved(std::optional<QString> iban, std::optional<qint64> bankId)
    {
        UserModel user = *AppUser::shared().userData();
        user.ibanNumber = iban;
        user.bankId = bankId;
        AppUser::shared().setUserData(user);
    }
    AlertController* alertOn(ViewController* screen) const
    {
        // After a timeout the cast below gives null, so callers assert on the result before they
        // use it.
        EXPECT_TRUE(waitFor(
            [&] { return qobject_cast<AlertController*>(screen->presentedViewController()); }));
        return qobject_cast<AlertController*>(screen->presentedViewController());
    }
};

} // namespace

TEST_F(WithdrawTest, TheMethodListOpensTheBankFormOrThePayout)
{
    WithdrawTypesVC* list = openList();
    ASSERT_EQ(list->tableView->count(), 2);
    EXPECT_EQ(list->cellAt(0)->chargeNameLabel->text(), QStringLiteral("Bank transfer"));
    EXPECT_EQ(list->cellAt(1)->chargeNameLabel->text(), QStringLiteral("STC Pay wallet"));
    // isVisibleTo() asks whether the image itself is hidden inside its cell, whatever the state of
    // the window around it.
    EXPECT_FALSE(list->cellAt(0)->chargeImageView->isVisibleTo(list->cellAt(0)));

    ASSERT_TRUE(UserTaps::tap(list->sendButton)); // no row chosen
    EXPECT_EQ(nav->topViewController(), list);
    const struct {
        int row;
        const char* opened;
    } rows[] = { { 0, "WithdrawMoneyVC" }, { 1, "PayoutVC" }, { 2, "PayoutVC" } };
    // A method without an id stands for the unmatched case: it opens the payout, just as the
    // wallet method does.
    BaseNameModel noId;
    noId.nameEN = QStringLiteral("Other");
    // Just the presenter's list grows. The row is chosen through selectedRow below, so the table
    // needs no third cell.
    list->presenter->paymentTypes.append(noId);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opened);
        // Back to the list first, so the screen found on top was opened by this tap and not by the
        // one before.
        nav->popToViewController(list, false);
        list->selectedRow = row.row;
        ASSERT_TRUE(UserTaps::tap(list->sendButton));
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), row.opened);
        EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
    }

    // Without metadata the presenter starts with an empty list of methods. This stands last
    // because the screens above need the metadata.
    AppConstants::shared().appMetaData.reset();
    WithdrawTypesPresenter empty(nullptr);
    EXPECT_TRUE(empty.paymentTypes.isEmpty());
}

TEST_F(WithdrawTest, TheFormIsPrefilledFromTheSavedIbanAndBank)
{
    const struct {
        // "sa" is cut off whatever its case, and a number without it stays whole. Bank 9 is not in
        // the list and leaves the field empty, while no saved bank at all selects the first one.
        // An IBAN of spaces counts as none.
        std::optional<QString> iban;
        std::optional<qint64> bankId;
        QString shownIban;
        QString shownBank;
    } rows[] = {
        { "sa1234567890123456789012", 2, "1234567890123456789012", "Saudi National Bank" },
        { "1234", 9, "1234", "" },
        { "  ", std::nullopt, "", "Al Rajhi Bank" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shownIban.toStdString());
        // Saved before the form opens, as the fields are filled on opening; the pop below makes
        // the next row start with a new form.
        setSaved(row.iban, row.bankId);
        WithdrawMoneyVC* screen = openBank();
        EXPECT_EQ(screen->ibanNumberTextField->text(), row.shownIban);
        EXPECT_EQ(screen->bankTextField->text(), row.shownBank);
        nav->popViewController(false);
    }
    const QList<DevRequest> banks = server.requestsTo(QStringLiteral("/api/getBanks"));
    ASSERT_FALSE(banks.isEmpty());
    // The banks are asked for without the session's token, although a user is signed in.
    EXPECT_TRUE(banks.first().header("Authorization").isEmpty());
}

// The IBAN reads from the left after "SA" in Arabic too, as the bank prints it.
TEST_F(WithdrawTest, TheIbanStaysLeftAlignedInArabic)
{
    L102Language::setAppleLanguage(QStringLiteral("ar"));
    L102Localizer::installLanguageSwitch();
    WithdrawMoneyVC* screen = openBank();
    // Lets pending events run, so the alignment is read after the language switch has reached the
    // fields.
    QApplication::processEvents();
    EXPECT_EQ(screen->ibanNumberTextField->layoutDirection(), Qt::LeftToRight);
    // AlignAbsolute keeps Qt from mirroring left and right in a right-to-left layout. The amount
    // field, which is aligned right, shows that the Arabic layout is in force.
    EXPECT_EQ(screen->ibanNumberTextField->alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignAbsolute | Qt::AlignLeft);
    EXPECT_EQ(screen->moneyAmountTextField->alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignAbsolute | Qt::AlignRight);
    // The language and the direction go beyond this screen, so both are put back to English for
    // the tests that follow.
    L102Language::setAppleLanguage(QStringLiteral("en"));
    L102Localizer::applyLayoutDirection();
}

TEST_F(WithdrawTest, AmountsAreCheckedBeforeAnythingIsSent)
{
    // With no saved account, the IBAN in the form is just what the test types.
    setSaved(std::nullopt, std::nullopt);
    WithdrawMoneyVC* screen = openBank();
    const QString wrong = L(QStringLiteral("amount_value_is_not_correct"));
    const struct {
        QString amount;
        // No value means that the amount passes. Unlike the phone payout, the bank form takes a
        // fraction such as 10.5, but with a point and not a comma.
        std::optional<QString> message;
    } rows[] = {
        { "", L("enter_field") + " " + L("withdraw_amount_hint") },
        { "0", wrong },
        { "-1", wrong },
        { "a", wrong },
        { " 10", wrong },
        { "10,5", wrong },
        { "10.5", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount.toStdString());
        EXPECT_EQ(screen->presenter->check(row.amount, QStringLiteral("1234")), row.message);
    }
    // Spaces alone count as a missing IBAN, while the short "1234" passes above: the form asks for
    // some text and does not check its length.
    EXPECT_EQ(screen->presenter->check("10", "  "), L("enter_field") + " " + L("iban_hint"));

    // The same check through the button: the message comes in an alert and no request is sent.
    screen->moneyAmountTextField->setText(QStringLiteral("0"));
    screen->ibanNumberTextField->setText(QStringLiteral("1234"));
    ASSERT_TRUE(UserTaps::tap(screen->sendButton));
    AlertController* alert = alertOn(screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), wrong);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/AddWithdrawalRequest")).isEmpty());
}

TEST_F(WithdrawTest, ASuccessfulWithdrawalStoresTheAccountAndReturnsToTheWallet)
{
    setSaved(std::nullopt, std::nullopt);
    // The wallet lies at the bottom, then the method list, then the bank form, so a return to the
    // wallet has to leave two screens.
    auto* wallet = new WalletVC(QStringLiteral("wallet"), Qt::white);
    nav->pushViewController(wallet, false);
    ASSERT_TRUE(waitFor([&] { return !wallet->presenter->isLoadMore; }));
    openList();
    WithdrawMoneyVC* screen = openBank();
    // The second bank from the picker.
    screen->showBanksPicker();
    auto* picker = qobject_cast<ListPickerPopup*>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    // Selecting the row and applying it are two steps; row 1 is the second bank, whose id 2 is
    // expected in the request.
    picker->didSelectRow(1);
    picker->applyTapped();
    EXPECT_EQ(screen->bankTextField->text(), QStringLiteral("Saudi National Bank"));
    // The picker must be gone before the send button is tapped and before the form can present
    // anything else.
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));

    const QString account = QStringLiteral("1234567890123456789012");
    screen->moneyAmountTextField->setText(QStringLiteral("100"));
    screen->ibanNumberTextField->setText(account);
    ASSERT_TRUE(UserTaps::tap(screen->sendButton));
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == wallet; }));
    const QList<DevRequest> sent = server.requestsTo(QStringLiteral("/api/AddWithdrawalRequest"));
    ASSERT_EQ(sent.size(), 1);
    // The account goes out without "SA", just as typed, but is stored with it. The form cuts it
    // off again when it is next opened.
    EXPECT_EQ(QJsonDocument::fromJson(sent.first().body).object(),
        (QJsonObject { { "BankId", 2 }, { "Amount", 100.0 }, { "AccountNumber", account } }));
    EXPECT_EQ(AppUser::shared().userData()->ibanNumber, "SA" + account);
    EXPECT_EQ(AppUser::shared().userData()->bankId, 2);
    // The wallet loads anew on the return: 120.50 - 100 = 20.50.
    ASSERT_TRUE(waitFor([&] { return wallet->totalBalanceLabel->text() == "20.50 SAR"; }));
    ASSERT_TRUE(waitFor([&] { return wallet->cellAt(0) != nullptr; }));

    // A second request while the first waits: the server's message in an alert, form kept.
    openList();
    WithdrawMoneyVC* again = openBank();
    EXPECT_EQ(again->ibanNumberTextField->text(), account);
    EXPECT_EQ(again->bankTextField->text(), QStringLiteral("Saudi National Bank"));
    // 10 is within the 20.50 left, so the refusal comes from the request that is still waiting and
    // not from the balance.
    again->moneyAmountTextField->setText(QStringLiteral("10"));
    ASSERT_TRUE(UserTaps::tap(again->sendButton));
    AlertController* alert = alertOn(again);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), CustomAPIError::fromRawValue(121)->message());
    EXPECT_EQ(nav->topViewController(), again);
    // After the refusal the form stays on top with its amount, so nothing has to be typed again.
    EXPECT_EQ(again->moneyAmountTextField->text(), QStringLiteral("10"));
}
