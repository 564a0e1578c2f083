/*
 * Brings the app shell up for a tourism test and gives the test body the means to drive and
 * observe it. SetUp fixes the language and the session before the window gets its navigation
 * controller, so screens pushed later start from a known state. Tests push a screen, act on it,
 * then wait for requests on the local server or for a banner in the shared queue. The banner
 * queue, the loader and the language are process-wide, so TearDown resets them before the base
 * fixture goes.
 */
#pragma once

#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Screens.h"
#include "devserver/DevApi.h"
#include "platform/uikit/NavigationController.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/TestSession.h"
#include "tourism/TourismScreens.h"
#include "ui/ActivityLoader.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QListWidget>
#include <QTest>

// The shell with a visible window whose root is a navigation controller, in English,
// signed in as the sample passenger Sara (user 1), with the tourism screens installed.
struct TourismTest : AppDelegateFixture {
    NavigationController* nav = nullptr;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        TourismScreens::install();
        setLanguage(false);
        signIn(1, UserType::passenger);
        nav = new NavigationController(new ViewController);
        delegate->ensureWindow()->setRootViewController(nav);
        delegate->ensureWindow()->makeKeyAndVisible();
        settle();
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        ActivityLoader::shared().stop();
        setLanguage(false);
        AppDelegateFixture::TearDown();
    }

    // The stored language is written first, since the layout direction is applied from it right
    // after. A screen built before this call may still show the former language.
    static void setLanguage(bool arabic)
    {
        UserDefaults::standard().set(L102Language::defaultsKey,
            QJsonArray { arabic ? QStringLiteral("ar") : QStringLiteral("en") });
        L102Localizer::applyLayoutDirection();
    }

    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }

    template <typename T> T* push(T* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    template <typename T> T* top() const { return qobject_cast<T*>(nav->topViewController()); }

    // Runs several passes because handling one event can post another, as with deferred layout. It
    // does not wait for time or for the network; waitForRequests does that.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Waits for count requests to the API route and lets their replies land.
    bool waitForRequests(const QString& route, int count = 1)
    {
        // A route with a leading slash is taken as a full path; "getTrips" becomes
        // "/api/getTrips". requestCount has no such case and always adds the prefix.
        const QString path = route.startsWith(u'/') ? route : QStringLiteral("/api/") + route;
        const bool arrived
            = QTest::qWaitFor([&] { return server.requestsTo(path).size() >= count; }, 5000);
        // waitIdle stands left of the && so that it runs even when the requests did not arrive in
        // time.
        return server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies) && arrived;
    }
    int requestCount(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    static bool waitForBanner()
    {
        return QTest::qWaitFor([] { return BannerQueue::shared().current() != nullptr; }, 2000);
    }
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->body() : QString();
    }
};
