#include "ui/ScreenBase.h"
#include "app/BasePopupVC.h"
#include "app/BaseVC.h"
#include "app/BaseVCWithNavItems.h"
#include "app/ForceUpdateVC.h"
#include "app/MirroringViewController.h"
#include "app/PendingScreen.h"
#include "app/ServiceUnavailablePopupVC.h"
#include "app/ViewControllerWithTitle.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ActivityLoader.h"
#include "ui/BannerQueue.h"
#include "ui/DonePopupVC.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"
#include "ui/PdfVC.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The screen's own loader and error operations, as feedback() finds them.
LoaderErrorDelegate* loaderErrorDelegate(QObject* screen)
{
    return dynamic_cast<LoaderErrorDelegate*>(screen);
}
} // namespace

// Every kind of screen the app makes answers the loader and error operations, so a
// presenter that holds only a QObject pointer to its screen can drive it.
TEST(ScreenBaseTest, EveryBaseScreenAnswersTheLoaderAndErrorOperations)
{
    TestDefaults defaults;
    ManualClock clock;
    clock.installAsShared();
    defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
    const QColor colour(Qt::white);
    const struct {
        const char* name;
        std::function<ViewController*()> make;
    } screens[] = {
        { "PendingScreen", [&] { return new PendingScreen(QStringLiteral("faq"), colour); } },
        { "BaseVC", [&] { return new BaseVC(colour); } },
        { "BaseVCWithNavItems", [&] { return new BaseVCWithNavItems(colour); } },
        { "ViewControllerWithTitle",
            [&] { return new ViewControllerWithTitle(QStringLiteral("faq"), colour); } },
        { "MirroringViewController", [] { return new MirroringViewController; } },
        { "BasePopupVC", [] { return new BasePopupVC; } },
        { "ServiceUnavailablePopupVC", [] { return new ServiceUnavailablePopupVC; } },
        { "ForceUpdateVC", [] { return new ForceUpdateVC; } },
        { "DonePopupVC", [] { return new DonePopupVC; } },
        { "PdfVC",
            // No address: the viewer stays empty and shows no failure of its own.
            [] { return new PdfVC(QUrl(), QStringLiteral("faq")); } },
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        Window window;
        QPointer<ViewController> screen = s.make();
        window.setRootViewController(screen);
        window.makeKeyAndVisible();

        LoaderErrorDelegate* delegate = loaderErrorDelegate(screen.data());
        ASSERT_TRUE(delegate);
        delegate->showLoader();
        EXPECT_TRUE(waitFor([] { return ActivityLoader::shared().isRunning(); }));
        delegate->dismissLoader();
        EXPECT_TRUE(waitFor([] { return !ActivityLoader::shared().isRunning(); }));

        delegate->showErrorWithMessage(QStringLiteral("Invalid verfication code."));
        ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
        EXPECT_EQ(BannerQueue::shared().current()->title(), QStringLiteral("Error"));
        EXPECT_EQ(BannerQueue::shared().current()->body(),
            L(QStringLiteral("Invalid verfication code.")));
        BannerQueue::shared().clear();
        ActivityLoader::shared().stop();
    }
    // A container is no screen of its own, and a screen that is gone answers nothing.
    NavigationController navigation(new PendingScreen(QStringLiteral("faq"), colour));
    EXPECT_FALSE(loaderErrorDelegate(&navigation));
    EXPECT_TRUE(loaderErrorDelegate(navigation.viewControllers().first()));
    EXPECT_FALSE(loaderErrorDelegate(nullptr));
}
