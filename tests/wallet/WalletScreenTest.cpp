// The wallet screen against the local server's ledger: balance, pages, refresh, rows.
#include "tests/wallet/WalletTestSupport.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/ListBackground.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "wallet/TransactionTableViewCell.h"
#include "wallet/WalletPresenter.h"
#include "wallet/WalletVC.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Follows the wallet screen through loading, paging, refreshing and failing, with the local
// server's ledger as the source. open() takes the route the profile tab uses, settled() waits
// until the presenter has no load under way, and emptyState() gives the view shown behind an empty
// or failed list. The recorded queries show which pages were asked for, and scripted replies
// replace the ledger's answer, so they must be in place before the load they are meant for.
struct WalletScreenTest : WalletFixture {
    QPointer<WalletVC> open()
    {
        // The screen is reached through the Coordinator rather than built here, so the route is
        // tested as well. The cast gives null if another screen is on top; callers assert on the
        // result.
        Coordinator::routeProfileTabItem(ProfileTabItemType::wallet, nav);
        auto* wallet = qobject_cast<WalletVC*>(nav->topViewController());
        EXPECT_TRUE(wallet);
        return wallet;
    }
    bool settled(WalletVC* wallet) const
    {
        return waitFor([&] { return !wallet->presenter->isLoadMore; });
    }
    ApiErrorBackgroundView* emptyState(WalletVC* wallet) const
    {
        // Null both when the list has no background view and when that view is of another kind, so
        // null means that no empty state is shown.
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(wallet->tableView));
    }
};

} // namespace

TEST_F(WalletScreenTest, ShowsTheBalanceAndPagesThroughTheLedger)
{
    QPointer<WalletVC> wallet = open();
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(settled(wallet));
    EXPECT_EQ(queries("GetAllTransactions"), QList<QByteArray> { "Page=0" });
    EXPECT_EQ(wallet->totalBalanceLabel->text(), QStringLiteral("120.50 SAR"));
    EXPECT_EQ(wallet->tableView->count(), 30);
    EXPECT_FALSE(emptyState(wallet));
    // Lets the server go quiet first, so that a request for page 1 sent too early would be in the
    // count.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(queries("GetAllTransactions").size(), 1); // row 29 is not in view yet

    // Row 29 coming into view asks for the next page; its 15 rows end paging.
    wallet->tableView->scrollToBottom();
    ASSERT_TRUE(waitFor([&] { return queries("GetAllTransactions").size() == 2; }));
    EXPECT_EQ(queries("GetAllTransactions").last(), QByteArray("Page=1"));
    ASSERT_TRUE(settled(wallet));
    ASSERT_TRUE(waitFor([&] { return wallet->tableView->count() == 45; }));
    // The ledger holds 45 movements: page 0 brought 30 and page 1 the other 15. The short page
    // marks the end, so scrolling to the bottom again sends nothing.
    EXPECT_TRUE(wallet->presenter->noDataToLoad);
    wallet->tableView->scrollToTop();
    wallet->tableView->scrollToBottom();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(queries("GetAllTransactions").size(), 2);
    EXPECT_EQ(wallet->totalBalanceLabel->text(), QStringLiteral("120.50 SAR"));
    // Back at the top, so row 29 is out of view when the list is loaded anew.
    wallet->tableView->scrollToTop();

    // "updateWallet" starts again at page 0 with the new balance.
    server.state().wallet.appendTransaction(1, 50, QStringLiteral("Wallet top-up"), 1);
    NotificationCenter::shared().post(AppNotificationNames::updateWallet);
    // More than three requests are allowed for, so the third is read by its index and not as the
    // last one.
    ASSERT_TRUE(waitFor([&] { return queries("GetAllTransactions").size() >= 3; }));
    EXPECT_EQ(queries("GetAllTransactions").at(2), QByteArray("Page=0"));
    // 120.50 + 50 = 170.50, and the top-up, being the newest movement, stands in row 0.
    ASSERT_TRUE(waitFor([&] { return wallet->totalBalanceLabel->text() == "170.50 SAR"; }));
    EXPECT_EQ(wallet->cellAt(0)->amountLabel->text(), QStringLiteral("50.00 SAR"));
}

TEST_F(WalletScreenTest, ARefreshDropsThePageInFlightAndTheSpinnerStopsAtThreeSeconds)
{
    QPointer<WalletVC> wallet = open();
    ASSERT_TRUE(wallet && settled(wallet));
    // Page 1 is held back; a top-up arrives meanwhile.
    server.scriptNext(QStringLiteral("GetAllTransactions"), DevReply { .delayMs = 60'000 });
    // Tells the presenter directly that the last of the 30 rows is showing, which asks for page 1
    // without any scrolling.
    wallet->presenter->willDisplayRow(29);
    ASSERT_TRUE(waitFor([&] { return queries("GetAllTransactions").size() == 2; }));
    ASSERT_TRUE(wallet->presenter->isLoadMore);
    server.state().wallet.appendTransaction(1, 20, QStringLiteral("Coupon"), 8);

    RefreshControl* refresh = RefreshControl::of(wallet->tableView);
    ASSERT_TRUE(refresh);
    refresh->pull();
    // The refresh sends its request although page 1 is still unanswered; a load under way must not
    // block it.
    ASSERT_TRUE(waitFor([&] { return queries("GetAllTransactions").size() == 3; }));
    EXPECT_EQ(queries("GetAllTransactions").last(), QByteArray("Page=0"));
    ASSERT_TRUE(waitFor([&] { return wallet->totalBalanceLabel->text() == "140.50 SAR"; }));
    // The count of 30 shows that the list was replaced by the new page 0, with nothing added from
    // page 1. The presenter's page is 1 again, the next one to ask for.
    EXPECT_EQ(wallet->tableView->count(), 30);
    EXPECT_EQ(wallet->presenter->page, 1);
    ASSERT_TRUE(waitFor([&] { return !refresh->isRefreshing(); })); // the reload ended it

    // A refresh whose reply does not come still ends its spinner after three seconds.
    server.scriptAlways(QStringLiteral("GetAllTransactions"), DevReply { .delayMs = 60'000 });
    // The count is taken before the pull, so the wait ends on a request made by this refresh.
    const qsizetype before = queries("GetAllTransactions").size();
    refresh->pull();
    ASSERT_TRUE(waitFor([&] { return queries("GetAllTransactions").size() > before; }));
    EXPECT_EQ(queries("GetAllTransactions").last(), QByteArray("Page=0"));
    EXPECT_TRUE(refresh->isRefreshing());
    // The test moves the clock itself: at 2999 ms the spinner still turns, and one more
    // millisecond reaches the limit of 3000.
    clock.advance(2999);
    EXPECT_TRUE(refresh->isRefreshing());
    clock.advance(1);
    EXPECT_FALSE(refresh->isRefreshing());
}

TEST_F(WalletScreenTest, NoMovementsAndADroppedConnectionShowTheirEmptyStates)
{
    // Scripted before open(), because opening the screen sends the first request.
    server.scriptNext(QStringLiteral("GetAllTransactions"),
        DevServer::modelReply(QJsonObject { { "Transactions", QJsonArray() } }));
    QPointer<WalletVC> wallet = open();
    ASSERT_TRUE(wallet && settled(wallet));
    ASSERT_TRUE(waitFor([&] { return emptyState(wallet) != nullptr; }));
    EXPECT_EQ(
        emptyState(wallet)->messageLabel()->text(), L(QStringLiteral("No_Transactions_Found")));
    // The scripted reply has no total, and a missing total reads as 0.00.
    EXPECT_EQ(wallet->totalBalanceLabel->text(), QStringLiteral("0.00 SAR"));
    EXPECT_EQ(wallet->tableView->count(), 0);

    server.scriptAlways(QStringLiteral("GetAllTransactions"), DevReply { .drop = true });
    wallet->refreshTransactions();
    // An empty state is already on view from the first load, so the wait is for its error to
    // change. The view is tested for null first because the refresh may take it away for a while.
    ASSERT_TRUE(waitFor([&] {
        return emptyState(wallet) && emptyState(wallet)->error() == CustomAPIError::NetworkError;
    }));
    EXPECT_EQ(ApiErrorBackgroundView::imageNameFor(emptyState(wallet)->error()), "no-wifi");
    // The failure is told in the list's background alone, with no alert over the screen or over
    // the navigation.
    EXPECT_FALSE(wallet->presentedViewController());
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(wallet->totalBalanceLabel->text(), QStringLiteral("0.00 SAR"));
}

// A 200 whose body does not decode is a failure the screen shows, not a blank wallet;
// the balance already shown stays.
TEST_F(WalletScreenTest, ARepliesBodyThatDoesNotDecodeShowsTheFailure)
{
    const QString route = QStringLiteral("GetAllTransactions");
    server.scriptNext(route, DevReply { 200, "<html><body>maintenance</body></html>" });
    QPointer<WalletVC> wallet = open();
    ASSERT_TRUE(wallet && settled(wallet));
    ASSERT_TRUE(waitFor([&] { return emptyState(wallet) != nullptr; }));
    EXPECT_EQ(emptyState(wallet)->error(), CustomAPIError::internalServerError);

    // The scripted reply was used up by the first load, so this refresh gets the real ledger and
    // the empty state goes away.
    wallet->refreshTransactions();
    ASSERT_TRUE(waitFor([&] { return !emptyState(wallet) && wallet->tableView->count() > 0; }));
    const QString balance = wallet->totalBalanceLabel->text();
    EXPECT_TRUE(balance.endsWith(QStringLiteral("SAR")));
    // The JSON breaks off before its closing braces. Its total of 12 must not reach the label, so
    // the balance stays as it was.
    server.scriptNext(route, DevReply { 200, R"({"model":{"TotalAmount":12)" });
    wallet->refreshTransactions();
    ASSERT_TRUE(waitFor([&] { return emptyState(wallet) != nullptr; }));
    EXPECT_EQ(emptyState(wallet)->error(), CustomAPIError::internalServerError);
    EXPECT_EQ(wallet->totalBalanceLabel->text(), balance);
}

TEST(TransactionRow, AmountSignColourAndDate)
{
    const struct {
        std::optional<double> amount;
        QString text;
        const char* colour;
        const char* kind;
    } rows[] = {
        { -25.5, "-25.50 SAR", "negativeColor", "deduct_balance" },
        { 0.0, "0.00 SAR", "postiveColor", "add_balance" },
        { std::nullopt, "0.00 SAR", "postiveColor", "add_balance" },
        { 12.0, "12.00 SAR", "postiveColor", "add_balance" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        // A new cell for each row, so no colour or text is left over from the row before.
        TransactionTableViewCell cell;
        Transaction t;
        t.amount = row.amount;
        t.reason = QStringLiteral("Trip payment");
        cell.configure(t);
        EXPECT_EQ(cell.amountLabel->text(), row.text);
        EXPECT_EQ(cell.transactionTypeLabel->text(), L(QString::fromLatin1(row.kind)));
        EXPECT_TRUE(cell.amountLabel->styleSheet().contains(
            AppColors::asset(QString::fromLatin1(row.colour))->name()));
        EXPECT_EQ(cell.reasonLabel->text(), QStringLiteral("Trip payment"));
    }

    // A fixed offset of three hours, so the result does not depend on the machine's zone. A time
    // without a zone is taken as UTC: 09:10 becomes 12:10.
    const QTimeZone riyadh(3 * 3600);
    EXPECT_EQ(TransactionTableViewCell::dateText("2024-05-01T09:10:00.123", false, riyadh),
        QStringLiteral("01-05-2024 , 12:10 PM"));
    EXPECT_EQ(TransactionTableViewCell::dateText("2024-05-01T09:10:00", true, riyadh),
        QString::fromUtf8("٠١-٠٥-٢٠٢٤ , ١٢:١٠ م"));
    // Text that is no date comes back as it is, except that the part from the dot on is cut off:
    // "1 May.5" gives "1 May".
    EXPECT_EQ(TransactionTableViewCell::dateText("yesterday", false, riyadh), "yesterday");
    EXPECT_EQ(TransactionTableViewCell::dateText("1 May.5", false, riyadh), "1 May");
}

TEST_F(WalletScreenTest, MovementsAreWordedInTheAppsLanguage)
{
    const struct {
        const char* language;
        QString reason;
    } languages[] = {
        { "en", QStringLiteral("Trip payment") },
        { "ar", QString::fromUtf8("دفع رحلة") },
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // The language is set before the screen opens, since the request carries it in
        // Accept-Language and the server words the reasons by it.
        defaults->set(QStringLiteral("AppleLanguages"),
            QJsonArray { QString::fromLatin1(language.language) });
        server.clearRequests();
        QPointer<WalletVC> wallet = open();
        ASSERT_TRUE(wallet);
        ASSERT_TRUE(settled(wallet));
        const DevRequest asked
            = server.requestsTo(QStringLiteral("/api/GetAllTransactions")).last();
        EXPECT_TRUE(asked.header("Accept-Language").startsWith(language.language));
        ASSERT_FALSE(wallet->presenter->listItems.isEmpty());
        const QList<Transaction>& rows = wallet->presenter->listItems;
        EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(),
            [&](const Transaction& row) { return row.reason == language.reason; }));
        // The other language's wording must be absent too, or a list with mixed languages would
        // pass.
        EXPECT_FALSE(std::any_of(rows.cbegin(), rows.cend(), [&](const Transaction& row) {
            return row.reason
                == (language.reason == u"Trip payment" ? QString::fromUtf8("دفع رحلة")
                                                       : QStringLiteral("Trip payment"));
        }));
        // Ends the use of the rows reference, which points into the presenter of the screen being
        // removed.
        nav->popViewController(false);
    }
}
