#include "ui/WebAddressPolicy.h"

#include "platform/LoopbackAddress.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(addressLog, "tavro.ui.address")
} // namespace

bool WebAddressPolicy::allows(const QUrl& url, const char* what)
{
    if (LoopbackAddress::isSecureOrLoopback(url))
        return true;
    const QString scheme = url.scheme();
    qCInfo(addressLog).noquote() << "refused a" << what << "address with scheme"
                                 << (scheme.isEmpty() ? QStringLiteral("(none)") : scheme.left(16));
    return false;
}
