/*
 * Drives LanguageManager through real, repeated and refused language changes, checking after them
 * the stored language list, the layout direction, a translated text and how often the home root
 * was rebuilt.
 */
#include "app/LanguageManager.h"
#include "tests/support/TestDefaults.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <gtest/gtest.h>

TEST(LanguageSwitchTest, SwitchesStorageDirectionAndRebuildsOnlyOnChange)
{
    TestDefaults defaults;
    defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("ar") });
    // Arabic is stored and applied first, so that the first request for "ar" changes nothing.
    L102Localizer::applyLayoutDirection();
    int rebuilds = 0;
    LanguageManager::setHomeRootRebuilder([&] { ++rebuilds; });

    EXPECT_FALSE(LanguageManager::changeLanguage(QStringLiteral("ar"))); // already in force
    EXPECT_EQ(rebuilds, 0);

    EXPECT_TRUE(LanguageManager::changeLanguage(QStringLiteral("en")));
    EXPECT_EQ(defaults->stringList(L102Language::defaultsKey),
        QStringList({ QStringLiteral("en"), QStringLiteral("ar") }));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(L(QStringLiteral("Cancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(rebuilds, 1);

    EXPECT_TRUE(LanguageManager::changeLanguage(QStringLiteral("ar")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(L(QStringLiteral("Cancel")), QString::fromUtf8("إلغاء"));
    // "fr" is refused, so the count stays at the two real changes.
    EXPECT_FALSE(LanguageManager::changeLanguage(QStringLiteral("fr")));
    EXPECT_EQ(rebuilds, 2);

    // The rebuilder refers to the local counter and the direction is application-wide, so neither
    // may outlast the test.
    LanguageManager::setHomeRootRebuilder({});
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
