#include "net/APIConstants.h"

#include "net/NetHooks.h"

namespace APIConstants {

QString apiOrigin()
{
    QString origin = NetHooks::origin();
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin;
}

// Read on every use rather than frozen at first use: the configured origin does not
// change during a run, and tests point it at a fresh local server.
QString apiBaseURL()
{
    // Every request asks: the text is made again only when the origin changed.
    thread_local QString origin;
    thread_local QString base;
    const QString now = apiOrigin();
    if (base.isNull() || now != origin) {
        origin = now;
        base = now + QStringLiteral("/api");
    }
    return base;
}

QString metaDataURL()
{
    return apiBaseURL() + QStringLiteral("/MetaData/GetAll");
}

} // namespace APIConstants
