#include "ui/WebAddressPolicy.h"

#include <QHostAddress>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(addressLog, "tavro.ui.address")

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

bool WebAddressPolicy::allows(const QUrl& url, const char* what)
{
    const QString scheme = url.scheme().toLower();
    const bool hasHost = url.isValid() && !url.host().isEmpty();
    if (hasHost && (scheme == u"https" || (scheme == u"http" && isLoopbackHost(url.host()))))
        return true;
    qCInfo(addressLog).noquote() << "refused a" << what << "address with scheme"
                                 << (scheme.isEmpty() ? QStringLiteral("(none)") : scheme.left(16));
    return false;
}
