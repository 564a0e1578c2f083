#pragma once

#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Coordinator.h"
#include "auth/core/UserModel.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "profile/ProfileScreens.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/TestSession.h"
#include "ui/ActivityLoader.h"
#include "ui/BannerQueue.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

// The whole shell with a visible window, in English, with helpers for the profile
// screens' tables and requests.
struct ProfileTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ProfileScreens::install();
        delegate->ensureWindow()->makeKeyAndVisible();
        setLanguage(false);
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        ActivityLoader::shared().stop();
        setLanguage(false);
        AppDelegateFixture::TearDown();
    }

    static void setLanguage(bool arabic)
    {
        UserDefaults::standard().set(L102Language::defaultsKey,
            QJsonArray { arabic ? QStringLiteral("ar") : QStringLiteral("en") });
        L102Localizer::applyLayoutDirection();
    }

    // Signs a devserver user in with the record the server keeps for it.
    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }
    std::optional<QString> storedToken() const
    {
        const auto item = keychain->read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
        return item ? std::optional<QString>(QString::fromUtf8(item->data)) : std::nullopt;
    }

    TabBarController* tabs() const { return qobject_cast<TabBarController*>(root()); }
    // The first screen of tab index of the installed home root.
    template <typename T> T* tabRoot(int index) const
    {
        auto* nav = tabNavigation(index);
        return nav ? qobject_cast<T*>(nav->viewControllers().value(0)) : nullptr;
    }
    NavigationController* tabNavigation(int index) const
    {
        return tabs() ? qobject_cast<NavigationController*>(tabs()->viewControllers().value(index))
                      : nullptr;
    }
    // Shows tab index of a fresh home root and lets it settle.
    void openTab(int index)
    {
        Coordinator::setHomeRoot();
        tabs()->setSelectedIndex(index);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Waits for count requests to the API path (e.g. "getFAQs") and for their replies.
    bool waitForRequests(const QString& route, int count = 1)
    {
        const QString path = QStringLiteral("/api/") + route;
        const bool arrived
            = QTest::qWaitFor([&] { return server.requestsTo(path).size() >= count; }, 5000);
        return server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies) && arrived;
    }
    int requestCount(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    static QString bannerTitle()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->title() : QString();
    }
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->body() : QString();
    }
    // Lets queued banners reach the screen.
    static bool waitForBanner()
    {
        return QTest::qWaitFor([] { return BannerQueue::shared().current() != nullptr; }, 2000);
    }
};
