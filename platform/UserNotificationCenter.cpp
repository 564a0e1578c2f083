/*
 * Routes pushes to a delegate and keeps the list of those it chose to show. PushMessaging's
 * payloads enter through deliver(), and the delegate's completion decides whether one joins the
 * list and is announced by presented. A tap by index or identifier takes the entry out of the list
 * and hands it to the delegate. Authorization answers and copies of the list go to their handlers
 * through Dispatch::global.
 */
#include "platform/UserNotificationCenter.h"

#include "platform/Dispatch.h"
#include "platform/PlatformCalls.h"
#include "platform/PushMessaging.h"
#include "platform/UserDefaults.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>

namespace {
bool appInArabic()
{
    QStringList languages = UserDefaults::standard().stringList(QStringLiteral("AppleLanguages"));
    // With no language stored, the system's list decides. The test is on the prefix, so "ar-SA"
    // counts as Arabic.
    if (languages.isEmpty())
        languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.constFirst().startsWith(QStringLiteral("ar"));
}

QString alertText(const QVariantMap& alert, const QString& key)
{
    const QString english = alert.value(key).toString();
    // The Arabic text sits under the key plus "LT": "title" is paired with "titleLT".
    const QString arabic = alert.value(key + QStringLiteral("LT")).toString();
    if (appInArabic())
        return arabic.isEmpty() ? english : arabic;
    return english.isEmpty() ? arabic : english;
}
} // namespace

QString PushNotification::alertTitle() const
{
    return alertText(alert, QStringLiteral("title"));
}

QString PushNotification::alertBody() const
{
    return alertText(alert, QStringLiteral("body"));
}

UserNotificationCenter& UserNotificationCenter::shared()
{
    // The connection is made inside the static's initializer and so exactly once. Pushes that
    // arrive before the first call of shared() do not reach the centre.
    static UserNotificationCenter* instance = [] {
        auto* centre = new UserNotificationCenter; // lives for the whole run
        // Pushes from the messaging service reach the app through the centre.
        QObject::connect(&PushMessaging::shared(), &PushMessaging::payloadReceived, centre,
            [centre](const QVariantMap& userInfo, const QVariantMap& alert) {
                centre->deliver(userInfo, true, alert);
            });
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
    // The status changes at once, before the handler runs. The answer is copied for the handler,
    // so a later setUserGrants cannot alter it.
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
    // Copied here, on the caller's thread, so the posted task never reads the live list.
    const QList<PushNotification> copy = shown;
    Dispatch::global([handler = std::move(handler), copy] {
        if (handler)
            handler(copy);
    });
}

void UserNotificationCenter::deliver(
    const QVariantMap& userInfo, bool isRemote, const QVariantMap& alert)
{
    // The number is used up even when there is no delegate and the push is dropped.
    PushNotification n { QString::number(nextId++), userInfo, isRemote, alert };
    if (!centreDelegate)
        return;
    // The delegate may keep the completion and call it later, hence the guarded pointer and the
    // copied notification. With no option chosen, the push is neither listed nor announced.
    QPointer<UserNotificationCenter> self(this);
    centreDelegate->willPresent(n, [self, n](PresentationOptions options) {
        if (!self || !options.any())
            return;
        self->shown.append(n);
        Q_EMIT self->presented(n, options);
    });
}

bool UserNotificationCenter::tap(int index)
{
    if (index < 0 || index >= shown.size())
        return false;
    // Taken out before the delegate hears of it, so delivered() no longer holds it during
    // didReceive.
    const PushNotification n = shown.takeAt(index);
    tap(n);
    return true;
}

bool UserNotificationCenter::tap(const QString& identifier)
{
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i].identifier == identifier)
            return tap(i);
    }
    return false;
}

void UserNotificationCenter::tap(const PushNotification& notification)
{
    if (centreDelegate)
        centreDelegate->didReceive(notification, [] {});
}

void UserNotificationCenter::reset()
{
    // nextId is left running, so identifiers are not reused after a reset.
    centreDelegate = nullptr;
    shown.clear();
    authorized = false;
    userGrants = true;
}
