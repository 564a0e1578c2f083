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
    return apiOrigin() + QStringLiteral("/api");
}

QString metaDataURL()
{
    return apiBaseURL() + QStringLiteral("/MetaData/GetAll");
}

} // namespace APIConstants
