/*
 * Starts a devserver for each test and points the app's configuration and network hooks at it.
 * SetUp() must start the server first, because the port and origin are needed for the addresses.
 * Tests then change single settings with set(), use turn() to let queued events run, and can read
 * sessionTimeouts to see how often the session hook was called. TearDown() takes the hooks out and
 * restores the saved configuration.
 */
#pragma once

#include "devserver/DevServer.h"
#include "net/NetHooks.h"
#include "platform/AppConfig.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The outside map services against the in-process devserver. The API origin is
// 127.0.0.1; the outside services are reached as "localhost", a different origin, as
// they would be on the phone.
struct MapServicesFixture : ::testing::Test {
    TestDefaults defaults;
    DevServer server;
    AppConfig saved = AppConfig::current();
    int sessionTimeouts = 0;
    QString services;

    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        services = QStringLiteral("http://localhost:%1/__services").arg(server.port());
        // Begins as a new config rather than a copy of the current one, so what was set on that
        // one isn't carried into the test.
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        config.set(AppConfig::mapsKey, QStringLiteral("maps-test-key"));
        config.set(AppConfig::mapboxKey, QStringLiteral("mapbox-test-key"));
        config.set(AppConfig::directionsUrl, services + QStringLiteral("/directions"));
        config.set(AppConfig::mapboxUrl, services + QStringLiteral("/mapbox"));
        config.set(AppConfig::geocodingUrl, services + QStringLiteral("/geocoding"));
        AppConfig::setCurrent(config);
        NetHooks hooks;
        // The hooks capture this fixture, so they must be removed before it is destroyed.
        hooks.sessionTimeout = [this] { ++sessionTimeouts; };
        hooks.requestKeyValue = [] { return QStringLiteral("0123456789abcdef0123456789abcdef"); };
        hooks.apiOrigin = [this] { return server.origin(); };
        NetHooks::install(hooks);
    }

    void TearDown() override
    {
        NetHooks::install({});
        AppConfig::setCurrent(saved);
    }

    void set(const QString& key, const QString& value)
    {
        // Works on a copy, so the other settings are kept; the change takes effect with
        // setCurrent().
        AppConfig config = AppConfig::current();
        config.set(key, value);
        AppConfig::setCurrent(config);
    }

    static void turn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};
