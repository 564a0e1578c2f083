/*
 * Measures contrast ratios between pairs of colours to check that text stays readable on the
 * surfaces it is drawn on. The first test pins the ratio function with known values, and the
 * others build on it. They apply it to named colour assets, the alert button, the tab bar's
 * default look and the secondary text, with 4.5 or ColorContrast::text as the floor.
 */
#include "platform/uikit/ColorContrast.h"
#include "platform/uikit/TabBar.h"
#include "ui/AppColors.h"
#include "ui/SweetAlert.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(ContrastTest, RatiosFollowLuminance)
{
    EXPECT_NEAR(ColorContrast::ratio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ColorContrast::ratio(Qt::white, Qt::black), 21.0, 0.01);
    // This grey lands just under the 4.5 used as a floor further down, so a small error in the
    // luminance formula would show here.
    EXPECT_NEAR(ColorContrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.02);
    EXPECT_NEAR(
        ColorContrast::ratio(QColor(0x3D, 0xA0, 0xD8), QColor(0x3D, 0xA0, 0xD8)), 1.0, 1e-9);
}

TEST(ContrastTest, TheAppsOwnColoursCarryWhiteTextAndTitlesReadOnFixedButtons)
{
    for (const char* name :
        { "postiveColor", "negativeColor", "Header Color", "Header Color2", "discount Color" }) {
        SCOPED_TRACE(name);
        const auto colour = AppColors::asset(QString::fromLatin1(name));
        // The assertion ends the test before the next line can dereference an empty optional.
        ASSERT_TRUE(colour.has_value());
        EXPECT_GE(ColorContrast::ratio(*colour, Qt::white), 4.5);
    }
    // The alerts' pale blue keeps its colour; its title is chosen to read on it.
    const QColor pale = SweetAlert::defaultButtonColor;
    EXPECT_EQ(pale, QColor(174, 222, 244));
    const auto title = [](const QColor& background) {
        return ColorContrast::firstReadable(background, { AppColors::white(), AppColors::navy() });
    };
    EXPECT_EQ(title(pale), AppColors::navy());
    EXPECT_EQ(title(AppColors::navy()), AppColors::white());
    // White on the last grey reaches only about 4.48, so firstReadable must return something other
    // than white there to pass the 4.5 floor.
    for (const QColor& background : { pale, AppColors::main(), QColor(Qt::red), AppColors::amber(),
             QColor(Qt::white), QColor(Qt::black), QColor(0x77, 0x77, 0x77) })
        EXPECT_GE(ColorContrast::ratio(title(background), background), 4.5)
            << background.name().toStdString();
}

TEST(ContrastTest, TheTabBarsSmallTitlesReadOnItsBar)
{
    const TabBarAppearance look;
    for (const QColor& bar : { look.backgroundColor, AppColors::white() }) {
        EXPECT_GE(ColorContrast::ratio(look.tintColor, bar), ColorContrast::text);
        EXPECT_GE(ColorContrast::ratio(look.unselectedTintColor, bar), ColorContrast::text);
    }
    EXPECT_GE(TabBar::standardAppearance().titleFont.pixelSize(), 11);
}

TEST(ContrastTest, SecondaryTextReadsOnWhiteAndOnThePaleCards)
{
    for (const QColor& card :
        { QColor(Qt::white), AppColors::background(), QColor(0xF5, 0xF7, 0xFA) })
        EXPECT_GE(ColorContrast::ratio(AppColors::secondaryText(), card), ColorContrast::text)
            << card.name().toStdString();
}
