/*
 * Runs a one-at-a-time queue: enqueue starts it when nothing is shown, and a tap, the timer or the
 * view's destruction moves it on to the next banner. The guarded pointer to the view tells whether
 * one is showing.
 */
#include "ui/BannerQueue.h"

#include "platform/uikit/Window.h"
#include "ui/MessageBannerView.h"

#include <QCoreApplication>

BannerQueue& BannerQueue::shared()
{
    static BannerQueue* queue = new BannerQueue(QCoreApplication::instance());
    return *queue;
}

void BannerQueue::enqueue(
    ToastTheme theme, const QString& title, const QString& body, ToastPosition position)
{
    const Banner banner { theme, title, body, position };
    // The last banner's values stay after it goes, so they count only while a view exists.
    if ((shown && shownBanner == banner) || pending.contains(banner))
        return;
    pending.append(banner);
    if (!shown)
        showNext();
}

void BannerQueue::showNext()
{
    while (!shown && !pending.isEmpty()) {
        const Banner next = pending.takeFirst();
        Window* window = Window::keyWindow();
        // The banner already taken is dropped, so without a key window the loop empties the queue.
        if (!window)
            continue; // nowhere to show it
        auto* view = new MessageBannerView(next.theme, next.title, next.body, next.position);
        window->addSubview(view);
        view->setGeometry(window->rect());
        shown = view;
        shownBanner = next;
        connect(view, &MessageBannerView::dimmedAreaTapped, this, &BannerQueue::hideCurrent);
        // A banner that goes with its window must not hold up the queue.
        connect(view, &QObject::destroyed, this, [this] {
            hideTimer.cancel();
            // Queued, so that no new view is built in the middle of the old one's destruction.
            QMetaObject::invokeMethod(
                this, [this] { showNext(); }, Qt::QueuedConnection);
        });
        hideTimer = Clock::shared().schedule(durationMs, this, [this] { hideCurrent(); });
        Q_EMIT bannerShown(view);
    }
}

void BannerQueue::hideCurrent()
{
    hideTimer.cancel();
    if (MessageBannerView* view = shown) {
        shown = nullptr;
        // Without this, the old view's delayed destruction would cancel the next banner's timer
        // and leave that banner up.
        view->disconnect(this);
        view->hide();
        view->deleteLater();
    }
    showNext();
}

void BannerQueue::clear()
{
    pending.clear();
    hideTimer.cancel();
    if (MessageBannerView* view = shown) {
        shown = nullptr;
        view->disconnect(this);
        view->deleteLater();
    }
}
