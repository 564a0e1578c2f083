#pragma once

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/TestSession.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <memory>

// Trip screens in a shown window against the in-process devserver: a navigation
// stack starting at a blank screen, and the API requests readable.
struct TripScreenTest : AppDelegateFixture {
    std::unique_ptr<Window> window;
    QPointer<NavigationController> nav;
    QPointer<ViewController> home;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        BannerQueue::shared().clear();
        window = std::make_unique<Window>();
        home = new ViewController;
        nav = new NavigationController(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        ASSERT_TRUE(waitFor([&] { return home->isAppeared(); }));
    }
    void TearDown() override
    {
        window.reset();
        BannerQueue::shared().clear();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        AppDelegateFixture::TearDown();
    }
    // "GET path?query" or "POST path body" of the API requests so far (metadata aside).
    QStringList sent() const
    {
        return TestSession::requestLog(
            server.requests(), [](const DevRequest& r) { return !r.path.contains(u"MetaData"); });
    }
    static QString banner()
    {
        MessageBannerView* shown = BannerQueue::shared().current();
        return shown ? shown->body() : QString();
    }
};
