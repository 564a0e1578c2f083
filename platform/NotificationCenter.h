#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// App-wide named notifications. Posting is synchronous on the main thread (a post
// from another thread is queued to it); an observer is dropped when its QObject dies.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& shared();

    void addObserver(QObject* observer, const QString& name, Handler handler);
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);
    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    int observerCount(const QString& name) const;

private:
    struct Entry {
        QPointer<QObject> observer;
        QString name;
        Handler handler;
        quint64 id;
    };
    void deliver(const Notification& notification);
    // Stops watching an observer's end once it has no entries left.
    void forgetIfUnobserved(QObject* observer);
    std::vector<Entry> entries;
    // One destruction watch per observer: Qt refuses unique connections to a lambda.
    QHash<QObject*, QMetaObject::Connection> watches;
    quint64 nextId = 1;
};
