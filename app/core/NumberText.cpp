/*
 * Turns numbers and ready-made ASCII text into what a screen shows. integer() and decimal() format
 * with QString::number, which writes ASCII digits, and pass the result to localized(), which swaps
 * the characters. localizedDecimalString() formats through QLocale instead, and minutesText()
 * leaves numeral and word to Lplural. The layout direction is read on each call, so a text made
 * before the direction changes keeps its old digits.
 */
#include "app/core/NumberText.h"

#include "app/core/Localization.h"
#include "platform/NumberExtensions.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

bool NumberText::usesArabicIndicDigits()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

QString NumberText::localized(const QString& text)
{
    if (!usesArabicIndicDigits())
        return text;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString out = text;
    // Neighbours are looked up in text, not in out, where the digit to the left is already
    // replaced: in "1,234.5" the comma at index 1 would find no ASCII digit before it.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            out[i] = QChar(0x0660 + (c.unicode() - u'0'));
        } else if ((c == u'.' || c == u',') && i > 0 && i + 1 < text.size()
            && isDigit(text.at(i - 1)) && isDigit(text.at(i + 1))) {
            out[i] = QChar(c == u'.' ? 0x066B : 0x066C);
        }
    }
    static const QRegularExpression dayPeriod(QStringLiteral("\\b(AM|PM)\\b"));
    QRegularExpressionMatchIterator it = dayPeriod.globalMatch(out);
    QString periods;
    qsizetype from = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        periods += out.mid(from, m.capturedStart() - from);
        periods += m.captured() == u"AM" ? QStringLiteral("ص") : QStringLiteral("م");
        from = m.capturedEnd();
    }
    // from is 0 only when nothing matched, since a match ends at index 2 or later.
    return from == 0 ? out : periods + out.mid(from);
}

bool NumberText::countIsInItsWords(qint64 count)
{
    return (count == 1 || count == 2) && L102Language::isArabic();
}

QString NumberText::integer(qint64 value)
{
    return localized(QString::number(value));
}

QString NumberText::decimal(double value, int fractionDigits)
{
    if (!std::isfinite(value))
        return {};
    return localized(QString::number(value, 'f', fractionDigits));
}

QString NumberText::localizedDecimalString(double value)
{
    if (!std::isfinite(value))
        return {};
    const QLocale locale(
        usesArabicIndicDigits() ? QStringLiteral("ar_SA") : QStringLiteral("en_US"));
    QString text = locale.toString(value, 'f', 1);
    // Built from the locale so that it fits either digit system: 12.04 is first written "12.0",
    // then cut to "12".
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
    return Lplural(QStringLiteral("%d_minutes"), *minutes);
}
