#include "platform/UserNotificationCenter.h"

#include "platform/Dispatch.h"
#include "platform/PlatformCalls.h"
#include "platform/PushMessaging.h"

#include <QPointer>

UserNotificationCenter& UserNotificationCenter::shared()
{
    static UserNotificationCenter* instance = [] {
        auto* centre = new UserNotificationCenter; // lives for the whole run
        // Pushes from the messaging service reach the app through the centre.
        QObject::connect(&PushMessaging::shared(), &PushMessaging::payloadReceived, centre,
            [centre](const QVariantMap& userInfo) { centre->deliver(userInfo); });
        return centre;
    }();
    return *instance;
}

void UserNotificationCenter::requestAuthorization(
    AuthorizationOptions options, std::function<void(bool, QString)> handler)
{
    PlatformCalls::record(QStringLiteral("Notifications.requestAuthorization:%1%2%3")
                              .arg(options.badge ? QStringLiteral("badge,") : QString(),
                                  options.sound ? QStringLiteral("sound,") : QString(),
                                  options.alert ? QStringLiteral("alert") : QString()));
    authorized = userGrants;
    const bool granted = userGrants;
    Dispatch::global([handler = std::move(handler), granted] {
        if (handler)
            handler(granted, QString());
    });
}

void UserNotificationCenter::deliveredNotifications(
    std::function<void(QList<PushNotification>)> handler) const
{
    const QList<PushNotification> copy = shown;
    Dispatch::global([handler = std::move(handler), copy] {
        if (handler)
            handler(copy);
    });
}

void UserNotificationCenter::deliver(const QVariantMap& userInfo, bool isRemote)
{
    PushNotification n { QString::number(nextId++), userInfo, isRemote };
    if (!centreDelegate)
        return;
    QPointer<UserNotificationCenter> self(this);
    centreDelegate->willPresent(n, [self, n](PresentationOptions options) {
        if (!self || !options.any())
            return;
        self->shown.append(n);
        Q_EMIT self->presented(n);
    });
}

bool UserNotificationCenter::tap(int index)
{
    if (index < 0 || index >= shown.size())
        return false;
    const PushNotification n = shown.takeAt(index);
    tap(n);
    return true;
}

void UserNotificationCenter::tap(const PushNotification& notification)
{
    if (centreDelegate)
        centreDelegate->didReceive(notification, [] {});
}

void UserNotificationCenter::reset()
{
    centreDelegate = nullptr;
    shown.clear();
    authorized = false;
    userGrants = true;
}
