/*
 * Sets the app's shared default colours and fonts, and formats durations as minutes and seconds.
 */
#include "app/ThemeManager.h"

#include "app/core/NumberText.h"
#include "platform/PlatformCalls.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/TavroButton.h"
#include "ui/TavroLabel.h"

#include <cmath>

void ThemeManager::applyTheme()
{
    // A reference to the shared appearance, so the assignments below change it directly; a copy
    // would lose them.
    NavigationBarAppearance& bar = NavigationBar::standardAppearance();
    bar.backIndicatorImage = ImageAssets::icon(QStringLiteral("back"));
    bar.backgroundColor = AppColors::main();
    bar.titleColor = AppColors::white();
    bar.titleFont = AppFont::font(AppFont::Weight::regular, 25);

    TavroButton::appearance().backgroundColor = AppColors::main();
    TavroButton::appearance().titleColor = AppColors::white();
    TavroLabel::appearance().textColor = AppColors::main();
    PlatformCalls::record(QStringLiteral("ThemeManager.applyTheme"));
}

QString ThemeManager::formatMinutesSeconds(double seconds)
{
    // Converting a value outside the 64-bit range (or not a number) is undefined;
    // such a value shows as zero rather than as garbage.
    constexpr double limit = 9.2e18;
    // The conversion cuts off the fraction, so 59.9 counts as 59 seconds.
    const qint64 whole
        = (std::isfinite(seconds) && std::fabs(seconds) < limit) ? qint64(seconds) : 0;
    // Whole hours are dropped: 3725 seconds are 62 minutes, less 60 for the hour, which leaves 2.
    // With 5 seconds over, the text is "02:05" before localizing.
    const qint64 minutes = whole / 60 - (whole / 3600) * 60;
    const qint64 secs = whole % 60;
    return NumberText::localized(QString::asprintf(
        "%.2lld:%.2lld", static_cast<long long>(minutes), static_cast<long long>(secs)));
}
