/*
 * Draws a five-tab window and a lone screen to image files, then reads the first image back to
 * prove that the bars were really painted. A helper builds the tabs, each a navigation controller
 * around one labelled screen. Bar colours are set before the window is shown, and two sampled
 * pixels are compared with them. The saved path must also lie under the build folder.
 */
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestEnvironment.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using ScreenshotTest = UikitTest;

// The image name serves twice: "home" gives the normal icon and "home_selected" the selected one,
// so both assets are looked up by this naming rule.
ViewController* tab(const QString& title, const QString& image, std::vector<std::string>* log)
{
    auto* screen = new RecordingScreen("tab", log);
    screen->setTitle(title);
    auto* layout = new QVBoxLayout(screen->view());
    layout->addWidget(new QLabel(title), 0, Qt::AlignCenter);
    screen->navigationItem()->setRightBarButtonItem(
        BarButtonItem::withImage(QStringLiteral("notifications"), screen, {}));
    auto* nav = new NavigationController(screen);
    nav->setTabBarItem({ title, ImageAssets::icon(image),
        ImageAssets::icon(image + QStringLiteral("_selected")) });
    return nav;
}

TEST_F(ScreenshotTest, rootWithNavigationBarAndTabBarIsWrittenToTheBuildFolder)
{
    // Declared before the window so that it is destroyed later, as the screens keep a pointer to
    // it.
    std::vector<std::string> log;
    Window window;
    auto* tabs = new TabBarController;
    tabs->setViewControllers({ tab(QStringLiteral("Home"), QStringLiteral("home"), &log),
        tab(QStringLiteral("Trips"), QStringLiteral("trips"), &log),
        tab(QStringLiteral("Requests"), QStringLiteral("requests"), &log),
        tab(QStringLiteral("Profile"), QStringLiteral("profile"), &log),
        tab(QStringLiteral("More"), QStringLiteral("more"), &log) });
    tabs->tabBar()->setBackgroundColor(Qt::white);
    // The static cast holds because tab() returns a NavigationController behind its ViewController
    // pointer; putting another kind of controller first would break it.
    auto* nav = static_cast<NavigationController*>(tabs->viewControllers().first());
    nav->navigationBar()->setBackgroundColor(QColor(0x3D, 0xA0, 0xD8));
    nav->navigationBar()->setTitleColor(Qt::white);
    nav->navigationBar()->setTintColor(Qt::white);
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();

    const QString path = saveScreenshot(&window, QStringLiteral("uikit-root-with-bars"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).absolutePath().startsWith(TestEnvironment::buildDir()));
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    // A screenshot may have more pixels than the window has points on a high-density display;
    // scaling back lets the sample points below be given in window coordinates.
    image = image.scaled(Window::phoneWidth, Window::phoneHeight);
    // Sampled 5 pixels from the left edge, where the bar's plain background is expected.
    EXPECT_EQ(image.pixelColor(5, 60).rgb(), QColor(0x3D, 0xA0, 0xD8).rgb()) << "navigation bar";
    EXPECT_EQ(image.pixelColor(5, Window::phoneHeight - 10).rgb(), QColor(Qt::white).rgb())
        << "tab bar";

    // A single controller that was never shown is loaded and drawn as well.
    auto* alone = new RecordingScreen("alone", &log);
    // No window gives this screen a size, so it needs one of its own before it is drawn.
    alone->resize(200, 100);
    EXPECT_FALSE(saveScreenshot(alone, QStringLiteral("uikit-single-screen")).isEmpty());
    EXPECT_TRUE(alone->isViewLoaded());
    // It was given to no window or parent controller, so the test has to free it.
    delete alone;
}

} // namespace
