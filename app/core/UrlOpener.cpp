#include "app/core/UrlOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(openerLog, "tavro.opener")

UrlOpener::Handler& handler()
{
    static UrlOpener::Handler installed;
    return installed;
}

bool allowedScheme(const QString& scheme)
{
    static const QStringList schemes { QStringLiteral("https"), QStringLiteral("http"),
        QStringLiteral("tel"), QStringLiteral("mailto") };
    return schemes.contains(scheme.toLower());
}

} // namespace

bool UrlOpener::canOpen(const QUrl& url)
{
    if (!url.isValid() || !allowedScheme(url.scheme()))
        return false;
    if (url.scheme().startsWith(u"http") && url.host().isEmpty())
        return false;
    return true;
}

bool UrlOpener::open(const QUrl& url)
{
    if (!canOpen(url)) {
        qCInfo(openerLog) << "refused to open a link with scheme" << url.scheme().left(16);
        return false;
    }
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}
