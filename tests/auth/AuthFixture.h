/*
 * Gives the account screen tests a running shell, typed access to the screen on top and a view of
 * the requests that reached the local server. openLogin puts a new login root in place, and the
 * lookups below then read whatever root the shell has at that moment. Banner and request checks
 * depend on the server having settled, so the helpers wait for it before they read.
 */
#pragma once

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "auth/LoginVC.h"
#include "platform/BiometricAuthenticator.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/ActivityLoader.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

#include <QUrlQuery>

// The app shell on the login root, against the local server.
struct AuthFixture : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        delegate->ensureWindow();
        Helper::requestKey(); // the splash does this at start
    }
    void TearDown() override
    {
        // The banner queue and the scripted biometric answer are shared by the whole process, so a
        // leftover would reach the next test.
        BannerQueue::shared().clear();
        BiometricAuthenticator::setAnswer(std::nullopt);
        hideActivityLoader();
        AppDelegateFixture::TearDown();
    }

    NavigationController* navigation() const { return qobject_cast<NavigationController*>(root()); }
    // Null when the root is no navigation controller, as with the tab bar after sign-in, and also
    // when the top screen has another type.
    template <typename Screen> Screen* top() const
    {
        NavigationController* nav = navigation();
        return nav ? qobject_cast<Screen*>(nav->topViewController()) : nullptr;
    }
    LoginVC* openLogin()
    {
        Coordinator::setLoginRoot();
        LoginVC* login = top<LoginVC>();
        if (login)
            login->view();
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        return login;
    }
    bool onHome() const { return qobject_cast<TabBarController*>(root()) != nullptr; }

    // The body of the next error or success banner ("" when none comes), then no banner.
    QString nextBanner()
    {
        // Shown once the reply is in, or never.
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        MessageBannerView* banner = BannerQueue::shared().current();
        const QString body = banner ? banner->body() : QString();
        BannerQueue::shared().clear();
        return body;
    }
    int requestCount(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    DevRequest lastRequest(const QString& route) const
    {
        const QList<DevRequest> sent = server.requestsTo(QStringLiteral("/api/") + route);
        // A route that was not requested gives a default request, since constLast needs a
        // non-empty list.
        return sent.isEmpty() ? DevRequest {} : sent.constLast();
    }
    bool waitForRequest(const QString& route, int count = 1)
    {
        return waitFor([&] { return requestCount(route) >= count; });
    }
};
