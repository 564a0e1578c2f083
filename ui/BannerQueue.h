#pragma once

#include "platform/Clock.h"
#include "ui/Toast.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include "ui/MessageBannerView.h"

// The app's one banner presenter: banners are shown one after another on the key
// window, each for its duration or until its dimmed area is tapped. A banner like
// the one on screen or one already waiting is not queued again: several requests
// failing together (a session that ended) tell the user once.
class BannerQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 3000;

    static BannerQueue& shared();

    void enqueue(
        ToastTheme theme, const QString& title, const QString& body, ToastPosition position);
    // The banner on screen, if any.
    MessageBannerView* current() const { return shown; }
    int pendingCount() const { return static_cast<int>(pending.size()); }
    // Hides the banner on screen and shows the next one.
    void hideCurrent();
    // Drops everything, shown and waiting.
    void clear();

Q_SIGNALS:
    void bannerShown(MessageBannerView* banner);

private:
    struct Banner {
        ToastTheme theme;
        QString title;
        QString body;
        ToastPosition position;
        bool operator==(const Banner&) const = default;
    };
    using QObject::QObject;
    void showNext();

    QList<Banner> pending;
    QPointer<MessageBannerView> shown;
    Banner shownBanner {};
    Clock::Handle hideTimer;
};
