#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// One notification as the notification centre hands it to its delegate.
struct PushNotification {
    QString identifier;
    QVariantMap userInfo;
    bool isRemote = true;
    // What the alert shows: "title" and "body", and "titleLT" and "bodyLT" in Arabic.
    QVariantMap alert;

    // The alert's title and body in the app's language (the first entry of the
    // defaults' "AppleLanguages", as the phone reads it); the other language's when
    // this one has none.
    QString alertTitle() const;
    QString alertBody() const;
};

// Presentation options a delegate chooses for a notification shown in the foreground.
struct PresentationOptions {
    bool badge = false;
    bool sound = false;
    bool alert = false;
    bool any() const { return badge || sound || alert; }
};

class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void willPresent(
        const PushNotification& notification, std::function<void(PresentationOptions)> completion)
        = 0;
    virtual void didReceive(const PushNotification& notification, std::function<void()> completion)
        = 0;
};

// The notification centre: authorization, delivery of pushes to the delegate, the list
// of notifications still shown, and taps. The desktop grants authorization unless told
// otherwise; its answers, and the delivered list, come on a pool thread as on a phone.
class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    struct AuthorizationOptions {
        bool badge = false;
        bool sound = false;
        bool alert = false;
    };

    static UserNotificationCenter& shared();

    void setDelegate(UserNotificationCenterDelegate* delegate) { centreDelegate = delegate; }
    UserNotificationCenterDelegate* delegate() const { return centreDelegate; }

    void requestAuthorization(
        AuthorizationOptions options, std::function<void(bool granted, QString error)> handler);
    bool isAuthorized() const { return authorized; }
    void setUserGrants(bool grants) { userGrants = grants; }

    void deliveredNotifications(std::function<void(QList<PushNotification>)> handler) const;
    QList<PushNotification> delivered() const { return shown; }
    void removeAllDelivered() { shown.clear(); }

    // A push arrived: the delegate chooses how to present it; presented ones are kept.
    void deliver(const QVariantMap& userInfo, bool isRemote = true, const QVariantMap& alert = {});
    // The user tapped a shown notification (index into delivered()); it leaves the list.
    bool tap(int index);
    // The same for the shown notification with that identifier; false when none is shown.
    bool tap(const QString& identifier);
    void tap(const PushNotification& notification);

    void reset();

Q_SIGNALS:
    // A push the delegate chose to present, with the options it chose (a banner is
    // drawn for the alert option).
    void presented(const PushNotification& notification, PresentationOptions options);

private:
    UserNotificationCenterDelegate* centreDelegate = nullptr;
    QList<PushNotification> shown;
    bool authorized = false;
    bool userGrants = true;
    int nextId = 1;
};
