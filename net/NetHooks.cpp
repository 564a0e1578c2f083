/*
 * Keeps one process-wide set of hooks and gives callers a default for each hook left empty. The
 * wrappers test a hook before calling it, because calling an empty std::function throws.
 */
#include "net/NetHooks.h"

#include "platform/AppConfig.h"

namespace {
NetHooks& installed()
{
    // Created on first use, so it is ready even for a call made during static initialization
    // elsewhere.
    static NetHooks hooks;
    return hooks;
}
} // namespace

const NetHooks& NetHooks::current()
{
    return installed();
}

void NetHooks::install(NetHooks hooks)
{
    installed() = std::move(hooks);
}

void NetHooks::runSessionTimeout()
{
    if (current().sessionTimeout)
        current().sessionTimeout();
}

QString NetHooks::requestKey()
{
    return current().requestKeyValue ? current().requestKeyValue() : QString();
}

void NetHooks::runRefreshRequestKey()
{
    if (current().refreshRequestKey)
        current().refreshRequestKey();
}

QString NetHooks::tr(const QString& key)
{
    return current().translate ? current().translate(key) : key;
}

QString NetHooks::trPlural(const QString& key, qint64 count)
{
    if (current().translateCount)
        return current().translateCount(key, count);
    // replace() changes its text in place, hence the copy of key. "%n files" with 3 gives "3
    // files".
    return QString(key).replace(QStringLiteral("%n"), QString::number(count));
}

QString NetHooks::origin()
{
    if (current().apiOrigin)
        return current().apiOrigin();
    return AppConfig::current().valueOr(AppConfig::apiOrigin);
}
