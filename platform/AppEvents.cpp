/*
 * Keeps the switch states and the last URL in one shared object and records the calls that change
 * them through PlatformCalls, reset() excepted. activate() ignores its launch options.
 */
#include "platform/AppEvents.h"

#include "platform/PlatformCalls.h"

AppEvents& AppEvents::shared()
{
    static AppEvents instance;
    return instance;
}

void AppEvents::activate(const QVariantMap& launchOptions)
{
    Q_UNUSED(launchOptions);
    activated = true;
    PlatformCalls::record(QStringLiteral("AppEvents.activate"));
}

void AppEvents::setAutoLogAppEventsEnabled(bool enabled)
{
    autoLog = enabled;
    PlatformCalls::record(QStringLiteral("AppEvents.autoLogAppEvents=%1").arg(enabled));
}

void AppEvents::setAdvertiserIDCollectionEnabled(bool enabled)
{
    advertiserId = enabled;
    PlatformCalls::record(QStringLiteral("AppEvents.advertiserIDCollection=%1").arg(enabled));
}

// Returns false for any URL, so a caller that tries handlers in turn goes on to the next; the URL
// is still kept for lastOpenedUrl().
bool AppEvents::open(const QUrl& url, const QString& sourceApplication, const QVariant& annotation)
{
    Q_UNUSED(sourceApplication);
    Q_UNUSED(annotation);
    lastUrl = url;
    PlatformCalls::record(QStringLiteral("AppEvents.open"));
    return false;
}

void AppEvents::reset()
{
    activated = false;
    autoLog = false;
    advertiserId = false;
    lastUrl.clear();
}
