#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform/Clock.h"

// The product-analytics client: started once with the project token, it queues
// tracked events with their time and posts them in batches to the configured
// analytics endpoint ("analyticsUrl") one flush interval after the first event that
// waits; with nothing queued no timer runs. Without a token it
// stays off and sends nothing. Events that fail to upload go back to the queue for
// the next flush; the app never hears of upload failures.
class ProductAnalytics : public QObject {
    Q_OBJECT
public:
    struct Event {
        QString name;
        QVariantMap properties;
        QDateTime time;
    };

    static ProductAnalytics& mainInstance();
    explicit ProductAnalytics(QObject* parent = nullptr);

    // A second call replaces the token and restarts the flush timer (when something
    // waits). The endpoint is read from the configuration at this moment.
    void initialize(const QString& token, bool trackAutomaticEvents, int flushIntervalSeconds);
    bool isStarted() const;

    // Takes a snapshot of the properties and the time; returns at once. Values are
    // expected to be of the accepted kinds already (the app filters them).
    void track(const QString& event, const QVariantMap& properties = {});
    // Posts what is queued now (the flush timer calls this).
    void flush();

    QList<Event> queuedEvents() const;
    // Drops the token, the queue and the timer (tests and a fresh start).
    void reset();

    // The JSON form of a batch as it is posted.
    QByteArray encodeBatch(const QList<Event>& events) const;

private:
    void armFlush();

    mutable QMutex mutex;
    QString token;
    QByteArray endpoint;
    int flushMs = 60'000;
    QList<Event> queue;
    bool uploading = false;
    QString distinctId;
    Clock::Handle flushTimer;
};
