/*
 * Chooses a name by layout direction alone. A right-to-left layout with no secondLanguage gives
 * empty text even when english is set; there is no fallback between the two.
 */
#include "app/core/LocalizedName.h"

#include <QGuiApplication>

QString localizedName(const std::optional<QString>& english,
    const std::optional<QString>& secondLanguage, Qt::LayoutDirection direction)
{
    const std::optional<QString>& chosen = direction == Qt::RightToLeft ? secondLanguage : english;
    return chosen.value_or(QString());
}

QString localizedName(
    const std::optional<QString>& english, const std::optional<QString>& secondLanguage)
{
    return localizedName(english, secondLanguage, QGuiApplication::layoutDirection());
}
