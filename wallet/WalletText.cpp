/*
 * Fills localized formats with number texts, replacing placeholders in the looked-up string by
 * position instead of passing it to a printf-style function.
 */
#include "wallet/WalletText.h"

#include "app/core/NumberText.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"

#include <QRegularExpression>
#include <QStringList>

QString WalletText::amount(const QString& key, double amount)
{
    QString text = L(key);
    static const QRegularExpression placeholder(QStringLiteral("%0?\\.(\\d)f"));
    const QRegularExpressionMatch match = placeholder.match(text);
    if (!match.hasMatch())
        return text;
    const int decimals = match.captured(1).toInt();
    text.replace(
        match.capturedStart(), match.capturedLength(), NumberText::decimal(amount, decimals));
    return text;
}

QString WalletText::percentage(double value)
{
    const std::optional<qint64> cents = flooredCents(value);
    if (!cents)
        return NumberText::localized(QStringLiteral("0.0"));
    // The sign is kept apart because -50 / 100 is 0 in whole numbers, and -0.5 would lose its
    // minus.
    const qint64 magnitude = *cents < 0 ? -*cents : *cents;
    QString text = QStringLiteral("%1%2")
                       .arg(*cents < 0 ? QStringLiteral("-") : QString())
                       .arg(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    // 1234 hundredths end as "12.34", 1250 as "12.5" and 705 as "7.05"; without the zero padding
    // the last would read 7.5.
    if (fraction == 0)
        text += QStringLiteral(".0");
    else if (fraction % 10 == 0)
        text += u'.' + QString::number(fraction / 10);
    else
        text += u'.' + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    return NumberText::localized(text);
}

QString WalletText::filled(const QString& key, const QStringList& values)
{
    QString text = L(key);
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QStringLiteral("%@"), from);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        // The search resumes behind the inserted value, so a "%@" inside that value is not filled
        // by the next one. Surplus values are ignored and surplus placeholders stay in the text.
        from = at + value.size();
    }
    return text;
}
