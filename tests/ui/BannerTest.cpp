/*
 * Checks toasts and the confirm alert in a real window: a view controller raises an error, or
 * showToast is called directly, and the shared BannerQueue is asked which banner is current and
 * how many wait. Time comes from a manual clock, so a banner's three seconds are stepped to the
 * millisecond instead of waited for. The queue and the application's layout direction belong to
 * the whole process, so the fixture resets both after each test.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/Alerts.h"
#include "ui/BannerQueue.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One object that is both the window's root controller and an error delegate. It overrides
// nothing, so the tests run the inherited behaviour.
struct Screen : ViewController, LoaderErrorDelegate { };

struct BannerTest : ::testing::Test {
    TestDefaults defaults;
    ManualClock clock;
    Window window;
    Screen* screen = new Screen;
    void SetUp() override
    {
        // The clock goes in before any banner is shown, so that banner lifetimes follow
        // clock.advance().
        clock.installAsShared();
        // Pins English, as the tests compare literal titles and bodies.
        defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }
    void TearDown() override
    {
        // A banner left in the shared queue would still be current when the next test starts, and
        // that test's own banner would wait behind it.
        BannerQueue::shared().clear();
        // Done here and not at the end of the Arabic test, because TearDown also runs after a
        // failed ASSERT has left the test body early.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    // Null when no banner is on screen; the tests use that as their sign that a banner has gone.
    static MessageBannerView* banner() { return BannerQueue::shared().current(); }
};

} // namespace

TEST_F(BannerTest, ErrorMessageShowsLocalizedTitleAndBodyAtTheTopForThreeSeconds)
{
    // The key is misspelt on purpose of the lookup: the body expected below is spelt correctly, so
    // it can only come from the localized text and not from the argument.
    screen->showErrorWithMessage(QStringLiteral("Invalid verfication code."));
    ASSERT_TRUE(waitFor([] { return banner() != nullptr; }));
    EXPECT_EQ(banner()->theme(), ToastTheme::error);
    EXPECT_EQ(banner()->position(), ToastPosition::top);
    EXPECT_EQ(banner()->title(), QStringLiteral("Error"));
    EXPECT_EQ(banner()->body(), QStringLiteral("Invalid verification code."));
    // The card must start below the safe area and end in the upper half of the window.
    EXPECT_GE(banner()->card()->y(), Window::safeAreaInsets().top());
    EXPECT_LT(banner()->card()->geometry().bottom(), window.height() / 2);

    // 2999 ms leaves the banner up and one more, 3000 in all, removes it, which pins the exact
    // limit.
    clock.advance(2999);
    EXPECT_TRUE(banner());
    clock.advance(1);
    EXPECT_FALSE(banner());
}

TEST_F(BannerTest, TextsThatAreNoKeysAreShownAsGiven)
{
    screen->showErrorWithMessage(QStringLiteral("The server is resting"));
    ASSERT_TRUE(waitFor([] { return banner() != nullptr; }));
    EXPECT_EQ(banner()->body(), QStringLiteral("The server is resting"));
}

TEST_F(BannerTest, BannersQueueAndATapOnTheDimmedAreaHidesAtOnce)
{
    showToast(ToastTheme::success, QStringLiteral("one"), QStringLiteral("first"));
    showToast(ToastTheme::warning, QStringLiteral("two"), QStringLiteral("second"),
        ToastPosition::bottom);
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner()->title(), QStringLiteral("one"));
    // The banner on screen does not count as pending, so two toasts give 1.
    EXPECT_EQ(BannerQueue::shared().pendingCount(), 1);

    // A press on the card does nothing; one on the dimmed area hides the banner.
    ASSERT_TRUE(UserTaps::tapAt(banner(), banner()->card()->geometry().center()));
    EXPECT_EQ(banner()->title(), QStringLiteral("one"));
    // The point lies 5 pixels from the left and bottom edges, far from a card at the top. The next
    // banner must be current straight away, without moving the clock.
    ASSERT_TRUE(UserTaps::tapAt(banner(), QPoint(5, window.height() - 5)));
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner()->title(), QStringLiteral("two"));
    EXPECT_GT(banner()->card()->y(), window.height() / 2);

    // The second one gets its own full three seconds.
    clock.advance(2999);
    EXPECT_TRUE(banner());
    clock.advance(1);
    EXPECT_FALSE(banner());
    EXPECT_EQ(BannerQueue::shared().pendingCount(), 0);
}

TEST_F(BannerTest, ABannerLikeOneShownOrWaitingIsNotQueuedAgain)
{
    // Theme and position stay fixed here, so calls through it differ in title and body only.
    const auto show = [](const char* title, const char* body) {
        showToast(ToastTheme::error, QString::fromLatin1(title), QString::fromLatin1(body));
    };
    show("Error", "ended");
    show("Error", "ended");
    // The repeat equals the banner on screen and is dropped, so nothing waits.
    EXPECT_EQ(BannerQueue::shared().pendingCount(), 0);
    show("Error", "other");
    show("Error", "ended");
    show("Error", "other");
    // Another title, theme or place is another banner.
    show("Note", "other");
    showToast(ToastTheme::warning, QStringLiteral("Error"), QStringLiteral("other"));
    showToast(
        ToastTheme::error, QStringLiteral("Error"), QStringLiteral("other"), ToastPosition::bottom);
    // Waiting are "other", the "Note" title, the warning theme and the bottom position, 4 in all;
    // the repeats of "ended" and "other" added nothing.
    EXPECT_EQ(BannerQueue::shared().pendingCount(), 4);

    // Once a banner is gone, the same text may come again.
    BannerQueue::shared().clear();
    show("Error", "ended");
    clock.advance(BannerQueue::durationMs);
    EXPECT_FALSE(banner());
    // This time the earlier banner ran out by itself instead of being cleared, and its text is
    // accepted again all the same.
    show("Error", "ended");
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner()->body(), QStringLiteral("ended"));
}

TEST_F(BannerTest, ArabicErrorBannerReadsRightToLeft)
{
    // The language has to be stored before the switch is installed, which then turns the layout
    // direction.
    defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("ar") });
    L102Localizer::installLanguageSwitch();
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    screen->view()->setStyleSheet(QStringLiteral("background:white;"));
    screen->showErrorWithMessage(
        QStringLiteral("Check your internet connection,please try again later."));
    ASSERT_TRUE(waitFor([] { return banner() != nullptr; }));
    EXPECT_EQ(banner()->title(), QString::fromUtf8("خطأ"));
    EXPECT_TRUE(banner()->isRightToLeft());
    // Lets pending layout work finish before positions are read.
    QApplication::processEvents();
    // The icon sits on the right, the texts to its left.
    EXPECT_GT(
        banner()->card()->findChildren<QLabel*>().constFirst()->x(), banner()->titleLabel()->x());
    const QString path = saveScreenshot(&window, QStringLiteral("error-banner-arabic-rtl"));
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(BannerTest, ConfirmAlertReportsWhichActionWasTapped)
{
    for (const bool confirm : { true, false }) {
        // Empty until the callback runs, so "not answered yet" stays distinct from an answer of
        // false.
        std::optional<bool> answer;
        showConfirmAlert(
            screen, QStringLiteral("t"), QStringLiteral("m"), [&](bool ok) { answer = ok; });
        auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions()[0].title(), QStringLiteral("OK"));
        EXPECT_EQ(alert->actions()[1].title(), QStringLiteral("Cancel"));
        EXPECT_EQ(alert->actions()[1].style(), AlertAction::Style::Destructive);
        // Action 0 is OK and must report true; action 1 is Cancel and must report false.
        alert->triggerAction(confirm ? 0 : 1);
        ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, confirm);
        // The alert has to be gone before the next round presents another on the same controller.
        ASSERT_TRUE(waitFor([&] { return screen->presentedViewController() == nullptr; }));
    }
}
