#pragma once

#include "app/SocketManager.h"
#include "platform/KeychainStore.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/TestSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

// The whole app from launch against the in-process local server, with the real Secret
// Service keychain (a private keyring), the push service and the payment stand-in; the
// user gets around by tapping what the screens show.
struct AccountRoadFixture : AppDelegateFixture {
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
        passStartDelay();
        ASSERT_TRUE(waitFor([&] {
            return qobject_cast<TabBarController*>(root())
                || qobject_cast<NavigationController*>(root());
        }));
        settle();
    }

    // The app quits and starts again: nothing but the defaults, the keychain and the
    // server outlive it.
    void relaunch()
    {
        restartApp();
        launchApp();
    }

    QWidget* window() const { return delegate ? delegate->window.data() : nullptr; }
    ViewController* top() const { return root() ? root()->topMostViewController() : nullptr; }
    template <typename T> T* waitForTop(int timeoutMs = 5000)
    {
        EXPECT_TRUE(waitFor([&] { return qobject_cast<T*>(top()) != nullptr; }, timeoutMs));
        settle();
        return qobject_cast<T*>(top());
    }

    // Lets the replies to what was sent arrive and be shown.
    void settle()
    {
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
    // Taps what shows text on the top-most screen.
    bool tapText(const QString& text)
    {
        settle();
        const bool tapped = UserTaps::tapText(top() ? top()->view() : window(), text);
        settle();
        return tapped;
    }
    bool tapTab(const QString& title)
    {
        settle();
        auto* tabs = qobject_cast<TabBarController*>(root());
        const bool tapped = tabs && UserTaps::tapText(tabs->tabBar(), title);
        settle();
        return tapped;
    }
    bool tapRow(QAbstractItemView* list, const QString& text)
    {
        settle();
        const bool tapped = UserTaps::tapRow(list, text);
        settle();
        return tapped;
    }
    // Taps a field and types into it as the keyboard does.
    bool type(QWidget* field, const QString& text)
    {
        if (!UserTaps::tap(field))
            return false;
        settle();
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return false;
        QTest::keyClicks(focused, text);
        settle();
        return true;
    }
};
