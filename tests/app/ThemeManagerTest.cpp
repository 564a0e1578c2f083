/*
 * Checks the minute and second text, the default looks the theme sets, and the map images. The
 * theme case changes appearance defaults shared by the whole process, so it saves them, blanks
 * them, applies the theme and puts them back at the end.
 */
#include "app/ThemeManager.h"
#include "app/AppImages.h"
#include "platform/uikit/NavigationBar.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/TavroButton.h"
#include "ui/TavroLabel.h"

#include <QFontInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(ThemeManagerTest, FormatsMinutesWithinTheHourAndSecondsWithinTheMinute)
{
    // Hours are dropped, not carried into the minutes: 3725 is 1 h 2 min 5 s and gives 02:05.
    // 1e300 is finite yet beyond any integer type, so a check for NaN and infinity alone would not
    // cover it.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        { 3725, "02:05" },
        { 59.9, "00:59" }, // truncated, not rounded
        { 3600, "00:00" }, // whole hours drop out
        { 0, "00:00" },
        { 7199, "59:59" },
        { 90061, "01:01" }, // a day and more
        { std::numeric_limits<double>::quiet_NaN(), "00:00" },
        { std::numeric_limits<double>::infinity(), "00:00" },
        { 1e300, "00:00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThemeManager::formatMinutesSeconds(c.seconds), QLatin1String(c.text))
            << c.seconds;
}

TEST(ThemeManagerTest, ThemeReachesBarsButtonsAndLabelsMadeAfterIt)
{
    // Copies, not references, which would follow the resets below and leave nothing to restore.
    const NavigationBarAppearance savedBar = NavigationBar::standardAppearance();
    const TavroButton::Appearance savedButton = TavroButton::appearance();
    const TavroLabel::Appearance savedLabel = TavroLabel::appearance();
    NavigationBar::standardAppearance() = NavigationBarAppearance();
    TavroButton::appearance() = {};
    TavroLabel::appearance() = {};

    // Built while the defaults are blank, so its colour is the one the theme must leave alone.
    TavroButton before;
    const QColor styleButton = before.palette().color(QPalette::Button);
    ThemeManager::applyTheme();

    NavigationBar bar;
    EXPECT_EQ(bar.appearance().backgroundColor, AppColors::main());
    EXPECT_EQ(bar.appearance().titleColor, QColor(Qt::white));
    EXPECT_FALSE(bar.appearance().backIndicatorImage.isNull());
    const QFont expectedTitle = AppFont::font(AppFont::Weight::regular, 25);
    EXPECT_EQ(bar.appearance().titleFont.families(), expectedTitle.families());
    EXPECT_EQ(bar.appearance().titleFont.weight(), expectedTitle.weight());
    // QFontInfo gives the size of the font actually matched.
    EXPECT_EQ(QFontInfo(bar.appearance().titleFont).pixelSize(), 25);

    TavroButton button(QStringLiteral("Go"));
    EXPECT_EQ(button.palette().color(QPalette::Button), AppColors::main());
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::white));
    TavroLabel label;
    EXPECT_EQ(label.palette().color(QPalette::WindowText), AppColors::main());
    // A button made before the theme keeps its look.
    EXPECT_EQ(before.palette().color(QPalette::Button), styleButton);

    // EXPECT failures let the test run on to here; an ASSERT above would return early and leave
    // the theme set for later tests.
    NavigationBar::standardAppearance() = savedBar;
    TavroButton::appearance() = savedButton;
    TavroLabel::appearance() = savedLabel;
}

TEST(ThemeManagerTest, MapMarkerAssetsResolveAndLoadOnce)
{
    for (const QImage* image :
        { &AppImages::userPin(), &AppImages::driverPin(), &AppImages::carIcon() })
        EXPECT_FALSE(image->isNull());
    // Compares addresses, not pixels: both calls must return the same object.
    EXPECT_EQ(&AppImages::userPin(), &AppImages::userPin());
}
