#include "app/core/VersionChecker.h"

#include "platform/AppConfig.h"

#include <QStringList>
#include <limits>
#include <optional>

namespace {
// An optional sign followed by one or more ASCII digits and nothing else, in 64 bits.
std::optional<qint64> readInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}
} // namespace

QString VersionChecker::currentAppVersion() const
{
    return AppConfig::current().valueOr(AppConfig::appVersion, QStringLiteral("1.0"));
}

VersionChecker::ComparisonResult VersionChecker::compare(
    const QString& first, const QString& second)
{
    const QStringList a = first.split(u'.', Qt::KeepEmptyParts);
    const QStringList b = second.split(u'.', Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (i >= b.size())
            return ComparisonResult::descending;
        if (a[i] == b[i])
            continue;
        const auto x = readInteger(a[i]);
        const auto y = readInteger(b[i]);
        // Components that cannot both be read count as equal.
        if (!x || !y)
            continue;
        return *x > *y ? ComparisonResult::descending : ComparisonResult::ascending;
    }
    return a.size() == b.size() ? ComparisonResult::same : ComparisonResult::ascending;
}
