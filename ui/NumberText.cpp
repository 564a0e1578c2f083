/*
 * Formats numbers in a fixed locale picked by layout direction, and durations as whole minutes
 * with their word.
 */
#include "ui/NumberText.h"

#include "platform/NumberExtensions.h"
#include "platform/uikit/ViewTag.h"
#include "ui/Localization.h"

#include <QLocale>
#include <cmath>

QString NumberText::localizedDecimalString(double value)
{
    if (!std::isfinite(value))
        return {};
    const QLocale locale(isRightToLeft() ? QStringLiteral("ar_SA") : QStringLiteral("en_US"));
    QString text = locale.toString(value, 'f', 1);
    // The format always gives one decimal, so 12.04 becomes "12.0" and is cut to "12", while 12.34
    // stays "12.3". The locale's own point and zero make this work for Arabic digits too.
    const QString zeroFraction = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(zeroFraction))
        text.chop(zeroFraction.size());
    return text;
}

QString NumberText::minutesWord(int minutes)
{
    return L(minutes >= 3 && minutes <= 10 ? QStringLiteral("Minutes") : QStringLiteral("Minute"));
}

QString NumberText::minutesText(double seconds)
{
    const std::optional<int> minutes = NumberExtensions::wholeMinutes(seconds);
    if (!minutes)
        return {};
    return QString::asprintf("%02d ", *minutes) + minutesWord(*minutes);
}
