/*
 * Pins down how dotted version texts are ordered and where the app's own version comes from.
 */
#include "app/core/VersionChecker.h"

#include "platform/AppConfig.h"

#include <gtest/gtest.h>

using Result = VersionChecker::ComparisonResult;

TEST(VersionChecker, ComparesComponentByComponent)
{
    // The first unequal pair of readable numbers decides, so 2.0b beats 1.9 on 2 > 1. A pair with
    // an unreadable side is skipped: 1..3 against 1.5.2 passes over the second component and ends
    // on 3 > 2. If no pair decides, the longer text wins, so x.y is below a.b.c. Equal numbers
    // spelled differently, 02 and 2, give ascending in either argument order.
    const struct {
        const char* first;
        const char* second;
        Result expected;
    } cases[] = {
        { "1.10", "1.9", Result::descending }, // numeric, not textual
        { "1.2.1", "1.2", Result::descending }, { "1.2", "1.2.1", Result::ascending },
        { "1.2", "1.2", Result::same },
        { "1.02", "1.2", Result::ascending }, // texts differ, numbers equal
        { "1.2", "1.02", Result::ascending }, { "2.0b", "1.9", Result::descending },
        { "1.x", "1.5", Result::same }, { "1.0", "1.0", Result::same },
        { "2", "10", Result::ascending }, { "+3", "2", Result::descending },
        { "-1", "0", Result::ascending }, { "-", "5", Result::same }, // a sign alone is unreadable
        { "99999999999999999999", "1", Result::same }, // overflow is unreadable
        { "9223372036854775807", "9223372036854775806", Result::descending },
        { "-9223372036854775808", "0", Result::ascending }, { "", "", Result::same },
        { "", "1", Result::same }, // one empty component against an unreadable match
        { "1..2", "1.5.2", Result::same }, { "1..3", "1.5.2", Result::descending },
        { "x.y", "a.b.c", Result::ascending }, { " 2", "1", Result::same },
        { "١", "1", Result::same }, // Arabic-Indic digits are not read
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionChecker::compare(QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
            c.expected)
            << c.first << " vs " << c.second;
    }
}

TEST(VersionChecker, CurrentVersionComesFromTheConfiguration)
{
    // The configuration is shared by the process and is put back at the end. EXPECT checks do not
    // return early, so that line is reached even when one fails.
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    AppConfig::setCurrent(config);
    EXPECT_EQ(VersionChecker().currentAppVersion(), QStringLiteral("1.0"));
    config.set(AppConfig::appVersion, QStringLiteral("2.3.1"));
    AppConfig::setCurrent(config);
    EXPECT_EQ(VersionChecker().currentAppVersion(), QStringLiteral("2.3.1"));
    AppConfig::setCurrent(saved);
}
