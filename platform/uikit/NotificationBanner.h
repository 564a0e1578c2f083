#pragma once

#include "platform/Clock.h"
#include "platform/UserNotificationCenter.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The banner the phone draws for a push presented in the foreground with the alert
// option: a card at the top of the key window with the push's title and body, for
// four seconds. A click on it opens the push as a tap on a delivered push does.
class NotificationBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 4000;
    static constexpr int margin = 8;

    // Draws a banner for every push the notification centre presents with an alert;
    // once per run, later calls do nothing.
    static void install();
    // The banner on screen; nullptr when none is.
    static NotificationBanner* current();

    NotificationBanner(const PushNotification& notification, QWidget* window);

    const PushNotification& notification() const { return push; }
    QString title() const;
    QString body() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void show(const PushNotification& notification);
    void place();
    void dismiss();

    PushNotification push;
    QLabel* titleLabel = nullptr;
    QLabel* bodyLabel = nullptr;
    Clock::Handle hideTimer;
};
