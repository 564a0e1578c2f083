/*
 * Puts the process-wide state that trip records read into a known condition before each test and
 * resets it afterwards. SetUp swaps the keychain and the translation hooks before it reloads the
 * user, and TearDown lets go of the shared keychain last, after the user has been reloaded.
 */
#pragma once

#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "net/NetHooks.h"
#include "platform/KeychainStore.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

// A clean session for the trip record tests: private defaults and keychain, the
// English table, a left-to-right layout, no user and no metadata. Records localize
// through the net hooks, which the app points at L().
struct TripRecordTest : ::testing::Test {
    TestDefaults defaults;

    void SetUp() override
    {
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        // Starts from the installed hooks so that just the two translation members change.
        NetHooks hooks = NetHooks::current();
        hooks.translate = [](const QString& key) { return L(key); };
        hooks.translateCount = [](const QString& key, qint64 n) { return Lplural(key, n); };
        NetHooks::install(hooks);
        setLanguage(QStringLiteral("en"));
        AppUser::shared().reload();
        AppConstants::shared().reset();
    }
    void TearDown() override
    {
        setLanguage(QStringLiteral("en"));
        AppConstants::shared().reset();
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    void setLanguage(const QString& code)
    {
        // The language is stored as a list holding one code. Codes other than "ar" give a
        // left-to-right layout.
        defaults->set(L102Language::defaultsKey, QJsonArray { code });
        QGuiApplication::setLayoutDirection(code == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    void setMode(std::optional<UserType> type)
    {
        // Without a type the stored key is removed, so that "never chosen" can be tested too.
        if (type)
            AppUser::shared().setUserType(*type);
        else
            defaults->remove(AppUser::userTypeKey);
    }
    static QJsonObject fixture(const QString& name)
    {
        // Text that isn't a JSON object comes back as an empty object, not as an error.
        return QJsonDocument::fromJson(
            TestEnvironment::fixture(QStringLiteral("trips/fixtures/") + name))
            .object();
    }
};
