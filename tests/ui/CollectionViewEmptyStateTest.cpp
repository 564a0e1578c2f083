/*
 * Checks what a list shows in place of its content after a load. finishReload and
 * showErrorBackground put up an ErrorBackgroundView, while setEmptyView and showEmptyView put up a
 * tagged ApiErrorBackgroundView; both are read back through ListBackground. The fixture starts
 * with a running pull-to-refresh, so the tests also see that a reload ends it. The last tests send
 * the work through the main thread's queue, once from a pool thread and once for a list that is
 * gone before its turn comes.
 */
#include "ui/CollectionViewEmptyState.h"

#include "platform/Dispatch.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/ErrorBackgroundView.h"
#include "ui/ListBackground.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <gtest/gtest.h>

namespace {
// A collection list on screen, phone-sized, with a pull-to-refresh that is running.
struct CollectionFixture {
    CollectionFixture()
    {
        list.setViewMode(QListView::IconMode);
        list.setModel(&model);
        list.resize(390, 600);
        list.show();
        refresh = RefreshControl::attach(&list);
        // Started by hand, so that a test can tell a reload that ends the refresh from one that
        // leaves it alone.
        refresh->beginRefreshing();
    }
    // Null both when the list has no background and when it has one of the other kind, since the
    // cast checks the type. The const_cast is there only because backgroundView takes a non-const
    // list.
    ErrorBackgroundView* errorBackground() const
    {
        return qobject_cast<ErrorBackgroundView*>(
            ListBackground::backgroundView(const_cast<QListView*>(&list)));
    }
    ApiErrorBackgroundView* apiBackground() const
    {
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(const_cast<QListView*>(&list)));
    }
    // Counts by tag among all widgets below the viewport. A background left behind under a newer
    // one shows up here, while backgroundView would name just one.
    int taggedBackgrounds() const
    {
        int count = 0;
        for (QWidget* child : list.viewport()->findChildren<QWidget*>())
            count += viewTag(child) == CollectionViewEmptyState::backgroundTag ? 1 : 0;
        return count;
    }

    // Members are destroyed in reverse order, so the list goes before the model it displays.
    TestDefaults defaults;
    QStringListModel model;
    QListView list;
    RefreshControl* refresh = nullptr;
};
} // namespace

TEST(CollectionViewEmptyState, FinishReloadPicksTheBackground)
{
    // The cases show the order of choice. NoDataFound gives way to the list's own empty type, and
    // the other errors listed are shown as they are, even with 3 items loaded. Without an error
    // the item count decides: 0 shows the empty type, 1 shows no background.
    const struct {
        const char* name;
        std::optional<ErrorType> error;
        ErrorType emptyType;
        int itemCount;
        std::optional<ErrorType> shown; // nothing: no background
        const char* image;
    } cases[] = {
        { "no data gives way to the list's own kind", ErrorType::NoDataFound,
            ErrorType::noTourGuides, 0, ErrorType::noTourGuides, "no-data-1" },
        { "no connection", ErrorType::NoInternetConnection, ErrorType::noTourGuides, 3,
            ErrorType::NoInternetConnection, "no-wifi" },
        { "server error", ErrorType::ServerError, ErrorType::NoCars, 0, ErrorType::ServerError,
            "server-error" },
        { "unauthorized", ErrorType::unauthorized, ErrorType::NoCars, 0, ErrorType::unauthorized,
            "no-data-1" },
        { "empty load", std::nullopt, ErrorType::NoFaqsFound, 0, ErrorType::NoFaqsFound,
            "no-data-1" },
        { "content", std::nullopt, ErrorType::NoFaqsFound, 1, std::nullopt, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollectionFixture f;
        // A background from an earlier load is always replaced or removed.
        CollectionViewEmptyState::showErrorBackground(&f.list, ErrorType::NoRates);
        CollectionViewEmptyState::finishReload(&f.list, c.error, c.emptyType, c.itemCount);
        // Checked without waiting, because finishReload ends the refresh before it returns.
        EXPECT_FALSE(f.refresh->isRefreshing());
        if (!c.shown) {
            EXPECT_EQ(ListBackground::backgroundView(&f.list), nullptr);
            continue;
        }
        ErrorBackgroundView* background = f.errorBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->kind(), *c.shown);
        EXPECT_EQ(background->shownImageName(), QString::fromLatin1(c.image));
        EXPECT_FALSE(background->imageView()->pixmap().isNull());
        // The expected text goes through the same lookup, so the check holds in whichever language
        // is active.
        EXPECT_EQ(background->messageLabel()->text(), c.shown->message(L));
        // The NoRates background must be gone and not merely covered by the new one.
        EXPECT_EQ(f.list.viewport()->findChildren<ErrorBackgroundView*>().size(), 1);
    }
}

TEST(CollectionViewEmptyState, ErrorBackgroundLayoutInBothDirections)
{
    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        // Set before the fixture, so that the list and its background are built in this direction.
        // It applies to the whole application, hence the reset after the loop.
        QApplication::setLayoutDirection(direction);
        CollectionFixture f;
        CollectionViewEmptyState::finishReload(
            &f.list, ErrorType::NoDataFound, ErrorType::noTourGuides, 0);
        ErrorBackgroundView* background = f.errorBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->geometry(), f.list.viewport()->rect());
        EXPECT_EQ(
            background->messageLabel()->text(), L(QStringLiteral("no_tour_guides_in_this_area")));
        const QRect image = background->imageView()->geometry();
        const QRect label = background->messageLabel()->geometry();
        EXPECT_EQ(image.width(), background->width() / 4);
        EXPECT_EQ(image.height(), background->height() / 4);
        // One pixel of slack, as centring halves what may be an odd remainder.
        EXPECT_LE(std::abs(image.center().x() - background->rect().center().x()), 1);
        EXPECT_LE(std::abs(image.center().y() - background->rect().center().y()), 1);
        // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below
        // the image and 8 is the gap.
        EXPECT_EQ(label.top(), image.bottom() + 1 + 8);
        EXPECT_EQ(label.left(), 20);
        // right() is the last column inside, so the label keeps 20 pixels free on this side as on
        // the left.
        EXPECT_EQ(background->width() - 1 - label.right(), 20);
        EXPECT_EQ(background->messageLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        EXPECT_EQ(background->messageLabel()->palette().color(QPalette::WindowText),
            QColor(0xAA, 0xAA, 0xAA));
        // The palette only says which colour was asked for. Looking for one pixel of exactly that
        // grey within the label shows that text was really painted; the loops stop at the first
        // hit.
        const QImage shot = background->grab().toImage();
        bool grey = false;
        for (int y = label.top(); y <= label.bottom() && !grey; ++y)
            for (int x = label.left(); x <= label.right() && !grey; ++x)
                grey = shot.pixelColor(x, y) == QColor(0xAA, 0xAA, 0xAA);
        EXPECT_TRUE(grey);
        // Resizing the list keeps the background filling it.
        f.list.resize(300, 500);
        // The background follows the new size by itself, with no second call to show it.
        EXPECT_EQ(background->geometry(), f.list.viewport()->rect());
        EXPECT_EQ(background->imageView()->width(), background->width() / 4);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(CollectionViewEmptyState, LongTextKeepsToTwoLines)
{
    CollectionFixture f;
    CollectionViewEmptyState::showErrorBackground(
        &f.list, ErrorType::invalid_Category_you_should_select_low_Category_Priority);
    ErrorBackgroundView* background = f.errorBackground();
    ASSERT_NE(background, nullptr);
    // For this kind the label shows the key itself. It has no spaces to break at, which makes it a
    // hard case for the limit of two lines.
    EXPECT_EQ(background->messageLabel()->text(),
        QStringLiteral("invalid_Category_you_should_select_low_Category_Priority"));
    const QFontMetrics metrics(background->messageLabel()->font());
    EXPECT_LE(background->messageLabel()->height(), 2 * metrics.lineSpacing());
}

// The offline message takes two lines in Arabic, set in a face taller than the label's
// font: both lines are shown whole, and a longer text ends its second line in an ellipsis.
TEST(CollectionViewEmptyState, BothLinesOfAnArabicMessageShowWhole)
{
    CollectionFixture f;
    // Text and direction are set separately: the stored language makes the messages Arabic, and
    // the next line turns the layout.
    f.defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("ar") });
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CollectionViewEmptyState::showErrorBackground(&f.list, ErrorType::NoInternetConnection);
    ErrorBackgroundView* background = f.errorBackground();
    ASSERT_NE(background, nullptr);
    QLabel* label = background->messageLabel();
    EXPECT_EQ(label->text(), ErrorType(ErrorType::NoInternetConnection).message(L));
    // heightForWidth is the height the text needs at the label's present width. A smaller label
    // would cut off part of a line.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));

    // With 20 pixels free on each side, at most 120 are left for the text, too few for it to fit
    // on two lines.
    f.list.resize(160, 600);
    QApplication::processEvents();
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(CollectionViewEmptyState, FailedRequestBackgroundIsTaggedAndReplaced)
{
    CollectionFixture f;
    CollectionViewEmptyState::setEmptyView(&f.list, CustomAPIError::NoNotifications);
    ApiErrorBackgroundView* notifications = f.apiBackground();
    ASSERT_NE(notifications, nullptr);
    // Compared with the number itself, since taggedBackgrounds() uses the constant and would not
    // notice if its value changed.
    EXPECT_EQ(viewTag(notifications), 112);
    EXPECT_EQ(notifications->palette().color(QPalette::Window), AppColors::background());
    EXPECT_EQ(notifications->titleLabel()->text(), L(QStringLiteral("no_notification_title")));
    EXPECT_EQ(notifications->messageLabel()->text(), L(QStringLiteral("no_notification_desc")));
    EXPECT_EQ(ApiErrorBackgroundView::imageNameFor(CustomAPIError::NoNotifications),
        QStringLiteral("no_notifications"));
    EXPECT_FALSE(notifications->imageView()->pixmap().isNull());
    // The refresh ends on the queued reload.
    EXPECT_TRUE(waitFor([&] { return !f.refresh->isRefreshing(); }));

    const struct {
        CustomAPIError error;
        const char* image;
    } images[] = {
        { CustomAPIError::NetworkError, "no-wifi" },
        { CustomAPIError::internalServerError, "server-error" },
        { CustomAPIError::noDataFound, "notification_logo" },
        { CustomAPIError::BadRequest, "notification_logo" },
    };
    // Each error is set on the same list without clearing it first, so each round also tests
    // replacing the one before.
    for (const auto& c : images) {
        SCOPED_TRACE(c.image);
        CollectionViewEmptyState::showEmptyView(&f.list, c.error, Qt::white);
        ApiErrorBackgroundView* background = f.apiBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(ApiErrorBackgroundView::imageNameFor(c.error), QString::fromLatin1(c.image));
        EXPECT_EQ(background->titleLabel()->text(), QString());
        // An error without a message key gives an empty label; no lookup is made for an empty key.
        EXPECT_EQ(background->messageLabel()->text(),
            c.error.messageKey().isEmpty() ? QString() : L(c.error.messageKey()));
        EXPECT_EQ(f.taggedBackgrounds(), 1);
        // The cast drops the fraction: a background 390 wide gives 331.5 and so a stack of 331.
        EXPECT_EQ(background->stackView()->width(), static_cast<int>(background->width() * 0.85));
    }

    CollectionViewEmptyState::setEmptyView(&f.list, std::nullopt);
    EXPECT_EQ(ListBackground::backgroundView(&f.list), nullptr);
    // findChildren also finds hidden widgets, so the old background must have left the viewport,
    // not just been hidden.
    EXPECT_EQ(f.taggedBackgrounds(), 0);
}

TEST(CollectionViewEmptyState, FailedRequestBackgroundFollowsTheReadingDirection)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CollectionFixture f;
    CollectionViewEmptyState::setEmptyView(&f.list, CustomAPIError::NetworkError);
    ASSERT_NE(f.apiBackground(), nullptr);
    EXPECT_EQ(f.apiBackground()->layoutDirection(), Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The application's direction has changed since the first call, and setting the same error
    // again must give a background in the new one.
    CollectionViewEmptyState::setEmptyView(&f.list, CustomAPIError::NetworkError);
    EXPECT_EQ(f.apiBackground()->layoutDirection(), Qt::LeftToRight);
}

TEST(CollectionViewEmptyState, ReloadOnMainFromAPoolThread)
{
    CollectionFixture f;
    // Captured by value in the block below. It turns null if the list is destroyed, where a plain
    // pointer would dangle.
    QPointer<QListView> list(&f.list);
    // Widgets may only be touched on the main thread, so reloadOnMain has to hand the work over.
    // No error and 0 items then lead to the empty type, NoCars.
    Dispatch::global([list] {
        CollectionViewEmptyState::reloadOnMain(list, std::nullopt, ErrorType::NoCars, 0);
    });
    ASSERT_TRUE(waitFor([&] { return f.errorBackground() != nullptr; }));
    EXPECT_EQ(f.errorBackground()->kind(), ErrorType(ErrorType::NoCars));
    // Needs no wait of its own: once the background is there, the refresh has ended too.
    EXPECT_FALSE(f.refresh->isRefreshing());
}

TEST(CollectionViewEmptyState, QueuedReloadAfterTheListIsGoneDoesNothing)
{
    // On the heap, so that the list can be destroyed in the middle of the test.
    auto f = std::make_unique<CollectionFixture>();
    CollectionViewEmptyState::reloadOnMain(&f->list, ErrorType::NoCars, ErrorType::NoCars, 0);
    CollectionViewEmptyState::reloadDataOnMain(&f->list);
    // Destroys the list after both calls were made but before the event loop has run, so the
    // queued work meets a list that no longer exists.
    f.reset();
    drainEvents();
    // There is nothing left to inspect; getting here without a crash is the result.
    SUCCEED();
}
