/*
 * Drives the helpers that put a background behind an empty table or list, then checks what is left
 * on screen: which view lies behind the rows, whether grid lines show and whether the refresh has
 * stopped. The table cases start from a shown, empty table that is already refreshing. The
 * background is read back through ListBackground and cast to the expected class, so its type is
 * checked along with its presence. Two further cases save a picture of a table above a list, and
 * measure the error view alone at shrinking heights.
 */
#include "ui/TableViewEmptyState.h"

#include "platform/uikit/ViewTag.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/CollectionViewEmptyState.h"
#include "ui/ErrorBackgroundView.h"
#include "ui/ListBackground.h"
#include "ui/RefreshControl.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Members are destroyed in reverse order, so the table goes before the model it shows, and the
// defaults outlast both.
struct TableFixture {
    TableFixture()
    {
        table.setModel(&model);
        table.resize(390, 600);
        table.show();
        refresh = RefreshControl::attach(&table);
        // The refresh must be running before each test acts; otherwise a later check that it has
        // stopped would pass without anything having stopped it.
        refresh->beginRefreshing();
    }
    TestDefaults defaults;
    QStandardItemModel model { 0, 1 };
    QTableView table;
    RefreshControl* refresh = nullptr;
};
} // namespace

TEST(TableViewEmptyState, SeparatorsFollowTheBackground)
{
    TableFixture f;
    // Zero rows with both kinds given: the request error wins over NoTransactions. The final true
    // asks for grid lines, but a background keeps them off.
    TableViewEmptyState::finishReload(
        &f.table, ErrorType::NoInternetConnection, ErrorType::NoTransactions, 0, true);
    auto* background = qobject_cast<ErrorBackgroundView*>(ListBackground::backgroundView(&f.table));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->kind(), ErrorType(ErrorType::NoInternetConnection));
    EXPECT_FALSE(f.table.showGrid());
    EXPECT_FALSE(f.refresh->isRefreshing());

    // Content arrives: no background, single-line separators when asked for.
    f.refresh->beginRefreshing();
    f.model.appendRow(new QStandardItem(QStringLiteral("row")));
    TableViewEmptyState::finishReload(&f.table, std::nullopt, ErrorType::NoTransactions, 1, true);
    EXPECT_EQ(ListBackground::backgroundView(&f.table), nullptr);
    EXPECT_TRUE(f.table.showGrid());
    EXPECT_FALSE(f.refresh->isRefreshing());

    // Still one row, so the flag alone decides here: false turns the grid off even though there is
    // no background.
    TableViewEmptyState::finishReload(&f.table, std::nullopt, ErrorType::NoTransactions, 1, false);
    EXPECT_FALSE(f.table.showGrid());
}

TEST(TableViewEmptyState, FailedRequestBackgroundIsTagged111)
{
    TableFixture f;
    f.table.setShowGrid(true);
    TableViewEmptyState::setEmptyView(&f.table, CustomAPIError::internalServerError);
    // A second error straight after the first must replace its view, not stack on it: the checks
    // below want NetworkError and exactly one such view under the viewport.
    TableViewEmptyState::showEmptyState(&f.table, CustomAPIError::NetworkError, Qt::white);
    auto* background
        = qobject_cast<ApiErrorBackgroundView*>(ListBackground::backgroundView(&f.table));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(viewTag(background), 111);
    EXPECT_EQ(background->error(), CustomAPIError(CustomAPIError::NetworkError));
    EXPECT_FALSE(f.table.showGrid());
    EXPECT_EQ(viewWithTag(f.table.viewport(), 111), background);
    EXPECT_EQ(f.table.viewport()->findChildren<ApiErrorBackgroundView*>().size(), 1);
    // Polled, because here the refresh may end some time after the call returns.
    EXPECT_TRUE(waitFor([&] { return !f.refresh->isRefreshing(); }));

    // No error: no background and no separators, whatever was set before.
    f.table.setShowGrid(true);
    TableViewEmptyState::setEmptyView(&f.table, std::nullopt);
    EXPECT_EQ(ListBackground::backgroundView(&f.table), nullptr);
    EXPECT_EQ(viewWithTag(f.table.viewport(), 111), nullptr);
    EXPECT_FALSE(f.table.showGrid());
}

TEST(TableViewEmptyState, ScreenshotOfTwoBackgrounds)
{
    TestDefaults defaults;
    QWidget screen;
    screen.resize(390, 844);
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QStandardItemModel empty(0, 1);
    auto* table = new QTableView;
    table->setModel(&empty);
    table->horizontalHeader()->hide();
    auto* collection = new QListView;
    collection->setViewMode(QListView::IconMode);
    collection->setModel(&empty);
    // The views are created without a parent; adding them to the layout hands them to screen,
    // which deletes them.
    layout->addWidget(table);
    layout->addWidget(collection);
    screen.show();
    TableViewEmptyState::finishReload(
        table, ErrorType::NoInternetConnection, ErrorType::NoTransactions, 0, true);
    CollectionViewEmptyState::setEmptyView(collection, CustomAPIError::NoNotifications);
    // Lets pending layout and paint work finish before the picture is taken.
    drainEvents();
    const QString path = saveScreenshot(&screen, QStringLiteral("empty-state-backgrounds"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

TEST(ApiErrorBackgroundViewTest, AShortListKeepsTheWholeMessageAndShrinksThePicture)
{
    for (const int height : { 600, 250, 120 }) {
        SCOPED_TRACE(height);
        ApiErrorBackgroundView view(CustomAPIError::noReservvationsYet, Qt::white);
        view.resize(358, height);
        view.show();
        view.stackView()->layout()->activate(); // places the rows now
        QLabel* message = view.messageLabel();
        ASSERT_FALSE(message->text().isEmpty());
        // Mapped into the view's own coordinates, because the label may sit inside nested
        // containers.
        const QRect drawn(message->mapTo(&view, QPoint()), message->size());
        EXPECT_TRUE(view.rect().contains(drawn)) << drawn.top() << ".." << drawn.bottom();
        // heightForWidth is the height the wrapped text needs at this width; anything less would
        // cut off lines.
        EXPECT_GE(drawn.height(), message->heightForWidth(drawn.width()));
        // The picture may be hidden when room is short, but if it is shown it must fit completely.
        if (view.imageView()->isVisibleTo(&view)) {
            EXPECT_TRUE(view.rect().contains(
                QRect(view.imageView()->mapTo(&view, QPoint()), view.imageView()->size())));
        }
    }
}
