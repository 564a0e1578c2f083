// Popup bases: dimmed background, the hidden navigation bar, and dismissal by a
// tap on the dimmed area only where the class allows it.
#include "app/BasePopupVC.h"
#include "app/BasePopupWithoutDismissVC.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A card in the middle of the popup, as real popups build it.
template <typename Base> class CardPopup : public Base {
public:
    QLabel* card = nullptr;

protected:
    void viewDidLoad() override
    {
        Base::viewDidLoad();
        card = new QLabel(QStringLiteral("card"), this->view());
        // The card covers x 95 to 294 and y 300 to 499, so the taps at (20, 100) in the test below
        // land beside it, on the dimmed area.
        card->setGeometry(95, 300, 200, 200);
    }
};

struct PopupTest : ::testing::Test {
    void SetUp() override
    {
        // Presenting and dismissing then need no animation time, which keeps the waits short.
        Animations::setInstant(true);
        home = new ViewController;
        navigation = new NavigationController(home);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        ASSERT_TRUE(waitFor([&] { return home->isAppeared(); }));
    }
    template <typename Popup> Popup* present()
    {
        auto* popup = new Popup;
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        home->present(popup, false);
        // EXPECT is used because the function returns a value, which a fatal ASSERT does not
        // allow.
        EXPECT_TRUE(waitFor([&] { return popup->isAppeared(); }));
        return popup;
    }
    Window window;
    ViewController* home = nullptr;
    NavigationController* navigation = nullptr;
};

} // namespace

TEST_F(PopupTest, OnlyBasePopupVCIsDismissedByATapOnTheDimmedArea)
{
    auto* plain = present<CardPopup<BasePopupWithoutDismissVC>>();
    // Black with an alpha of 77 out of 255, about 30 percent.
    EXPECT_EQ(plain->palette().color(QPalette::Window), QColor(0, 0, 0, 77));
    ASSERT_TRUE(UserTaps::tapAt(plain, QPoint(20, 100)));
    // A dismissal might still be queued right after the tap, so the events are run before checking
    // that the popup stayed.
    drainEvents();
    EXPECT_EQ(home->presentedViewController(), plain);
    // This class ignores the tap, so it has to be closed by code before home can present the next
    // popup.
    plain->close();
    ASSERT_TRUE(waitFor([&] { return home->presentedViewController() == nullptr; }));

    auto* dismissing = present<CardPopup<BasePopupVC>>();
    // On the card: stays.
    ASSERT_TRUE(UserTaps::tapAt(dismissing->card, QPoint(10, 10)));
    drainEvents();
    EXPECT_EQ(home->presentedViewController(), dismissing);
    // Around it: goes.
    ASSERT_TRUE(UserTaps::tapAt(dismissing, QPoint(20, 100)));
    EXPECT_TRUE(waitFor([&] { return home->presentedViewController() == nullptr; }));
}

TEST_F(PopupTest, HidesTheNavigationBarWhileShownInANavigationController)
{
    QPointer<BasePopupVC> popup = new BasePopupVC;
    navigation->pushViewController(popup, false);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    navigation->popViewController(false);
    // The popup must give the bar back when it goes, or the screen beneath would be left without
    // one.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}
