#include "ui/WebAddressPolicy.h"

#include "platform/LoopbackAddress.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(addressLog, "tavro.ui.address")
} // namespace

bool WebAddressPolicy::allows(const QUrl& url, const char* what)
{
    const QString scheme = url.scheme().toLower();
    const bool hasHost = url.isValid() && !url.host().isEmpty();
    if (hasHost
        && (scheme == u"https"
            || (scheme == u"http" && LoopbackAddress::isLoopbackHost(url.host()))))
        return true;
    qCInfo(addressLog).noquote() << "refused a" << what << "address with scheme"
                                 << (scheme.isEmpty() ? QStringLiteral("(none)") : scheme.left(16));
    return false;
}
