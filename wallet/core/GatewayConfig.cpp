/*
 * Works out the checkout's bundle identifier and brand list on first use and keeps both until
 * reset.
 */
#include "wallet/core/GatewayConfig.h"

#include "app/core/AppConstants.h"
#include "platform/AppConfig.h"

#include <optional>

namespace {

// An empty optional means "not worked out yet", which an empty text or list could not express.
std::optional<QString>& identifier()
{
    static std::optional<QString> value;
    return value;
}

std::optional<QStringList>& brands()
{
    static std::optional<QStringList> value;
    return value;
}

} // namespace

QString GatewayConfig::bundleIdentifier()
{
    if (!identifier()) {
        identifier() = AppConfig::current().valueOr(
            AppConfig::bundleIdentifier, QStringLiteral("com.kestrun.Tavro"));
    }
    return *identifier();
}

QStringList& GatewayConfig::paymentBrands()
{
    if (!brands()) {
        const auto& meta = AppConstants::shared().appMetaData;
        // Metadata with ways but no identifiers gives an empty list, not the fallback brands, and
        // that result is kept as well.
        if (meta && meta->paymentWays) {
            QStringList found;
            for (const PaymentWay& way : *meta->paymentWays) {
                if (way.paymentIdentifier)
                    found.append(*way.paymentIdentifier);
            }
            brands() = found;
        } else {
            brands() = QStringList { QStringLiteral("VISA"), QStringLiteral("MASTER"),
                QStringLiteral("MADA"), QStringLiteral("STC_PAY"), QStringLiteral("APPLEPAY") };
        }
    }
    // A reference to the kept list, so a caller's change lasts. Don't hold it across reset, which
    // destroys the list.
    return *brands();
}

void GatewayConfig::reset()
{
    identifier().reset();
    brands().reset();
}
