/*
 * Keeps a list of observer entries and runs the handlers whose name matches a posted notification,
 * in the order they were added. Posts from either path end in deliver(), which tolerates handlers
 * that change the list. The entries and the destruction watches change together, and no lock
 * guards them, so observers must be added and removed on the center's thread.
 */
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

NotificationCenter& NotificationCenter::shared()
{
    // Never deleted. It belongs to the thread that first calls this, and post() compares against
    // that thread.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler)
{
    if (!observer || !handler)
        return;
    entries.push_back({ observer, name, std::move(handler), nextId++ });
    if (!watches.contains(observer)) {
        watches.insert(observer, connect(observer, &QObject::destroyed, this, [this, observer] {
            // A later object may reuse the address, and a watch left under it would keep
            // addObserver from watching that object.
            watches.remove(observer);
            removeObserver(observer);
        }));
    }
}

void NotificationCenter::removeObserver(QObject* observer)
{
    // QPointer already reads null when destroyed() is emitted, so only the null test finds a dead
    // observer's entries.
    std::erase_if(entries, [observer](const Entry& e) {
        return e.observer.isNull() || e.observer.data() == observer;
    });
    forgetIfUnobserved(observer);
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name)
{
    std::erase_if(entries, [&](const Entry& e) {
        return e.observer.isNull() || (e.observer.data() == observer && e.name == name);
    });
    forgetIfUnobserved(observer);
}

void NotificationCenter::forgetIfUnobserved(QObject* observer)
{
    const bool observed = std::any_of(entries.begin(), entries.end(),
        [observer](const Entry& e) { return e.observer.data() == observer; });
    // With no watch stored, take() gives an empty connection and disconnecting it does nothing.
    if (!observed)
        disconnect(watches.take(observer));
}

int NotificationCenter::observerCount(const QString& name) const
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
        [&](const Entry& e) { return !e.observer.isNull() && e.name == name; }));
}

void NotificationCenter::post(
    const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    Notification notification { name, object, userInfo };
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

void NotificationCenter::deliver(const Notification& notification)
{
    // Handlers may add or remove observers; walk a snapshot of the ids.
    std::vector<quint64> ids;
    for (const Entry& e : entries) {
        if (e.name == notification.name && !e.observer.isNull())
            ids.push_back(e.id);
    }
    // If handler 1 of 1, 2 and 3 removes 2, only 3 still runs; one added meanwhile waits for the
    // next post.
    for (quint64 id : ids) {
        auto it = std::find_if(
            entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end() || it->observer.isNull())
            continue;
        // Copied because the handler may erase its own entry or make the vector reallocate while
        // it runs.
        Handler handler = it->handler;
        handler(notification);
    }
}
