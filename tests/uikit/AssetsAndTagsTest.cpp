/*
 * Tests image lookup by asset name, and the tags and stacking of views in a window. Assets are
 * checked down to their drawn pixels, and a missing one is followed into a tab bar, where the tab
 * falls back to its text. The last test finds views by tag through nested layouts and then checks
 * that a view added to the window itself stays above a replaced root screen.
 */
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

using AssetsTest = UikitTest;

TEST_F(AssetsTest, everyNamedAssetLoadsAtItsSize)
{
    const char* names[] = { "home", "home_selected", "trips", "trips_selected", "requests",
        "requests_selected", "profile", "profile_selected", "more", "more_selected", "offers",
        "offers_selected", "reservations", "reservations_selected", "back", "backArrow32",
        "left-arrow", "notifications", "baseline_menu_black_24pt", "dismiss-button", "user_pin",
        "driver_pin", "car_icon", "car" };
    for (const char* name : names) {
        const QString asset = QString::fromLatin1(name);
        EXPECT_TRUE(ImageAssets::exists(asset)) << name;
        const QImage image = ImageAssets::image(asset, QSize(48, 48));
        EXPECT_EQ(image.size(), QSize(48, 48)) << name;
        // Counts the pixels that are not fully transparent. An image of the right size could still
        // be blank, so more than 20 of the 48 * 48 = 2304 pixels must be drawn.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        }
        EXPECT_GT(drawn, 20) << name << " draws something";
        EXPECT_FALSE(ImageAssets::icon(asset).isNull()) << name;
    }
    // Every bar showing an icon shares one: its file is read and each size drawn once.
    EXPECT_EQ(ImageAssets::icon(QStringLiteral("home")).cacheKey(),
        ImageAssets::icon(QStringLiteral("home")).cacheKey());
    // Two different assets must have different keys, or the equality above could come from a key
    // that is the same for all icons.
    EXPECT_NE(ImageAssets::icon(QStringLiteral("home")).cacheKey(),
        ImageAssets::icon(QStringLiteral("home_selected")).cacheKey());
}

TEST_F(AssetsTest, missingAssetGivesNullImageAndATextOnlyTab)
{
    // The last name would lead to an existing image if it were used as a path, but a name with
    // directories in it must not match.
    for (const QString& name :
        { QStringLiteral("no_such_image"), QString(), QStringLiteral("../images/home") }) {
        EXPECT_FALSE(ImageAssets::exists(name)) << name.toStdString();
        EXPECT_TRUE(ImageAssets::icon(name).isNull());
        EXPECT_TRUE(ImageAssets::pixmap(name, QSize(24, 24)).isNull());
        EXPECT_TRUE(ImageAssets::image(name).isNull());
    }

    // Declared before the window, so it is destroyed after it: the screens hold the address of
    // this log.
    std::vector<std::string> log;
    Window window;
    auto* tabs = new TabBarController;
    auto* withImage = new RecordingScreen("a", &log);
    auto* without = new RecordingScreen("b", &log);
    withImage->setTabBarItem({ QStringLiteral("Home"), ImageAssets::icon(QStringLiteral("home")),
        ImageAssets::icon(QStringLiteral("home_selected")) });
    without->setTabBarItem({ QStringLiteral("Ghost"), ImageAssets::icon(QStringLiteral("ghost")),
        ImageAssets::icon(QStringLiteral("ghost_selected")) });
    tabs->setViewControllers({ withImage, without });
    window.setRootViewController(tabs);
    // The cast is needed because the button style below exists only in QToolButton.
    auto* first = qobject_cast<QToolButton*>(tabs->tabBar()->button(0));
    auto* second = qobject_cast<QToolButton*>(tabs->tabBar()->button(1));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->icon().isNull());
    EXPECT_TRUE(second->icon().isNull());
    EXPECT_EQ(second->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(second->text(), QStringLiteral("Ghost"));
}

TEST_F(AssetsTest, viewsAreFoundByTagAndWindowSubviewsStayOnTop)
{
    std::vector<std::string> log;
    Window window;
    auto* screen = new RecordingScreen("screen", &log);
    auto* layout = new QVBoxLayout(screen->view());
    auto* box = new QWidget;
    auto* inner = new QVBoxLayout(box);
    auto* label = new QLabel(QStringLiteral("price"));
    auto* field = new QLineEdit;
    inner->addWidget(label);
    inner->addWidget(field);
    layout->addWidget(box);
    // Tags may be negative. A view without a tag reads as 0, as box shows below, so 0 cannot
    // single out a view.
    setViewTag(label, -1);
    setViewTag(field, 100);
    // The field sits inside box, not directly in the screen, so the search has to go down through
    // the children.
    EXPECT_EQ(viewWithTag(screen, 100), field);
    EXPECT_EQ(viewWithTag(screen, -1), label);
    EXPECT_EQ(viewWithTag(screen, 7), nullptr);
    EXPECT_EQ(viewTag(box), 0);
    EXPECT_EQ(viewWithTag(nullptr, 1), nullptr);

    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* backdrop = new QWidget;
    setViewTag(backdrop, 5111);
    // The backdrop covers just the strip of the top safe area, and the point (10, 10) used below
    // lies inside it.
    backdrop->setGeometry(0, 0, Window::phoneWidth, Window::safeAreaInsets().top());
    window.addSubview(backdrop);
    EXPECT_EQ(viewWithTag(&window, 5111), backdrop);
    EXPECT_EQ(window.childAt(10, 10), backdrop);
    // A new root goes under the window's own subviews.
    window.setRootViewController(new RecordingScreen("next", &log));
    EXPECT_EQ(window.childAt(10, 10), backdrop);
    EXPECT_EQ(Window::windows().count(&window), 1);
    EXPECT_EQ(Window::keyWindow(), &window);
}

} // namespace
