/*
 * Builds widget options only from a configuration that has entries; functions may be empty.
 */
#include "platform/CheckoutSettings.h"

std::optional<BrandWidgetOptions> BrandWidgetOptions::create(
    const QHash<QString, QStringList>& configuration, const QHash<QString, QString>& functions)
{
    if (configuration.isEmpty())
        return std::nullopt;
    return BrandWidgetOptions { configuration, functions };
}
