/*
 * Checks that a whole phone window mirrors when the application runs right to left, and mirrors
 * back when the direction changes while it is open. The fixture flips the application-wide
 * direction before a test and puts it back afterwards. The test builds tabs around a navigation
 * stack, then compares horizontal centres of widgets in window coordinates, so the checks do not
 * depend on exact sizes. Layouts have to be activated before positions are read.
 */
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

namespace {

// A simple screen: a row of two labels and a phone number row kept left to right.
class RowScreen : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    // The four labels are null until viewDidLoad has run, so read them after the view is loaded.
    QLabel* first = nullptr;
    QLabel* second = nullptr;
    QLabel* phoneCode = nullptr;
    QLabel* phoneNumber = nullptr;

protected:
    // Replaces the recording version without calling it, so this screen leaves no "didLoad" entry
    // in the log.
    void viewDidLoad() override
    {
        auto* column = new QVBoxLayout(view());
        auto* row = new QHBoxLayout;
        first = new QLabel(QStringLiteral("first"));
        second = new QLabel(QStringLiteral("second"));
        row->addWidget(first);
        row->addWidget(second);
        column->addLayout(row);
        auto* phone = new QWidget;
        auto* phoneRow = new QHBoxLayout(phone);
        phoneCode = new QLabel(QStringLiteral("+966"));
        phoneNumber = new QLabel(QStringLiteral("500000000"));
        phoneRow->addWidget(phoneCode);
        phoneRow->addWidget(phoneNumber);
        // Applied to the container, so the code stays left of the number even when the application
        // direction is right to left.
        forceLeftToRight(phone);
        column->addWidget(phone);
        column->addStretch(1);
    }
};

class RightToLeftTest : public UikitTest {
protected:
    void SetUp() override
    {
        UikitTest::SetUp();
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }
    void TearDown() override
    {
        // The direction belongs to the whole application; left as it was, it would carry over into
        // tests that run later in the same process.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        UikitTest::TearDown();
    }
    int xIn(QWidget* widget)
    {
        // Uses the centre, not the left edge, so that widgets of different widths compare fairly
        // in both directions.
        return widget->mapTo(window.get(), QPoint(widget->width() / 2, 0)).x();
    }

    // Declared before the window and so destroyed after it: screens that go down with the window
    // can still write here.
    std::vector<std::string> log;
    std::unique_ptr<Window> window = std::make_unique<Window>();
};

TEST_F(RightToLeftTest, simpleScreenBarsAndTabsMirrorButForcedViewsDoNot)
{
    EXPECT_TRUE(isRightToLeft());
    auto* tabs = new TabBarController;
    auto* home = new RowScreen("Home", &log);
    home->setTabBarItem({ QStringLiteral("Home"), {}, {} });
    auto* more = new RecordingScreen("More", &log);
    more->setTabBarItem({ QStringLiteral("More"), {}, {} });
    auto* nav = new NavigationController(new RecordingScreen("Root", &log));
    nav->setTabBarItem(home->tabBarItem());
    tabs->setViewControllers({ nav, more });
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    home->navigationItem()->setRightBarButtonItem(
        BarButtonItem::withTitle(QStringLiteral("Edit"), home, {}));
    // Pushed above a root screen, so the bar has a back button to check; without animation,
    // positions are final at once.
    nav->pushViewController(home, false);
    // Applies pending layout now; otherwise the labels could still have their old geometry when
    // measured.
    home->view()->layout()->activate();

    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    const int middle = Window::phoneWidth / 2;
    EXPECT_GT(xIn(home->first), xIn(home->second)) << "rows run from the right";
    EXPECT_LT(xIn(home->phoneCode), xIn(home->phoneNumber)) << "a forced view stays left to right";

    NavigationBar* bar = nav->navigationBar();
    EXPECT_GT(xIn(bar->backButton()), middle) << "the back button sits on the right";
    EXPECT_LT(xIn(bar->buttonFor(home->navigationItem()->rightBarButtonItems().value(0))), middle);
    EXPECT_GT(xIn(tabs->tabBar()->button(0)), xIn(tabs->tabBar()->button(1)))
        << "the first tab is on the right";
    saveScreenshot(window.get(), QStringLiteral("uikit-rtl"));

    // Back to left to right at run time.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Lets events posted by the direction change, such as layout requests, be handled before the
    // positions are measured again.
    QCoreApplication::processEvents();
    home->view()->layout()->activate();
    EXPECT_LT(xIn(home->first), xIn(home->second));
    EXPECT_LT(xIn(bar->backButton()), middle);
}

} // namespace
