/*
 * Turns amounts into price text by way of whole cents, with a plain printed fallback for amounts
 * that have none.
 */
#include "ui/PriceFormat.h"

#include "app/core/NumberText.h"
#include "ui/Localization.h"

#include <cmath>

std::optional<qint64> flooredCents(double amount)
{
    // Up to 1e15, a hundred times the amount still fits in a qint64.
    if (!std::isfinite(amount) || std::fabs(amount) > 1e15)
        return std::nullopt;
    return qint64(std::floor(amount * 100.0 + 1e-6));
}

QString formatPrice(double amount)
{
    const std::optional<qint64> cents = flooredCents(amount);
    QString number;
    if (cents) {
        // The sign is split off because integer division truncates towards zero: -5 cents would
        // lose its minus in the whole part, and gives -0.05 this way.
        const qint64 magnitude = *cents < 0 ? -*cents : *cents;
        number = QStringLiteral("%1%2.%3")
                     .arg(*cents < 0 ? QStringLiteral("-") : QString())
                     .arg(magnitude / 100)
                     .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    } else {
        number = QString::asprintf("%.2f", amount);
    }
    return NumberText::localized(number) + u' ' + L(QStringLiteral("SAR"));
}

QString maxTripOfferText(double amount)
{
    QString text = L(QStringLiteral("max_trip_offer_for_driver_%@"));
    // Inside a sentence the amount and its unit stay on one line.
    text.replace(QStringLiteral("%@"), formatPrice(amount).replace(u' ', QChar(0x00A0)));
    return text;
}
