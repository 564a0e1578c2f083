#pragma once

#include "app/AppDelegate.h"
#include "app/SocketManager.h"
#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "devserver/DevServer.h"
#include "devserver/DevServices.h"
#include "net/KeychainService.h"
#include "platform/AppConfig.h"
#include "platform/AppEvents.h"
#include "platform/Clock.h"
#include "platform/KeyboardManager.h"
#include "platform/KeychainStore.h"
#include "platform/MapsSdkKeys.h"
#include "platform/PlatformCalls.h"
#include "platform/PushMessaging.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/TrackingPermission.h"
#include "platform/UserNotificationCenter.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/LocalMapServices.h"
#include "tests/support/shell/TestSession.h"
#include "ui/Localization.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A whole app shell against the in-process devserver: fresh defaults and keychain, a
// manual clock, instant animations, and every app-wide stand-in back at its start.
struct AppDelegateFixture : ::testing::Test {
    TestDefaults defaults;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    DevServer server;
    ManualClock clock;
    AppConfig savedConfig = AppConfig::current();
    std::unique_ptr<AppDelegate> delegate;
    // The real keychain, once useRealKeychain put it in place of the memory one.
    std::shared_ptr<SecretServiceKeychain> realKeychain;
    // The push client's registrations at the push service, once countPushClients counts them.
    int pushClients = 0;

    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        KeychainStore::setShared(keychain);
        clock.installAsShared();
        Animations::setInstant(true);
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        config.set(AppConfig::apiKey, QStringLiteral("test-key"));
        config.set(AppConfig::googleMapsKey, QStringLiteral("maps-test-key"));
        config.set(AppConfig::linkHost, QStringLiteral("tavro.example"));
        config.set(AppConfig::appVersion, QStringLiteral("1.0"));
        config.set(AppConfig::bundleIdentifier, QStringLiteral("com.kestrun.Tavro"));
        config.set(AppConfig::storeUrl, QStringLiteral("https://store.example/tavro"));
        config.set(AppConfig::pushUrl,
            QStringLiteral("ws://127.0.0.1:%1/__services/push").arg(server.port()));
        AppConfig::setCurrent(config);
        resetStandIns();
        AppUser::shared().reload();
        AppDelegate::wireShell();
        delegate = std::make_unique<AppDelegate>();
    }

    void TearDown() override
    {
        // The next test of this process starts with no session in the shared keyring.
        KeychainService::waitForSavedTokens();
        if (realKeychain)
            realKeychain->remove(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
        delegate.reset();
        // The home screens start the app-wide hub; its connection goes while this
        // test's clock and server still exist.
        SocketManager::shared().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetStandIns();
        AppConfig::setCurrent(savedConfig);
        KeychainStore::setShared(nullptr);
        Clock::setShared(nullptr);
    }

    static void resetStandIns()
    {
        AppConstants::shared().reset();
        PlatformCalls::clear();
        PushMessaging::shared().reset();
        UserNotificationCenter::shared().reset();
        TrackingPermission::shared().reset();
        AppEvents::shared().reset();
        KeyboardManager::shared().reset();
        MapsSdkKeys::reset();
        LaunchState::pendingDeepLink.reset();
        LaunchState::launchedFromPush = false;
        LaunchState::launchPushTrip = {};
    }

    // The real Secret Service keychain, on a keyring of this process's own (a process reaches
    // one session bus only), as the app's keychain; false, failing the test, where no D-Bus
    // session with gnome-keyring can be started.
    bool useRealKeychain()
    {
        if (!PrivateKeyring::forThisProcess()) {
            ADD_FAILURE() << "no D-Bus session with gnome-keyring can be started here";
            return false;
        }
        realKeychain = std::make_shared<SecretServiceKeychain>();
        KeychainStore::setShared(realKeychain);
        return true;
    }
    // Counts each start of the app's push client at the push service in pushClients.
    void countPushClients()
    {
        QObject::connect(&server.services(), &DevServices::pushClientRegistered, &server,
            [this](const QString&) { ++pushClients; });
    }

    // The app quits and starts again: what a new process finds again (the defaults, the
    // keychain, the server) stays; the app-wide services start afresh. whileClosed runs
    // once the old app has gone. The new app is made, not yet launched.
    void restartApp(const std::function<void()>& whileClosed = {})
    {
        delegate.reset();
        SocketManager::shared().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (whileClosed)
            whileClosed();
        resetStandIns();
        AppUser::shared().reload();
        AppDelegate::wireShell();
        delegate = std::make_unique<AppDelegate>();
    }

    // Signs a devserver user in as a stored session.
    void storeSession(int userId, UserType type)
    {
        TestSession::storeSession(server, userId, type);
    }

    bool launch(const LaunchOptions& options = {}) { return delegate->didFinishLaunching(options); }

    ViewController* root() const
    {
        return delegate->window ? delegate->window->rootViewController() : nullptr;
    }

    // Map keys, routes and tiles from the devserver's map services.
    void useMapServices()
    {
        useLocalMapServices(QStringLiteral("http://localhost:%1").arg(server.port()));
    }

    // The splash's start timer fires after two seconds.
    void passStartDelay() { clock.advance(2000); }
};
