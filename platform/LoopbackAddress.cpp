#include "platform/LoopbackAddress.h"

#include <QStringList>
#include <QUrl>

namespace {

// Four decimal parts of 0 to 255, the first 127: the dotted form QUrl writes.
bool isLoopbackDotted(QStringView text)
{
    int parts = 0;
    int first = -1;
    for (QStringView part : text.split(u'.')) {
        if (part.isEmpty() || part.size() > 3 || ++parts > 4)
            return false;
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (value > 255)
            return false;
        if (first < 0)
            first = value;
    }
    return parts == 4 && first == 127;
}

} // namespace

namespace LoopbackAddress {

bool isLoopbackIp(const QString& host)
{
    // QUrl writes every address in one canonical form ("127.1" as "127.0.0.1",
    // "[0:0::1]" as "::1", a mapped address as "::ffff:127.0.0.1").
    QUrl url;
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString canonical = url.host();
    if (canonical == u"::1")
        return true;
    if (canonical.startsWith(u"::ffff:"))
        return isLoopbackDotted(QStringView(canonical).mid(7));
    return isLoopbackDotted(canonical);
}

bool isLoopbackHost(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || isLoopbackIp(host);
}

bool isSecureOrLoopback(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // QUrl keeps schemes in lower case.
    return url.scheme() == u"https" || (url.scheme() == u"http" && isLoopbackHost(url.host()));
}

} // namespace LoopbackAddress
