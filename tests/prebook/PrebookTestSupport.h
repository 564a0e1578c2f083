/*
 * Shared ground for the prebook tests: a fixture that swaps the app's process-wide services for
 * private ones and points the API at a local devserver. SetUp starts the server before its address
 * goes into the configuration, and TearDown undoes the shared state. Derived fixtures must run the
 * base SetUp before they sign in and the base TearDown last. Tests then act through the app's own
 * classes and read back requests, notifications and analytics events.
 */
#pragma once

#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "net/NetHooks.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/KeychainStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/shell/TestSession.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

constexpr int sara = 1; // the seeded passenger who signs in
constexpr int fahad = 2; // the seeded captain
constexpr qint64 saraOpenRequest = 2001;
constexpr qint64 norasCheapRequest = 2003; // real cost 100

// A clean session against the in-process devserver: private defaults and keychain, the
// English table, no metadata, the analytics queue and the refresh notifications readable.
struct PrebookServerTest : ::testing::Test {
    TestDefaults defaults;
    DevServer server;
    ManualClock clock;
    // Taken when the fixture is constructed, before SetUp replaces the configuration, so TearDown
    // can put it back.
    AppConfig savedConfig = AppConfig::current();
    QStringList notifications;
    // One object stands for both subscriptions, so a single removeObserver call ends them.
    QObject observer;

    void SetUp() override
    {
        // In place before AppUser reloads, and taken away only after its last reload in TearDown.
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        // Starts from the hooks already installed, so only the two translation functions change.
        NetHooks hooks = NetHooks::current();
        hooks.translate = [](const QString& key) { return L(key); };
        hooks.translateCount = [](const QString& key, qint64 n) { return Lplural(key, n); };
        NetHooks::install(hooks);
        setLanguage(QStringLiteral("en"));
        AppUser::shared().reload();
        AppConstants::shared().reset();
        ASSERT_TRUE(server.start());
        clock.installAsShared();
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        AppConfig::setCurrent(config);
        ProductAnalytics::mainInstance().initialize(QStringLiteral("test-token"), false, 3600);
        for (const QString& name :
            { AppNotificationNames::refreshReservationsForPassengerNotification,
                AppNotificationNames::refreshPrebookingForPassengerNotification }) {
            // The name is captured by value because the loop variable is gone by the time a
            // notification arrives. The callback also holds this fixture, so it must be removed
            // before the fixture dies.
            NotificationCenter::shared().addObserver(
                &observer, name, [this, name](const Notification&) { notifications << name; });
        }
    }
    void TearDown() override
    {
        NotificationCenter::shared().removeObserver(&observer);
        ProductAnalytics::mainInstance().reset();
        AppConfig::setCurrent(savedConfig);
        Clock::setShared(nullptr);
        setLanguage(QStringLiteral("en"));
        AppConstants::shared().reset();
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    // The language is stored as a list with one code. The layout direction is set by hand, so "ar"
    // also turns the screens right-to-left.
    void setLanguage(const QString& code)
    {
        defaults->set(L102Language::defaultsKey, QJsonArray { code });
        QGuiApplication::setLayoutDirection(code == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }
    // "GET path?query" or "POST path body" for every API request since the last clear.
    QStringList sent() const { return TestSession::requestLog(server.requests()); }
    // Names in queue order, so the newest event is last.
    QStringList events() const
    {
        QStringList names;
        for (const auto& e : ProductAnalytics::mainInstance().queuedEvents())
            names << e.name;
        return names;
    }
    // Runs the event loop while it waits, which lets replies and timers through, and gives false
    // after 5 seconds.
    [[nodiscard]] static bool waitFor(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(done, 5000);
    }
};
