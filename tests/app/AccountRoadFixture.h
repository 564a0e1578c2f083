#pragma once

#include "app/SocketManager.h"
#include "platform/KeychainStore.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"

#include <QAbstractItemView>

// The whole app from launch against the in-process local server, with the real Secret
// Service keychain (a private keyring), the push service and the payment stand-in; the
// user gets around by tapping what the screens show.
struct AccountRoadFixture : RoadKit<AppDelegateFixture> {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ASSERT_TRUE(useRealKeychain());
        AppConfig config = AppConfig::current();
        config.set(AppConfig::paymentUrl, server.origin() + QStringLiteral("/__services/payments"));
        AppConfig::setCurrent(config);
        defaults->set(QStringLiteral("sliderKey"), true); // the tutorials were seen before
        // The app's clock runs from now, as the server's stamps do.
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
    }
    // A stored session of a server user in the real keychain, as a sign-in leaves it.
    void storeRealSession(int userId, UserType type)
    {
        TestSession::storeSession(server, userId, type);
    }

    // Starts the app as the phone does and waits for its first real screen.
    void launchApp()
    {
        AppUser::shared().reload();
        delegate->ensureWindow();
        ASSERT_TRUE(launch());
        // The phone brings the launched app to the front: pushes arrive in the foreground.
        Application::shared().setState(Application::State::Active);
        passStartDelay();
        ASSERT_TRUE(waitFor([&] {
            return qobject_cast<TabBarController*>(root())
                || qobject_cast<NavigationController*>(root());
        }));
        nothingInFlight();
    }

    // The app quits and starts again: nothing but the defaults, the keychain and the
    // server outlive it.
    void relaunch()
    {
        restartApp();
        launchApp();
    }

    bool tapRow(QAbstractItemView* list, const QString& text)
    {
        if (!nothingInFlight())
            return false;
        const bool tapped = UserTaps::tapRow(list, text);
        return nothingInFlight() && tapped;
    }
};
