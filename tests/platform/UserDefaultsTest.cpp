/*
 * Checks that a UserDefaults file returns JSON values with their types to another instance, that
 * absent, removed and null entries are told apart, and that storing an unchanged value leaves the
 * disk alone. Tests that look at the file or open a second instance call synchronize() first.
 */
#include "platform/UserDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
QString freshFile()
{
    return TestEnvironment::freshDir(QStringLiteral("ud")) + QStringLiteral("/d.ini");
}
} // namespace

TEST(UserDefaults, ValuesKeepTheirTypeAcrossInstances)
{
    const QString path = freshFile();
    // Covers boolean, whole number, fraction, text, array and object, plus characters such as '=',
    // ';', '/' and the backslash that carry meaning in INI files or in settings keys.
    const QList<QPair<QString, QJsonValue>> cases {
        { QStringLiteral("AppUserIsLogin"), true },
        { QStringLiteral("UserTypeID"), 2 },
        { QStringLiteral("price"), 150.25 },
        { QStringLiteral("AppDeviceToken"), QStringLiteral("tok=en/with;odd chars") },
        { QStringLiteral("AppleLanguages"),
            QJsonArray { QStringLiteral("ar"), QStringLiteral("en") } },
        { QStringLiteral("AppUserKey"), QJsonObject { { QStringLiteral("Id"), 7 } } },
        // Keys with slashes and query characters stay exactly as given.
        { QStringLiteral("/api/MetaData/GetAll?a=1&b=%2F"), QStringLiteral("{}") },
        { QStringLiteral("back\\slash"), false },
    };
    {
        // The writing instance is destroyed before the second one opens the file, so the values
        // below have gone through the disk.
        UserDefaults d(path);
        for (const auto& [key, value] : cases)
            d.set(key, value);
        d.synchronize();
    }
    UserDefaults reread(path);
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(reread.contains(key)) << key.toStdString();
        EXPECT_EQ(reread.object(key), value) << key.toStdString();
    }
    QStringList keys = reread.keys();
    // Checked by containment, so the order of keys() is left open.
    for (const auto& [key, value] : cases)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
    EXPECT_EQ(reread.stringList(QStringLiteral("AppleLanguages")),
        (QStringList { QStringLiteral("ar"), QStringLiteral("en") }));
    EXPECT_TRUE(reread.boolean(QStringLiteral("AppUserIsLogin")));
    EXPECT_EQ(reread.integer(QStringLiteral("UserTypeID")), 2);
}

TEST(UserDefaults, AbsentAndRemovedKeys)
{
    UserDefaults d(freshFile());
    // A missing key answers by the kind of question: undefined from object(), false from
    // boolean(), an empty string from string().
    EXPECT_TRUE(d.object(QStringLiteral("nope")).isUndefined());
    EXPECT_FALSE(d.boolean(QStringLiteral("nope")));
    EXPECT_EQ(d.string(QStringLiteral("nope")), QString());
    d.set(QStringLiteral("sliderKey"), true);
    d.remove(QStringLiteral("sliderKey"));
    EXPECT_FALSE(d.contains(QStringLiteral("sliderKey")));
    // A stored null is a value: the key is present and object() gives null, not the undefined of a
    // missing key.
    d.set(QStringLiteral("x"), QJsonValue(QJsonValue::Null));
    EXPECT_TRUE(d.contains(QStringLiteral("x")));
    EXPECT_TRUE(d.object(QStringLiteral("x")).isNull());
}

// Storing the value a key already holds writes nothing; a changed value is written.
TEST(UserDefaults, StoringTheHeldValueWritesNothing)
{
    const QString path = freshFile();
    UserDefaults d(path);
    const QJsonObject user { { QStringLiteral("Id"), 7 } };
    d.set(QStringLiteral("AppUserKey"), user);
    d.synchronize();
    // With the file deleted, its return would reveal a write. Storing Id 7 again leaves it absent;
    // the change to Id 8 brings it back.
    ASSERT_TRUE(QFile::remove(path));
    d.set(QStringLiteral("AppUserKey"), user);
    d.synchronize();
    EXPECT_FALSE(QFile::exists(path));
    d.set(QStringLiteral("AppUserKey"), QJsonObject { { QStringLiteral("Id"), 8 } });
    d.synchronize();
    // A temporary instance reads the file afresh, so the 8 is seen on disk and not in the memory
    // of d.
    EXPECT_EQ(UserDefaults(path).object(QStringLiteral("AppUserKey")),
        QJsonObject({ { QStringLiteral("Id"), 8 } }));
}
