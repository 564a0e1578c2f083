#pragma once

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "wallet/WalletScreens.h"

#include <QPointer>
#include <memory>

// Sara (user 1 of the local server) signed in, and a window whose navigation stack
// starts at a blank screen.
struct WalletFixture : AppDelegateFixture {
    std::unique_ptr<Window> window;
    QPointer<NavigationController> nav;
    QPointer<ViewController> home;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        WalletScreens::install();
        storeSession(1, UserType::passenger);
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
        AppDelegateFixture::TearDown();
    }

    // The queries of the requests to an /api/ route so far, still percent-encoded.
    QList<QByteArray> queries(const QString& route) const
    {
        QList<QByteArray> out;
        for (const DevRequest& r : server.requestsTo(QStringLiteral("/api/") + route))
            out.append(r.query);
        return out;
    }
};
